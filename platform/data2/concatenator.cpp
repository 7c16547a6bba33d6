/*
 * Types and builds the concatenation of several parts along one dimension. It first agrees on a
 * unit, then brings the parts to it, and only then folds their sizes and data types into the
 * joined type. Last, each part is coerced to the joined data type in its own size.
 */
#include "platform/data2/messages.hpp"
#include "platform/data2/operands.hpp"
#include "platform/data2/translator.hpp"

namespace data2::kel {
namespace {

using lang::core::ArraySize;

// True for a 0-by-0 matrix only; a 0-by-3 part still takes part in the size check.
bool is_skipped(TypedExpression const& part) {
  ArraySize const& size = part.type().size();
  return size[0] == 0 && size[1] == 0 && size.isMatrix();
}

ArraySize joined_size(std::size_t dimension, ArraySize const& a, ArraySize const& b) {
  ArraySize::Dimensions joined = a.dimensions();
  // Copying b's extent in the joined dimension leaves the comparison to test the others. Along
  // dimension 0, 2-by-3 and 4-by-3 both read 4-by-3, and the sum then gives 6-by-3.
  joined.at(dimension) = b.dimensions().at(dimension);
  if (joined != b.dimensions() || __builtin_add_overflow(a[dimension], b[dimension], &joined[dimension]))
    throw brf::error<msg::ConcatenationSizes>(lang::core::to_user_string(a), lang::core::to_user_string(b));
  return ArraySize(joined);
}

units2::core::Expr joined_unit(Conventions const& conventions, TypedExpressions const& parts) {
  std::optional<units2::core::Expr> joined;
  for (TypedExpression const& part : parts) {
    // These parts have no say in the unit; if no other part is left, the default unit results.
    if (is_skipped(part) || is_unitless_zero(part)) continue;
    units2::core::Expr const& unit = part.type().unit();
    if (joined && !units2::core::commensurate(*joined, unit))
      throw brf::error<msg::ConcatenationUnits>(joined->info().text, unit.info().text);
    joined = joined ? conventions.unitCombiner(*joined, unit) : unit;
  }
  return joined.value_or(units2::core::Expr());
}

/// Of parts that have one unit.
core::Type joined_type(Conventions const& conventions, std::size_t dimension, TypedExpressions const& parts) {
  // This type stands only when all parts are skipped; otherwise the first one that counts replaces
  // it.
  core::Type joined = parts.front().type();
  bool started = false;
  for (TypedExpression const& part : parts) {
    if (is_skipped(part)) continue;
    joined = std::exchange(started, true)
                 ? core::Type(conventions.typeCombiner(joined.dataType(), part.type().dataType()),
                              joined_size(dimension, joined.size(), part.type().size()), joined.unit())
                 : part.type();
  }
  return joined;
}

}  // namespace

// A skipped part stays an operand, for it may hold an assertion.
TypedExpression Concatenator::operator()(std::size_t dimension, TypedExpressions1 const& parts) const {
  units2::core::Expr const unit = joined_unit(*conventions_, parts);
  TypedExpressions const converted = brf::transformed(
      parts, [&](TypedExpression const& part) { return is_skipped(part) ? part : take_unit(part, unit); });
  // Must come after the unit change, which can turn an integer part into double.
  core::Type const joined = joined_type(*conventions_, dimension, converted);

  auto operands = brf::transformed(converted, [&](TypedExpression const& part) {
    if (is_skipped(part)) return part.expr();
    return Coerce()(part.type(), part.expr(), core::Type(joined.dataType(), part.type().size(), unit));
  });
  return {joined, ::kel::core::Concatenate(dimension, std::move(operands))};
}

}  // namespace data2::kel
