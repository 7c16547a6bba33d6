// The chain of scopes through which names are resolved.
#pragma once

#include <boost/intrusive_ptr.hpp>

#include "korvane/client_callbacks.hpp"

namespace korvane::compiler::core {

/// Local names, innermost first, in front of the client's lookups. A scope never changes; copies share it.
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
  bool bindingFlag(IdPath const& path) const;

 private:
  struct Root {
    LookupIdentFcn lookupIdentFcn;
    LookupValueRefFcn lookupValueRefFcn;
  };

  struct LocalName : brf::RefCounted<LocalName> {
    boost::intrusive_ptr<LocalName const> outer;
    brf::HcId name;
    TypedExpression value;
    bool referencesRtp;
  };

  LocalName const* find(brf::HcId const& name) const;

  std::shared_ptr<Root const> root_;
  boost::intrusive_ptr<LocalName const> innermost_;
};

}  // namespace korvane::compiler::core
