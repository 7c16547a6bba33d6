// The expressions that hold equation items: conditionals and lets.
#pragma once

#include "platform/frontend/eqn_item.hpp"

namespace korvane::compiler::core {

// Represents the constructs that nest equation items inside other equation items. A conditional
// holds its first branch directly and any further ones as a list of these condition and items
// pairs; a mode chart wraps a whole conditional, and a let puts declarations in front of its
// items. The nodes take their parts by value, move them into place and offer no setters. Source
// positions are kept outside the fields tuples, so code that works through fields does not see
// them.
class ElseifBranch {
 public:
  ElseifBranch(Expr condition, EqnItems eqnItems)
      : condition_(std::move(condition)), eqnItems_(std::move(eqnItems)) {}

  Expr const& condition() const { return condition_; }
  EqnItems const& eqnItems() const { return eqnItems_; }

  static auto fields(auto& self) { return std::tie(self.condition_, self.eqnItems_); }

 private:
  Expr condition_;
  EqnItems eqnItems_;
};

using ElseifBranches = lang::core::tmpl::Expressions<ElseifBranch>;

/// One that was written without "else" has no else items.
class IfExpr : public Located {
 public:
  // For "if a, x elseif b, y else z end", the condition is a, the if items are x, the list has one
  // branch of b and y, and the else items are z.
  IfExpr(Expr condition, EqnItems ifEqnItems, ElseifBranches elseifBranches, EqnItems elseEqnItems,
         brf::Range const& range)
      : Located(range),
        condition_(std::move(condition)),
        ifEqnItems_(std::move(ifEqnItems)),
        elseifBranches_(std::move(elseifBranches)),
        elseEqnItems_(std::move(elseEqnItems)) {}

  Expr const& condition() const { return condition_; }
  EqnItems const& ifEqnItems() const { return ifEqnItems_; }
  ElseifBranches const& elseifBranches() const { return elseifBranches_; }
  EqnItems const& elseEqnItems() const { return elseEqnItems_; }

  // The references are const or not as self is, so one function serves both. The parts come in
  // source order.
  static auto fields(auto& self) {
    return std::tie(self.condition_, self.ifEqnItems_, self.elseifBranches_, self.elseEqnItems_);
  }

 private:
  Expr condition_;
  EqnItems ifEqnItems_;
  ElseifBranches elseifBranches_;
  EqnItems elseEqnItems_;
};

/// The equations of a mode chart: one branch for each mode.
class ModechartEqnExpr : public Located {
 public:
  // The chart has a range of its own beside that of the conditional it wraps.
  ModechartEqnExpr(IfExpr expr, brf::Range const& range) : Located(range), expr_(std::move(expr)) {}

  IfExpr const& expr() const { return expr_; }

  static auto fields(auto& self) { return std::tie(self.expr_); }

 private:
  IfExpr expr_;
};

/// A declaration: "a = 1" or "[p, ~] = f(a)".
class IdListValuePair {
 public:
  // One value serves all the names on the left: for "[p, ~] = f(a)" the idents cover both places
  // and the value is the single call.
  IdListValuePair(OptIdents idents, Expr value, brf::Location const& location)
      : idents_(std::move(idents)), value_(std::move(value)), location_(location) {}

  OptIdents const& idents() const { return idents_; }
  Expr const& value() const { return value_; }
  brf::Location const& location() const { return location_; }

  // The location is left out, so the same declaration at two places has equal fields.
  static auto fields(auto& self) { return std::tie(self.idents_, self.value_); }

 private:
  OptIdents idents_;
  Expr value_;
  brf::Location location_;
};

using Declarations = lang::core::tmpl::Expressions<IdListValuePair>;

/// Every name declared is visible in all the declarations, whatever their order, and in the items.
class LetExpr : public Located {
 public:
  LetExpr(Declarations declarations, EqnItems eqnItems, brf::Range const& range)
      : Located(range), declarations_(std::move(declarations)), eqnItems_(std::move(eqnItems)) {}

  Declarations const& declarations() const { return declarations_; }
  EqnItems const& eqnItems() const { return eqnItems_; }

  static auto fields(auto& self) { return std::tie(self.declarations_, self.eqnItems_); }

 private:
  // A value may use a name declared after it, as in "a = b" before "b = 1", so the names must all
  // be gathered before any value is resolved.
  Declarations declarations_;
  EqnItems eqnItems_;
};

}  // namespace korvane::compiler::core
