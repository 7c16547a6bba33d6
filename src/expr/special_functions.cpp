/*
 * Builds the functions that type an equation as the difference of its two sides, leaving the
 * checks of unit, size and data type to overload resolution. The general function borrows ordinary
 * subtraction; the update and signal functions put their overloads together from constraints, a
 * result type, argument types and a functor that builds the expression. Each function also gets a
 * failure function, so that a mismatch is reported as one of equations and not of a subtraction.
 * The finished functions are kept for the process and handed out from there.
 */
#include "expr/special_functions.hpp"

#include "messages/messages.hpp"
#include "platform/brf/immortal.hpp"
#include "platform/data2/fixed_overload.hpp"
#include "platform/data2/op_id.hpp"

namespace korvane::compiler::core {
namespace {

using namespace data2::kel;
using data2::core::ConstantExprs;
using data2::core::TypeCtor;
using data2::core::UnitExpr;
using ::kel::core::Expression;

/// A failure function sees only calls with two arguments: the typed layer refuses any other count itself.
using Sides = Expressions<TypeOrValue>;
using NamedSides = brf::SharedVector<std::pair<brf::HcId, TypeOrValue>>;

Expression identity_transform(Expression const& side) { return side; }

// Picks the only element of a scalar side, so that the subtraction can apply it to each element of
// the other side.
Expression expand_scalar_argument(Expression const& side) {
  return ::kel::core::ScalarIndex(side, lang::core::Constant(0UL));
}

Expression last_of_array(Expression const& side) { return ::kel::core::Last(side); }

Expression last_of_scalar(Expression const& side) { return ::kel::core::Last(expand_scalar_argument(side)); }

/// Builds t0(argument 0) - t1(argument 1).
struct DifferenceConstructFcn {
  Expressions1<Expression> operator()(FixedFunctionOverload::KelConstructionInfo const& info,
                                      Transform const&) const {
    return Expressions1<Expression>(
        ::kel::core::Op(lang::core::op::Id::Subtract, t0(info.arguments[0]), t1(info.arguments[1])));
  }

  Expression (*t0)(Expression const&);
  Expression (*t1)(Expression const&);
};

/// The type of what DifferenceConstructFcn builds.
TypeCtor difference_type(std::size_t sizedLike, UnitExpr const& unit) {
  // `sizedLike` is the index of the argument whose size the difference takes; it has to be the
  // array side where the other is expanded.
  return {difference_data_type(0, 1), arg_size(sizedLike), unit};
}

// `first` is taken by value, so appending leaves the caller's list alone.
ConstantExprs both(ConstantExprs first, ConstantExprs const& second) {
  first.append(second);
  return first;
}

// general

brf::MessageException general_equation_fail(Sides const& sides, NamedSides const&) {
  return make_exe<msg::EquationTypeMismatch>({}, sides[0], sides[1]);
}

Function make_general_function() {
  IdPath const subtraction(data2::core::op::hc_name(data2::core::op::Id::Subtract));
  // Only the failure function of this copy is replaced, so sides fit exactly when they would fit
  // in a - b.
  Function general = op_function_environment({}).get(subtraction);
  general.failFcn(general_equation_fail);
  return general;
}

// update

brf::MessageException update_equation_fail(Sides const& sides, NamedSides const&) {
  return make_exe<msg::InvalidUpdate>({}, type(sides[0]), type(sides[1]));
}

/// The variable has the value's dimension, and a data type that can hold it.
ConstantExprs update_constraints() {
  using data2::core::FromDataType;
  // The common data type of both sides must be the variable's own, so a value that would widen the
  // variable is refused.
  return both(commensurate_unit(0, 1),
              {data2::core::ConstantOp(lang::core::op::Id::Equal, FromDataType(arg_data_type(0)),
                                       FromDataType(common_data_type(0, 1)))});
}

Function make_update_function() {
  TypeCtor const variable(arg_data_type(0), arg_size(0), arg_unit(0));
  // The value's parameter has the data type and unit of the variable and keeps only its own size,
  // so the functor receives a value already expressed in the variable's terms.
  TypeCtor const scalar_value(arg_data_type(0), arg_size(1), arg_unit(0));
  TypeCtor const result = difference_type(0, arg_unit(0));
  Function update;
  update.add(fixed_overload(both(update_constraints(), same_size(0, 1)), {result}, {variable, variable},
                            DifferenceConstructFcn{identity_transform, last_of_array}, {}));
  // Expansion goes one way: a variable of three elements accepts a scalar value here, but a scalar
  // variable with a value of three elements meets neither overload's size constraint.
  update.add(fixed_overload(both(update_constraints(), scalar(1)), {result}, {variable, scalar_value},
                            DifferenceConstructFcn{identity_transform, last_of_scalar}, {}));
  update.failFcn(update_equation_fail);
  return update;
}

// signal and strict_signal

brf::MessageException signal_equation_fail(Sides const& sides, NamedSides const&) {
  // Throws its own type instead of returning a message, because only the types are known here.
  // make_signal_connection_error later adds the expression and context that the message needs.
  throw InvalidSignalEquation{type(sides[0]), type(sides[1])};
}

/// One way for the units of two signals to agree.
struct SignalUnits {
  ConstantExprs constraints;
  UnitExpr left;
  UnitExpr right;
  UnitExpr result;
};

/// One overload for sides of the same size, then one for a scalar left side.
void add_signal_overloads(Function& function, SignalUnits const& units) {
  auto const typed = [](std::size_t sizedLike, UnitExpr const& unit) {
    return TypeCtor(common_data_type(0, 1), arg_size(sizedLike), unit);
  };
  function.add(fixed_overload(both(units.constraints, same_size(0, 1)), {difference_type(0, units.result)},
                              {typed(0, units.left), typed(0, units.right)},
                              DifferenceConstructFcn{identity_transform, identity_transform}, {}));
  // A scalar left with a right of three elements gives a difference of three, hence size and type
  // follow argument 1. The reverse, three elements against a scalar, fits neither overload.
  function.add(fixed_overload(both(units.constraints, scalar(0)), {difference_type(1, units.result)},
                              {typed(0, units.left), typed(1, units.right)},
                              DifferenceConstructFcn{expand_scalar_argument, identity_transform}, {}));
}

Function make_strict_signal_function() {
  Function strict;
  add_signal_overloads(strict,
                       {commensurate_unit(0, 1), common_unit(0, 1), common_unit(0, 1), common_unit(0, 1)});
  strict.failFcn(signal_equation_fail);
  return strict;
}

Function make_signal_function() {
  using data2::core::Unitless;
  UnitExpr const one = data2::core::UnitProduct{};
  // Starts from a fresh strict function, which brings the overloads for commensurate units and the
  // failure function along.
  Function signal = make_strict_signal_function();
  // A unitless side is subtracted as a bare number and the result takes the other side's unit: 5 m
  // on the left and a plain 2 on the right give 3 m. The next line is the mirror case.
  add_signal_overloads(signal, {{Unitless(arg_unit(1))}, arg_unit(0), one, arg_unit(0)});
  add_signal_overloads(signal, {{Unitless(arg_unit(0))}, one, arg_unit(1), arg_unit(1)});
  return signal;
}

/// The function that `make` gave when it was first asked for.
template <Function (*make)()>
Function const& process_wide() {
  // The maker is a template argument, so each maker has a static of its own, initialised once even
  // when threads race for it.
  static auto const& function = brf::immortal<Function>(make());
  return function;
}

}  // namespace

Function general_function() { return process_wide<make_general_function>(); }

Function update_function() { return process_wide<make_update_function>(); }

// Holds only the two signal functions; the general and update functions are reached through their
// own accessors.
FunctionEnvironment special_equation_environment() {
  FunctionEnvironment functions;
  functions.add(signal_function_id(), process_wide<make_signal_function>());
  functions.add(strict_signal_function_id(), process_wide<make_strict_signal_function>());
  return functions;
}

}  // namespace korvane::compiler::core
