// The expressions that compute with their operands: operators, units, matrices and records.
#pragma once

#include "platform/brf/shared_optional.hpp"
#include "platform/frontend/leaves.hpp"
#include "platform/frontend/op_expr_type.hpp"
#include "platform/frontend/subscripts.hpp"

namespace korvane::compiler::core {

/// The number of operands is checked where the operator is typed.
class OpExpr : public Located {
 public:
  OpExpr(OpExprType type, Exprs operands, brf::Range const& range)
      : Located(range), type_(type), operands_(std::move(operands)) {}
  OpExpr(OpExprType type, Expr a, brf::Range const& range) : OpExpr(type, Exprs{std::move(a)}, range) {}
  OpExpr(OpExprType type, Expr a, Expr b, brf::Range const& range)
      : OpExpr(type, Exprs{std::move(a), std::move(b)}, range) {}

  OpExprType opType() const { return type_; }
  Exprs const& operands() const { return operands_; }

  static auto fields(auto& self) { return std::tie(self.type_, self.operands_); }

 private:
  OpExprType type_;
  Exprs operands_;
};

/// "{x, 'm/s'}": a number given a unit.
class UnitExpr : public Located {
 public:
  UnitExpr(Expr expr, units2::core::ExprString const& unit, brf::Range const& range)
      : Located(range), expr_(std::move(expr)), unit_(unit) {}

  Expr const& expr() const { return expr_; }
  units2::core::ExprString const& unit() const { return unit_; }

  static auto fields(auto& self) { return std::tie(self.expr_, self.unit_); }

 private:
  Expr expr_;
  units2::core::ExprString unit_;
};

/// "value(x, 'K', 'linear')": the number that a quantity is in a unit.
class ValueExpr : public Located {
 public:
  ValueExpr(Expr expr, units2::core::ExprString const& unit, brf::SharedOptional<TextLiteral> conversion,
            brf::Range const& range)
      : Located(range), expr_(std::move(expr)), unit_(unit), conversion_(std::move(conversion)) {}

  Expr const& expr() const { return expr_; }
  units2::core::ExprString const& unit() const { return unit_; }

  /// The keyword as written, not yet checked.
  brf::SharedOptional<TextLiteral> const& conversion() const { return conversion_; }

  static auto fields(auto& self) { return std::tie(self.expr_, self.unit_, self.conversion_); }

 private:
  Expr expr_;
  units2::core::ExprString unit_;
  brf::SharedOptional<TextLiteral> conversion_;
};

/// "[a, b; c]". An element may be a matrix itself, so rows may differ in length.
class MatrixExpr : public Located {
 public:
  using Rows = lang::core::tmpl::Expressions<Exprs>;

  MatrixExpr(Rows rows, brf::Range const& range) : Located(range), rows_(std::move(rows)) {}

  Rows const& rows() const { return rows_; }

  static auto fields(auto& self) { return std::tie(self.rows_); }

 private:
  Rows rows_;
};

/// "{value = 1, priority = 2}". A name may repeat.
class FieldValueArrayExpr : public Located {
 public:
  FieldValueArrayExpr(IdentValuePairs pairs, brf::Range const& range)
      : Located(range), pairs_(std::move(pairs)) {}

  IdentValuePairs const& pairs() const { return pairs_; }

  static auto fields(auto& self) { return std::tie(self.pairs_); }

 private:
  IdentValuePairs pairs_;
};

/// The condition of a mode chart's transition, which counts only while the precondition holds.
class TransitionExpr : public Located {
 public:
  TransitionExpr(Expr expr, Expr preCondition, brf::Range const& range)
      : Located(range), expr_(std::move(expr)), preCondition_(std::move(preCondition)) {}

  Expr const& expr() const { return expr_; }
  Expr const& preCondition() const { return preCondition_; }

  static auto fields(auto& self) { return std::tie(self.expr_, self.preCondition_); }

 private:
  Expr expr_;
  Expr preCondition_;
};

}  // namespace korvane::compiler::core
