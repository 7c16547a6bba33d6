// The walk over the components, base classes and items of a model.
#pragma once

#include <functional>

#include <boost/any.hpp>

#include "platform/frontend/cursor.hpp"

namespace korvane::compiler::core {

struct VisitFcns;

/// A cursor from which the walk can be continued.
template <class Cursor>
class RecursingCursor : public Cursor {
 public:
  RecursingCursor(Cursor const& cursor, VisitFcns const& fcns) : Cursor(cursor), fcns_(fcns) {}

  VisitFcns const& fcns() const { return fcns_; }

 private:
  VisitFcns const& fcns_;
};

/// At the component whose base class is being visited.
using RecurseVisitCursor = RecursingCursor<VisitCursor>;
using LookupVisitCursor = RecursingCursor<LookupCursor>;

/// The walk goes into an item or a base class only if its callback asks for that, or is empty.
/// Any other empty callback is skipped.
struct VisitFcns {
  template <class Result, class Visited, class Cursor>
  using Callback = std::function<Result(Visited const&, Cursor const&, boost::any const& state)>;

  Callback<void, SymbolTableItem<ModelItem>, LookupVisitCursor> item = {};
  Callback<void, BaseClassItem, RecurseVisitCursor> baseClass = {};
  Callback<void, ComponentModel, VisitCursor> component = {};
  Callback<void, Domain, VisitCursor> domain = {};

  /// Each gives the state for everything inside, from the state outside.
  Callback<boost::any, ComponentModel, VisitCursor> componentState = {};
  Callback<boost::any, Domain, VisitCursor> domainState = {};
};

/// For each component, and a base class is one: its state callback, its component callback, its base class,
/// then its items in order. For each node: its state callback, its domain callback, then its items.
void visit_cm_bc_sti(ComponentModel const& model, VisitFcns const& fcns, boost::any const& state);

/// Goes on into a subcomponent, a node, or each member of an array of them.
void visit_simple_recurse_sti(SymbolTableItem<ModelItem> const& entry, LookupVisitCursor const& cursor,
                              boost::any const& state);

/// Goes on into a typed base class.
void visit_simple_recurse_bc(BaseClassItem const& baseClass, RecurseVisitCursor const& cursor,
                             boost::any const& state);

}  // namespace korvane::compiler::core
