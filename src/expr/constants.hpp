// Values that a translation needs to know at once.
#pragma once

#include "korvane/simple_evaluate.hpp"
#include "korvane/translated_expr.hpp"
#include "translator/environment.hpp"

namespace korvane::compiler::core {

/// The warnings of evaluations at translation time, which no one can hear yet: translation writes nothing
/// to standard error. A caller that builds on the value keeps them in what it builds, as assertions that
/// fail, so that the evaluation of that warns in their place.
class HeldWarnings {
 public:
  void add(brf::MessageId const& id, std::u16string const& text) {
    asserts_.push_back(kel::core::Assert(lang::core::Constant(false), lang::core::AssertType::Warning, id,
                                         lang::core::QuotedString(text), {}));
  }

  bool empty() const { return asserts_.empty(); }

  /// `expression`, which warns of each as often as it is evaluated.
  kel::core::Expression around(kel::core::Expression const& expression) const {
    return empty() ? expression : kel::core::Assertion(expression, asserts_);
  }

  /// Makes each value warn of them.
  void keepIn(TypedExpression& value) const {
    if (!empty()) value = TypedExpression(value.type(), around(value.expr()));
  }
  void keepIn(Outputs& values) const {
    if (empty()) return;
    for (TypedExpression& value : values.edit()) keepIn(value);
  }
  void keepIn(OptionalOutputs& values) const {
    if (empty()) return;
    for (auto& value : values.edit()) {
      if (value) keepIn(*value);
    }
  }

 private:
  kel::core::Vector<kel::core::Assert> asserts_;
};

/// An evaluator for one evaluation, which knows the model's external functions and holds its warnings in
/// `warnings`, which must outlive it.
inline SimpleEvaluate make_evaluator(ExprEnvironment const& env, HeldWarnings& warnings) {
  SimpleEvaluate evaluator;
  evaluator.resolver(env.resolver());
  evaluator.warningFcn(
      [&warnings](brf::MessageId const& id, std::u16string const& text) { warnings.add(id, text); });
  return evaluator;
}

/// The same, and its failed assertions know where they came from.
inline SimpleEvaluate make_evaluator_with_notes(ExprEnvironment const& env, HeldWarnings& warnings) {
  SimpleEvaluate evaluator = make_evaluator(env, warnings);
  evaluator.noteMapper(env.noteMapper());
  return evaluator;
}

/// Whether a translated condition holds; none if that is not known before simulation, or if knowing it
/// warns: the condition then stays, and warns where it is evaluated.
inline boost::optional<bool> constant_condition(ExprEnvironment const& env,
                                                kel::core::Expression const& condition) {
  HeldWarnings warnings;
  auto const value = make_evaluator(env, warnings).evalWithoutError(condition);
  if (!value || !warnings.empty()) return boost::none;
  return *value == lang::core::Constant(true);
}

}  // namespace korvane::compiler::core
