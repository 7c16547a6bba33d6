// Evaluation of generated expressions at translation time.
#pragma once

#include "korvane/vocabulary.hpp"
#include "platform/kel/evaluator.hpp"
#include "platform/lang/external_function.hpp"

namespace korvane::compiler::core {

/// Knows no variable and, until it is given a resolver, no external function. Cheap to make: use one for
/// each evaluation, on one thread.
class KORVANE_API SimpleEvaluate : public kel::core::ExpressionEvaluator {
 public:
  /// From now on calls by path go to `resolver`, each distinct call once.
  void resolver(lang::core::ExternalFunctionResolver const& resolver);

  /// Whether the expression is free of variables, time and the operators of simulation.
  static bool isEvaluable(kel::core::Expression const& expression) { return expression.isEvaluable(); }

  /// Raises NonEvaluableExpr at `location`, or the evaluation's failure, which gets a frame there if it
  /// has none.
  lang::core::Constant evalWithError(kel::core::Expression const& expression,
                                     brf::Location const& location) const;

  /// None if the evaluation fails. Raises only std::bad_alloc and NestingTooDeep, which say nothing about the
  /// value.
  boost::optional<lang::core::Constant> evalWithoutError(kel::core::Expression const& expression) const;
};

}  // namespace korvane::compiler::core
