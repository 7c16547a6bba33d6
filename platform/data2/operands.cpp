/*
 * Finds out what can be known of an operand's value before the model is evaluated, and in which
 * unit two operands meet.
 */
#include "platform/data2/operands.hpp"

#include "platform/brf/stack_headroom.hpp"
#include "platform/kel/evaluator.hpp"
#include "platform/kel/tags.hpp"

namespace data2::kel {

using lang::core::Array;
using lang::core::Constant;

std::optional<Constant> known_value(::kel::core::Expression const& expr) {
  if (auto const* constant = ::kel::core::skip_tags(expr).getIf<Constant>()) return *constant;
  if (!expr.isEvaluable()) return std::nullopt;

  bool warned = false;
  ::kel::core::ExpressionEvaluator evaluator;
  evaluator.warningFcn([&](brf::MessageId const&, std::u16string const&) { warned = true; });
  try {
    auto const value = evaluator.tryEvaluate(expr);
    return value && !warned ? std::optional(*value) : std::nullopt;
  } catch (brf::NestingTooDeep const&) {
    // Must come before the general handler, so that nesting too deep is raised and not taken for
    // an unknown value.
    throw;
  } catch (brf::AttributedException const&) {
    return std::nullopt;
  }
}

brf::SharedVector<double> numbers_of(Constant const& constant) {
  return lang::core::convert(lang::core::type::Id::Double, lang::core::to_array(constant))
      .get<Array<double>>()
      .elements();
}

// Evaluates nothing, so an unfolded 1 - 1 does not count as such a zero.
bool is_unitless_zero(TypedExpression const& typed) {
  if (!typed.type().unit().isOne() || !typed.type().size().isScalar()) return false;
  auto const* constant = ::kel::core::skip_tags(typed.expr()).getIf<Constant>();
  return constant && numbers_of(*constant).front() == 0;
}

units2::core::Expr meeting_unit(Conventions const& conventions, TypedExpression const& a,
                                TypedExpression const& b) {
  // 5 degC and a bare 0 meet in degC; without these two tests the combiner would be given degC and
  // 1.
  if (is_unitless_zero(a)) return b.type().unit();
  if (is_unitless_zero(b)) return a.type().unit();
  return conventions.unitCombiner(a.type().unit(), b.type().unit());
}

}  // namespace data2::kel
