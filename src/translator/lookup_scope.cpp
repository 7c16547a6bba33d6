/*
 * Resolves a name among the local ones first and then through the client's lookups. Local names
 * sit in a tree that is searched by the base-8 digits of the hash, lowest first. A new scope
 * copies the nodes on the way to its name and shares the rest with its parent.
 */
#include "translator/lookup_scope.hpp"

namespace korvane::compiler::core {

ExprLookupSymbol::ExprLookupSymbol(LookupIdentFcn const& lookupIdentFcn,
                                   LookupValueRefFcn const& lookupValueRefFcn)
    : root_(std::make_shared<Root>(Root{lookupIdentFcn, lookupValueRefFcn})) {}

// The flag for any binding stays set even if the new name hides the only one that had it, so true
// means no more than perhaps.
ExprLookupSymbol::ExprLookupSymbol(ExprLookupSymbol const& parent, brf::HcId const& name,
                                   TypedExpression const& value, bool referencesRtp)
    : root_(parent.root_), locals_(parent.locals_), anyBindingFlag_(parent.anyBindingFlag_ || referencesRtp) {
  auto* place = &locals_;
  // A hash of 83 takes branches 3, 2 and 1, then 0 from there on, so names with equal hashes form
  // a chain.
  for (auto digits = name.hash(); *place && (*place)->name != name; digits /= LocalName::radix) {
    LocalName const& passed = **place;
    *place = new LocalName{{}, passed.branches, passed.name, passed.value, passed.referencesRtp};
    // Continue in the copy, not in `passed`, which the parent still uses.
    place = &(*place)->branches[digits % LocalName::radix];
  }
  *place = new LocalName{{}, *place ? (*place)->branches : LocalName::Branches(), name, value, referencesRtp};
}

boost::optional<TypedExpression> ExprLookupSymbol::lookup(Ident const& ident) const {
  if (auto const* local = find(ident.id())) return local->value;
  return root_->lookupIdentFcn(ident);
}

Expressions<TypedExpression> ExprLookupSymbol::lookup(ValueRef const& reference) const {
  if (auto const* local = reference.leadingPath().empty() ? find(reference.id().id()) : nullptr) {
    return {local->value};
  }
  return root_->lookupValueRefFcn(reference);
}

bool ExprLookupSymbol::bindingFlag(brf::HcId const& name) const {
  auto const* local = find(name);
  return local && local->referencesRtp;
}

// Must consume the digits just as the constructor does, or names would be missed.
ExprLookupSymbol::LocalName const* ExprLookupSymbol::find(brf::HcId const& name) const {
  LocalName const* local = locals_.get();
  for (auto digits = name.hash(); local && local->name != name; digits /= LocalName::radix) {
    local = local->branches[digits % LocalName::radix].get();
  }
  return local;
}

}  // namespace korvane::compiler::core
