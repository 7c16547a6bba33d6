// Values that a translation needs to know at once.
#pragma once

#include "korvane/simple_evaluate.hpp"
#include "translator/environment.hpp"

namespace korvane::compiler::core {

/// An evaluator for one evaluation, which knows the model's external functions.
inline SimpleEvaluate make_evaluator(ExprEnvironment const& env) {
  SimpleEvaluate evaluator;
  evaluator.resolver(env.resolver());
  return evaluator;
}

/// The same, and its failed assertions know where they came from.
inline SimpleEvaluate make_evaluator_with_notes(ExprEnvironment const& env) {
  SimpleEvaluate evaluator = make_evaluator(env);
  evaluator.noteMapper(env.noteMapper());
  return evaluator;
}

/// Whether a translated condition holds; none if that is not known before simulation.
inline boost::optional<bool> constant_condition(ExprEnvironment const& env,
                                                kel::core::Expression const& condition) {
  auto const value = make_evaluator(env).evalWithoutError(condition);
  return boost::make_optional(value.has_value(), value == lang::core::Constant(true));
}

}  // namespace korvane::compiler::core
