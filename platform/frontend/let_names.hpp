// The scope rule of lets, for the walks that must tell a free name from a bound one.
#pragma once

#include <unordered_map>

#include "platform/frontend/expr.hpp"

namespace korvane::compiler::core {

/// The name by which a let would capture the expression: the first identifier of a variable, or that of a
/// value reference without a leading path. Null for any other expression.
brf::HcId const* bindable_name(Expr const& expr);

/// The names declared by the lets around a walk's position.
class LetDeclNameStack {
 public:
  /// While it lives, the names that `expr` declares are bound. Only a let declares any.
  class Scope {
   public:
    Scope(LetDeclNameStack& names, Expr const& expr) : names_(names), let_(expr.getIf<LetExpr>()) {
      if (let_) names_.count(*let_, +1);
    }
    Scope(Scope const&) = delete;
    Scope& operator=(Scope const&) = delete;
    ~Scope() {
      if (let_) names_.count(*let_, -1);
    }

   private:
    LetDeclNameStack& names_;
    LetExpr const* let_;
  };

  bool binds(brf::HcId const& name) const;

 private:
  void count(LetExpr const& let, long change);

  std::unordered_map<brf::HcId, long, brf::Hash> bindings_;
};

}  // namespace korvane::compiler::core
