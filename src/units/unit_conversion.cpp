#include "korvane/unit_conversion.hpp"

#include <stdexcept>

namespace korvane::compiler::core {
namespace {

data2::core::linear_affine::Id to_linear_affine(ConversionType::Type type) {
  switch (type) {
    case ConversionType::Affine: return data2::core::linear_affine::Id::Affine;
    case ConversionType::Linear: return data2::core::linear_affine::Id::Linear;
  }
  throw std::invalid_argument("convert_affine_unit: unknown conversion type");
}

}  // namespace

std::pair<kel::core::Expression, unit_manager::UnitExpression> convert_unit(
    kel::core::Expression const& expression, unit_manager::UnitExpression const& unit,
    ConversionType::Type const& type, ComputationalUnits const& units, bool toComputational) {
  auto const target =
      units.computationalUnit(unit.isAffineUnitInExpression() ? unit.getFundamentalExpression() : unit);
  auto const conversion = unit.getConversion(target, /*withOffset=*/true);
  double const factor = toComputational ? conversion.linear() : 1 / conversion.linear();
  double const offset = toComputational ? conversion.offset() : -conversion.offset() / conversion.linear();
  if (factor == 1 && offset == 0) return {expression, target};

  auto const scaled = apply_or_op(lang::core::op::Id::Multiply, factor, expression);
  if (offset == 0 || type == ConversionType::Linear) return {scaled, target};
  return {apply_or_op(lang::core::op::Id::Add, offset, scaled), target};
}

kel::core::Expression apply_or_op(lang::core::op::Id const& op, lang::core::Constant const& constant,
                                  kel::core::Expression const& expression) {
  if (auto const* known = expression.getIf<lang::core::Constant>())
    return lang::core::apply(op, constant, *known);
  return kel::core::Op(op, constant, expression);
}

data2::core::Value convert_affine_unit(data2::core::Value value, ConversionType::Type const& type) {
  auto const kind = to_linear_affine(type);
  auto const& unit = value.unit().info();
  return unit.affine ? data2::core::convert(value, units2::core::Expr(unit.fundamental), kind) : value;
}

}  // namespace korvane::compiler::core
