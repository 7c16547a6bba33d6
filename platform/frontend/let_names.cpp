/*
 * Tells by which name a let can capture an expression, and counts for each name the surrounding
 * lets that bind it.
 */
#include "platform/frontend/let_names.hpp"

namespace korvane::compiler::core {

brf::HcId const* bindable_name(Expr const& expr) {
  if (auto const* variable = expr.getIf<Variable>()) {
    auto const& path = variable->leadingPath();
    return &(path.empty() ? variable->id() : path.front().id()).id();
  }
  auto const* reference = expr.getIf<ValueRef>();
  return reference && reference->leadingPath().empty() ? &reference->id().id() : nullptr;
}

bool LetDeclNameStack::binds(brf::HcId const& name) const {
  auto const found = bindings_.find(name);
  // Leaving a scope keeps the entry with a count of 0, so finding it is not enough.
  return found != bindings_.end() && found->second > 0;
}

void LetDeclNameStack::count(LetExpr const& let, long change) {
  for (auto const& declaration : let.declarations()) {
    // With a mere flag, the end of an inner let would also unbind the same name of an outer one.
    opt_ident_vector_handler(declaration.idents(),
                             [&](Ident const& ident, std::size_t) { bindings_[ident.id()] += change; });
  }
}

}  // namespace korvane::compiler::core
