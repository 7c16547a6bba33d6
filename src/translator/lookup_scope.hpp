// The scopes through which names are resolved.
#pragma once

#include <array>

#include <boost/intrusive_ptr.hpp>

#include "korvane/client_callbacks.hpp"

namespace korvane::compiler::core {

/// Local names in front of the client's lookups. A scope never changes; copies share it.
class ExprLookupSymbol {
 public:
  /// A root scope, without local names.
  ExprLookupSymbol(LookupIdentFcn const& lookupIdentFcn, LookupValueRefFcn const& lookupValueRefFcn);

  /// `parent` with one more name, which hides any other of its spelling.
  ExprLookupSymbol(ExprLookupSymbol const& parent, brf::HcId const& name, TypedExpression const& value,
                   bool referencesRtp);

  boost::optional<TypedExpression> lookup(Ident const& ident) const;

  /// A reference with a leading path is never local.
  Expressions<TypedExpression> lookup(ValueRef const& reference) const;

  /// Whether the path is a local name whose value references a run-time parameter.
  bool bindingFlag(IdPath const& path) const { return path.size() == 1 && bindingFlag(path.front()); }
  bool bindingFlag(brf::HcId const& name) const;

  /// False if no name has that flag. Takes constant time.
  bool anyBindingFlag() const { return anyBindingFlag_; }

 private:
  struct Root {
    LookupIdentFcn lookupIdentFcn;
    LookupValueRefFcn lookupValueRefFcn;
  };

  /// A node of a search tree that branches on the digits of a name's hash, so that a long let stays cheap.
  /// A scope shares with its parent all nodes but those on the way to its own name.
  struct LocalName : brf::RefCounted<LocalName> {
    static constexpr std::size_t radix = 8;
    using Branches = std::array<boost::intrusive_ptr<LocalName>, radix>;

    Branches branches;
    brf::HcId name;
    TypedExpression value;
    bool referencesRtp;
  };

  LocalName const* find(brf::HcId const& name) const;

  std::shared_ptr<Root const> root_;
  boost::intrusive_ptr<LocalName> locals_;
  bool anyBindingFlag_ = false;
};

}  // namespace korvane::compiler::core
