// From translated values to constant ones.
#pragma once

#include "korvane/evaluated_expr.hpp"
#include "korvane/expr_translator.hpp"
#include "korvane/simple_evaluate.hpp"

namespace korvane::compiler::core {

/// Evaluates the translation of one expression, and raises its failures at that expression's location.
class ValueEvaluator {
 public:
  ValueEvaluator(ExprTranslator const& translator, brf::Location const& location) : location_(location) {
    evaluator_.resolver(translator.resolver());
  }

  /// Hands the warnings to `warn` rather than writing them.
  ValueEvaluator(ExprTranslator const& translator, brf::Location const& location,
                 kel::core::WarningHandleFcn warn)
      : ValueEvaluator(translator, location) {
    evaluator_.warningFcn(std::move(warn));
  }

  data2::core::Value operator()(TypedExpression const& value) const {
    return data2::core::Value(evaluator_.evalWithError(value.expr(), location_), value.type().unit());
  }

  NamedValues operator()(FieldValueArray const& record) const {
    NamedValues values;
    for (auto const& [name, value] : record.map()) values.insert(name, (*this)(value));
    return values;
  }

 private:
  SimpleEvaluate evaluator_;
  brf::Location location_;
};

}  // namespace korvane::compiler::core
