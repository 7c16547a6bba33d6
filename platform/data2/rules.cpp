/*
 * Types operators and some functions: a rule checks the operands of a call, may decline with a
 * Mismatch, and otherwise builds the expression with its data type, size and unit. Element-wise
 * rules share `spread_size`, and they differ mainly in the unit: sums and comparisons convert to a
 * common one, products combine units and powers raise them. `overload` pairs a rule with a
 * signature of the operator's arity, which lets the rule read its operands without counting them.
 */
#include "platform/data2/rules.hpp"

#include <cmath>

#include "platform/data2/operands.hpp"

namespace data2::kel::rules {
namespace {

using ::kel::core::Expression;
using lang::core::ArraySize;
using Unit = units2::core::Expr;

ArraySize const& size_of(TypedExpression const& x) { return x.type().size(); }
Unit const& unit_of(TypedExpression const& x) { return x.type().unit(); }
bool is_affine(TypedExpression const& x) { return unit_of(x).info().affine; }
bool has_dimension(TypedExpression const& x) { return !unit_of(x).isDimensionless(); }
bool is_square(ArraySize const& size) { return size.isMatrix() && size[0] == size[1]; }

// Gives references into the call, not copies. Needs two arguments, which the signature check in
// Function::match assures.
auto both(Call const& call) { return std::tie(call.arguments[0], call.arguments[1]); }

/// The size of an element-wise result; null unless the sizes are equal or one side has one element.
ArraySize const* spread_size(TypedExpression const& a, TypedExpression const& b) {
  if (size_of(b).isScalar()) return &size_of(a);
  // 3 by 1 beside 1 by 3 gives null: a single row or column is not repeated to fit.
  return size_of(a).isScalar() || size_of(a) == size_of(b) ? &size_of(b) : nullptr;
}

TypedExpression build(OpId id, TypedExpression const& x, Unit const& unit) {
  return {core::Type(lang::core::op::result_type(id, x.type().dataType()), size_of(x), unit),
          ::kel::core::Op(id, x.expr())};
}

TypedExpression build(OpId id, TypedExpression const& a, TypedExpression const& b, ArraySize const& size,
                      Unit const& unit) {
  return {core::Type(lang::core::op::result_type(id, a.type().dataType(), b.type().dataType()), size, unit),
          ::kel::core::Op(id, a.expr(), b.expr())};
}

enum class ResultUnit { Common, One };

Outcome in_common_unit(OpId id, Call const& call, ResultUnit result) {
  auto const [a, b] = both(call);
  if (!units_can_meet(a, b)) return Mismatch::Units;
  ArraySize const* size = spread_size(a, b);
  if (!size) return Mismatch::Sizes;
  // Relies on the check of `units_can_meet` above. For 0 < 5 degC the unit is degC and the 0
  // becomes 0 degC, while the result of the comparison has the unit 1.
  Unit const unit = meeting_unit(call.conventions, a, b);
  return build(id, take_unit(a, unit), take_unit(b, unit), *size, result == ResultUnit::One ? Unit() : unit);
}

Outcome product(OpId id, TypedExpression const& a, TypedExpression const& b, ArraySize const& size) {
  // Units with an offset do not scale: 10 degC is 283.15 K, and twice that is not 20 degC.
  if (is_affine(a) || is_affine(b)) return Mismatch::AffineUnit;
  return build(id, a, b, size, id == OpId::Divide ? unit_of(a) / unit_of(b) : unit_of(a) * unit_of(b));
}

/// The one finite number that all the elements are known to be.
std::optional<double> uniform_value(TypedExpression const& x) {
  auto const value = known_value(x.expr());
  if (!value) return std::nullopt;
  auto const numbers = numbers_of(*value);
  auto const isFirst = [&](double number) { return std::isfinite(number) && number == numbers.front(); };
  // The empty test comes first, since all_of is true of no elements and front() needs one. [2 2]
  // gives 2; [2 3] gives none.
  if (numbers.empty() || !std::ranges::all_of(numbers, isFirst)) return std::nullopt;
  return numbers.front();
}

Outcome power(OpId id, TypedExpression const& base, TypedExpression const& exponent, ArraySize const& size) {
  if (is_affine(base)) return Mismatch::AffineUnit;
  if (has_dimension(exponent)) return Mismatch::Exponent;
  TypedExpression const plainExponent = plain_number(exponent);
  // A power of the unit 1 is still 1, so the exponent need not be evaluated for such a base.
  auto const number = unit_of(base).isOne() ? std::nullopt : uniform_value(plainExponent);
  // A base in m with the exponent 2 gets m^2. A base in deg gets deg^2 if the exponent is known,
  // and otherwise becomes a plain number below.
  if (number) return build(id, base, plainExponent, size, units2::core::pow(unit_of(base), *number));
  // Elements raised to 2 and 3 would need two units, and an unknown exponent gives none.
  if (has_dimension(base)) return Mismatch::Exponent;
  return build(id, plain_number(base), plainExponent, size, {});
}

// The exponent goes only into the unit, as `id` itself stands for the operation: the square root
// of 4 m^2 is in m.
Outcome implied_power(OpId id, TypedExpression const& base, double exponent) {
  if (is_affine(base)) return Mismatch::AffineUnit;
  return build(id, base, units2::core::pow(unit_of(base), exponent));
}

}  // namespace

Outcome keep_unit(OpId id, Call const& call) {
  return build(id, call.arguments[0], unit_of(call.arguments[0]));
}

// The operand may have any unit and is not converted, unlike in on_plain_number.
Outcome drop_unit(OpId id, Call const& call) { return build(id, call.arguments[0], {}); }

Outcome on_plain_number(OpId id, Call const& call) {
  if (has_dimension(call.arguments[0])) return Mismatch::Dimension;
  return build(id, plain_number(call.arguments[0]), {});
}

Outcome on_plain_numbers(OpId id, Call const& call) {
  auto const [a, b] = both(call);
  if (has_dimension(a) || has_dimension(b)) return Mismatch::Dimension;
  ArraySize const* size = spread_size(a, b);
  if (!size) return Mismatch::Sizes;
  return build(id, plain_number(a), plain_number(b), *size, {});
}

Outcome short_circuit(OpId id, Call const& call) {
  auto const [a, b] = both(call);
  if (has_dimension(a) || has_dimension(b)) return Mismatch::Dimension;
  if (!size_of(a).isScalar() || !size_of(b).isScalar()) return Mismatch::NotScalar;

  core::Type const logical(lang::core::type::Id::Logical, {}, {});
  Expression const first = plain_number(a).expr();
  Expression const second = Coerce()(b.type(), b.expr(), logical);
  // The result when the first operand settles it: true for Or, false for And. If the first operand
  // is 0, And takes this branch and `second` stays in the other.
  Expression const decided = lang::core::Constant(lang::core::Array<bool>(id == OpId::Or));
  return TypedExpression(logical, id == OpId::Or ? ::kel::core::Conditional(first, decided, second)
                                                 : ::kel::core::Conditional(first, second, decided));
}

Outcome sum(OpId id, Call const& call) { return in_common_unit(id, call, ResultUnit::Common); }

Outcome comparison(OpId id, Call const& call) { return in_common_unit(id, call, ResultUnit::One); }

Outcome element_product(OpId id, Call const& call) {
  auto const [a, b] = both(call);
  ArraySize const* size = spread_size(a, b);
  return size ? product(id, a, b, *size) : Mismatch::Sizes;
}

Outcome matrix_product(OpId id, Call const& call) {
  auto const [a, b] = both(call);
  ArraySize const &left = size_of(a), &right = size_of(b);
  // Comes before the size test, which would refuse a scalar beside a 3 by 4 matrix. That test lets
  // 2 by 3 times 3 by 4 through, as 2 by 4.
  if (left.isScalar() || right.isScalar()) return element_product(OpId::Multiply, call);
  if (!left.isMatrix() || !right.isMatrix() || left[1] != right[0]) return Mismatch::Sizes;
  return product(id, a, b, ArraySize(left[0], right[1]));
}

Outcome scalar_quotient(OpId id, Call const& call) {
  return size_of(call.arguments[1]).isScalar() ? element_product(id, call) : Mismatch::NotScalar;
}

Outcome element_power(OpId id, Call const& call) {
  auto const [base, exponent] = both(call);
  ArraySize const* size = spread_size(base, exponent);
  return size ? power(id, base, exponent, *size) : Mismatch::Sizes;
}

Outcome matrix_power(OpId id, Call const& call) {
  auto const [base, exponent] = both(call);
  if (!size_of(exponent).isScalar()) return Mismatch::NotScalar;
  if (!is_square(size_of(base))) return Mismatch::NotSquare;
  // A base of one element needs no matrix operation, so it is built as the element-wise power.
  return power(size_of(base).isScalar() ? OpId::Power : id, base, exponent, size_of(base));
}

Outcome square_root(OpId id, Call const& call) { return implied_power(id, call.arguments[0], 0.5); }

Outcome inverse(OpId id, Call const& call) {
  TypedExpression const& matrix = call.arguments[0];
  return is_square(size_of(matrix)) ? implied_power(id, matrix, -1) : Mismatch::NotSquare;
}

FunctionOverload overload(Rule rule, OpId id) {
  Signature signature{lang::core::op::arity(id)};
  // Marks the second operand, the exponent, as one to fold, because the unit of the result depends
  // on its value where the base has a dimension.
  if (id == OpId::Power || id == OpId::MatrixPower) signature.requiredConstants = {core::ArgIndex(1)};
  return {std::move(signature), [rule, id](Call const& call) { return rule(id, call); }};
}

}  // namespace data2::kel::rules
