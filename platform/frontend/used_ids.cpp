#include "platform/frontend/used_ids.hpp"

#include <set>

#include "platform/brf/stack_headroom.hpp"
#include "platform/frontend/let_names.hpp"

namespace korvane::compiler::core {
namespace {

void add_free_names(Expr const& expr, DecideFcn const& decide, LetDeclNameStack& bound, UsedIds& names) {
  if (expr.isClosed()) return;
  brf::check_stack_headroom();
  if (auto const* name = bindable_name(expr); name && !bound.binds(*name)) names.insert(*name);
  LetDeclNameStack::Scope const scope(bound, expr);
  for_each_kept_child(expr, decide, [&](Expr const& child) { add_free_names(child, decide, bound, names); });
}

}  // namespace

UsedIds::UsedIds(Expr const& expr, DecideFcn const& decide) {
  LetDeclNameStack bound;
  add_free_names(expr, decide, bound, *this);
}

UsedLetDecls::UsedLetDecls(Declarations declarations, DecideFcn decide)
    : declarations_(std::move(declarations)), decide_(std::move(decide)) {
  uses_.reserve(declarations_.size());
  for (std::size_t index = 0; index < declarations_.size(); ++index) {
    opt_ident_vector_handler(declarations_[index].idents(),
                             [&](Ident const& ident, std::size_t) { declarers_.emplace(ident.id(), index); });
    uses_.emplace_back(declarations_[index].value(), decide_);
  }
}

Declarations UsedLetDecls::operator()(Expr const& expr) const {
  UsedIds seen(expr, decide_);
  std::vector<brf::HcId> toFollow(seen.begin(), seen.end());
  std::set<std::size_t> needed;
  while (!toFollow.empty()) {
    auto const [first, last] = declarers_.equal_range(toFollow.back());
    toFollow.pop_back();
    for (auto declarer = first; declarer != last; ++declarer) {
      if (!needed.insert(declarer->second).second) continue;
      for (auto const& name : uses_[declarer->second]) {
        if (seen.insert(name).second) toFollow.push_back(name);
      }
    }
  }
  return brf::transformed(needed, [&](std::size_t index) { return declarations_[index]; });
}

}  // namespace korvane::compiler::core
