// From an expression to its constant value.
#pragma once

#include "korvane/evaluated_expr.hpp"
#include "korvane/expr_translator.hpp"

namespace korvane::compiler::core {

/// For one thread at a time, like its translator.
class KORVANE_API ExprEvaluator {
 public:
  explicit ExprEvaluator(ExprTranslator const& translator) : translator_(translator) {}

  /// The value, or a call's first output; the fields of a record; or NullValue for assertions that hold.
  /// Raises what translation and evaluation raise, among it NonEvaluableExpr and a failed assertion.
  EvaluatedExpr operator()(Expr const& expr) const;

 private:
  ExprTranslator translator_;
};

}  // namespace korvane::compiler::core
