// Where a walk over a model stands. A cursor refers to those around it, so it is valid only during the
// callback that receives it. Paths, names and ranges are put together when they are asked for.
#pragma once

#include <vector>

#include "platform/frontend/lookup.hpp"

namespace korvane::compiler::core {

/// At a component, a base class or a node.
class VisitCursor {
 public:
  explicit VisitCursor(ComponentModel const& root) : model_(&root) {}

  /// At the base class of the component that `derived` is at.
  VisitCursor(VisitCursor const& derived, TypedBaseClass const& base)
      : model_(&base.instance()), outer_(&derived) {}

  /// At `model`, which `entry` of `owner` holds as `element`.
  VisitCursor(VisitCursor const& owner, SymbolTableItem<ModelItem> const& entry, UniquePathElement element,
              ComponentModel const& model)
      : model_(&model), outer_(&owner), entry_(&entry), element_(std::move(element)) {}

  /// For a node, Domain::asModel.
  ComponentModel const& model() const { return *model_; }

  InstancePath path() const;

  /// The dotted name of the component: "plant", "plant.pipes(2)". Base classes and nodes go by the name of
  /// the component they belong to.
  std::u16string objectName() const;

  /// Those of the subcomponents on the path, innermost first.
  std::vector<brf::Range> ranges() const;

 private:
  bool isSubcomponent() const { return entry_ && holds_components(entry_->item()); }

  ComponentModel const* model_;
  VisitCursor const* outer_ = nullptr;                 // null at the root
  SymbolTableItem<ModelItem> const* entry_ = nullptr;  // null at the root and at a base class
  UniquePathElement element_;
};

/// At an item.
class LookupCursor {
 public:
  LookupCursor(VisitCursor const& owner, SymbolTableItem<ModelItem> const& entry)
      : owner_(owner), entry_(entry) {}

  /// The component, base class or node that declares the item.
  VisitCursor const& owner() const { return owner_; }

  UniquePath path() const;
  std::u16string objectName() const { return owner_.objectName(); }

  /// Those of the subcomponents on the path, which the item may be one of, innermost first.
  std::vector<brf::Range> ranges() const;

  /// Both look in the owner, and their paths start there.
  LRScalars localLookup(ValueRef const& reference, LookupAccess access) const {
    return local_lookup(reference, owner_.model(), access);
  }
  SymbolTableItem<ModelItem> const& uniqueLookup(UniquePath const& path) const {
    return unique_lookup1(path, owner_.model());
  }

 private:
  VisitCursor const& owner_;
  SymbolTableItem<ModelItem> const& entry_;
};

}  // namespace korvane::compiler::core
