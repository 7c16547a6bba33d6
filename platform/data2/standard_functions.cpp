/*
 * Builds the table of functions that a model can call by name. Those that are operators underneath
 * are registered under the operator's own name, with the rule that types them. The time and der
 * functions have overloads of their own, because their units depend on the time unit in the call's
 * conventions. The table is built on the first request, and callers receive copies of it.
 */
#include "platform/brf/immortal.hpp"
#include "platform/data2/coerce.hpp"
#include "platform/data2/function_environment.hpp"
#include "platform/data2/rules.hpp"

namespace data2::kel {
namespace {

using rules::OpId;
using DataType = lang::core::type::Id;

Outcome current_time(Call const& call) {
  return TypedExpression(core::Type(DataType::Double, {}, call.conventions.timeUnit), ::kel::core::Time());
}

// The argument is first coerced to double in its own size and unit, so an integer or logical is
// differentiated as a double. The result's unit is that unit divided by the time unit: metres with
// time in seconds give metres per second.
Outcome derivative(Call const& call) {
  TypedExpression const& x = call.arguments[0];
  core::Type const real(DataType::Double, x.type().size(), x.type().unit());
  return TypedExpression(core::Type(real.arrayType(), real.unit() / call.conventions.timeUnit),
                         ::kel::core::Der(Coerce()(x.type(), x.expr(), real)));
}

FunctionEnvironment make_standard_environment() {
  FunctionEnvironment environment;
  // Each name gets a function with this single overload.
  auto const define = [&](std::string_view name, FunctionOverload overload) {
    Function function;
    function.add(std::move(overload));
    environment.add(brf::BasicHcIdPath<1>(name), std::move(function));
  };
  auto const defineAll = [&](rules::Rule rule, std::initializer_list<OpId> ids) {
    for (OpId const id : ids) define(lang::core::op::name(id), rules::overload(rule, id));
  };

  define("time", {{.numPositional = 0}, current_time});
  define("der", {{.numPositional = 1}, derivative});
  defineAll(rules::sum, {OpId::Mod, OpId::Max, OpId::Min});
  // The two operands must meet in one unit, but the angle does not have it, as with a < b.
  defineAll(rules::comparison, {OpId::Atan2});
  defineAll(rules::keep_unit, {OpId::Abs});
  defineAll(rules::drop_unit, {OpId::Sign});
  defineAll(rules::square_root, {OpId::Sqrt});
  defineAll(rules::inverse, {OpId::Inv});
  defineAll(rules::on_plain_number, {OpId::Exp, OpId::Log, OpId::Log10, OpId::Sin, OpId::Cos, OpId::Tan,
                                     OpId::Asin, OpId::Acos, OpId::Atan, OpId::Sinh, OpId::Cosh, OpId::Tanh,
                                     OpId::Floor, OpId::Ceil, OpId::Round, OpId::Fix});
  return environment;
}

}  // namespace

FunctionEnvironment standard_function_environment() {
  static auto const& environment = brf::immortal<FunctionEnvironment>(make_standard_environment());
  return environment;
}

}  // namespace data2::kel
