/*
 * Takes typed expressions out of a translation result, which holds equation items, a record, or
 * the outputs of a call with or without gaps. A caller that wants one value needs a list of
 * exactly one, but gets the first of several outputs. to_opt_typed_expressions1 serves callers
 * that want n values and checks the counts before it copies. Failures are raised as messages at
 * the caller's location.
 */
#include "korvane/translated_expr.hpp"

#include "messages/messages.hpp"
#include "values/return_values.hpp"

namespace korvane::compiler::core {
namespace {

/// Null unless the result is a list of typed expressions.
TypedExpressionList const* list_in(TranslatedExpr const& value) {
  auto const* items = value.getIf<TranslatedEqnItems>();
  return items ? items->getIf<TypedExpressionList>() : nullptr;
}

/// The values of a result in which none can be missing.
std::span<TypedExpression const> present_values(TranslatedExpr const& value) {
  if (auto const* list = list_in(value)) return list->exprs();
  if (auto const* outputs = value.getIf<Outputs>()) return *outputs;
  // Assertions, records and optional outputs all end here as empty, so a caller must look for
  // OptionalOutputs itself.
  return {};
}

brf::MessageException not_one_expression(std::size_t count, brf::Location const& location) {
  return make_exe<msg::IncorrectNumberOfExpressionsInList>(location, std::string("1"), std::to_string(count));
}

}  // namespace

void check_num_of_return_values(std::size_t available, std::size_t requested, brf::Location const& location) {
  if (available < requested) {
    // The message takes the requested number first, the reverse of this function's parameters.
    throw make_exe<msg::InsufficientNumberOfReturnValues>(location, static_cast<long>(requested),
                                                          static_cast<long>(available));
  }
}

TypedExpression const& check_return_value_present(boost::optional<TypedExpression> const& value,
                                                  brf::Location const& location, std::size_t position) {
  if (!value) throw make_exe<msg::UnsupportedTypeFromHostcalc>(location, static_cast<long>(position));
  return *value;
}

std::size_t num_of_return_values(TranslatedExpr const& value) {
  auto const* outputs = value.getIf<OptionalOutputs>();
  // Missing outputs are counted too; their absence is found only when one is used.
  return outputs ? outputs->size() : present_values(value).size();
}

TypedExpression to_typed_expression(TranslatedExpr const& value, brf::Location const& location) {
  return value.visit(
      [&](TranslatedEqnItems const& items) {
        auto const* list = items.getIf<TypedExpressionList>();
        // Assertions count as a list of 0 expressions, so they are refused with the count "0".
        std::size_t const count = list ? list->exprs().size() : 0;
        if (count != 1) throw not_one_expression(count, location);
        return list->exprs().front();
      },
      [&](FieldValueArray const&) -> TypedExpression {
        throw make_exe<msg::InvalidFieldValueArray>(location);
      },
      [&](Outputs const& outputs) { return outputs.front(); },
      [&](OptionalOutputs const& outputs) {
        // Only the first output has to be present; gaps after it do no harm here.
        return check_return_value_present(outputs.front(), location, 1);
      });
}

TypedExpression take_typed_expression(TranslatedExpr&& value, brf::Location const& location) {
  auto* items = value.getIf<TranslatedEqnItems>();
  auto* list = items ? items->getIf<TypedExpressionList>() : nullptr;
  // Moving out of shared storage would empty the value for its other holders, hence the test for a
  // sole owner. All other cases, the failing ones included, fall through to the copying function,
  // so the errors are the same.
  if (list && list->exprs().size() == 1 && list->exprs().unique()) return std::move(list->edit().front());
  if (auto* outputs = value.getIf<Outputs>(); outputs && outputs->unique())
    return std::move(outputs->edit().front());
  return to_typed_expression(std::as_const(value), location);
}

TypedExpressionList to_typed_expression_list(TranslatedExpr const& value, brf::Location const& location) {
  // A list passes whole whatever its length, even empty; only other results are reduced to one
  // value.
  if (auto const* list = list_in(value)) return *list;
  return TypedExpressionList(to_typed_expression(value, location));
}

OptionalOutputs to_opt_typed_expressions1(TranslatedExpr const& value, brf::Positive<unsigned long> n,
                                          brf::Location const& location) {
  // Must come before the count, which is 0 for a record and would raise the wrong message.
  if (value.is<FieldValueArray>()) throw make_exe<msg::InvalidFieldValueArray>(location);
  // Ensures that at least n values exist, so the pointer range in first_n stays within them. For n
  // = 2, three outputs pass and give their first two, while a list of three is refused below.
  check_num_of_return_values(num_of_return_values(value), n, location);
  // Unlike the outputs of a call, the values that one name stands for are taken all together or not at all.
  if (auto const* list = list_in(value); list && list->exprs().size() > n) {
    throw make_exe<msg::IncorrectNumberOfExpressionsInList>(location, std::to_string(n),
                                                            std::to_string(list->exprs().size()));
  }
  auto const first_n = [&](auto const& values) {
    return OptionalOutputs(Expressions<boost::optional<TypedExpression>>(values.data(), values.data() + n));
  };
  auto const* outputs = value.getIf<OptionalOutputs>();
  return outputs ? first_n(*outputs) : first_n(present_values(value));
}

TypedExpression first_typed_expression(TranslatedExpr const& value, brf::Location const& location) {
  // Since n is at least 1, front() exists below. An empty list fails here as too few return
  // values, not as a wrong list length as in to_typed_expression.
  auto const outputs = to_opt_typed_expressions1(value, brf::Positive(1UL), location);
  return check_return_value_present(outputs.front(), location, 1);
}

}  // namespace korvane::compiler::core
