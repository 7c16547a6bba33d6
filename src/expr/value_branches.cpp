// Conditionals in value position: the branches meet in one unit, size and data type.
#include "expr/conditional.hpp"
#include "expr/value_visitor.hpp"
#include "korvane/simple_evaluate.hpp"
#include "messages/messages.hpp"
#include "platform/kel/tags.hpp"

namespace korvane::compiler::core {
namespace {

using lang::core::ArraySize;
using lang::core::Constant;
using unit_manager::UnitExpression;

// True only for a scalar of unit one that is a constant beneath its tags. Converting to double
// lets a zero of another data type compare equal to 0.0. A failed evaluation gives none, which
// differs from true, so the answer is then false.
bool is_unitless_zero_constant(TypedExpression const& value) {
  if (!value.type().unit().isOne() || !value.type().size().isScalar()) return false;
  auto const& bare = kel::core::skip_tags(value.expr(), kel::core::single_origin_tags);
  if (!bare.is<Constant>()) return false;
  kel::core::Conversion const number(kel::core::ScalarIndex(bare, Constant(0UL)),
                                     lang::core::type::Id::Double);
  return SimpleEvaluate().evalWithoutError(kel::core::Op(lang::core::op::Id::Equal, Constant(0.0), number)) ==
         Constant(true);
}

/// The units in which the two values count: a plain zero takes the other's.
std::pair<UnitExpression, UnitExpression> branch_units(ExprEnvironment const& env, TypedExpression const& a,
                                                       TypedExpression const& b,
                                                       brf::Location const& location) {
  auto const unit_a = env.toUnitExpression(a.type().unit());
  auto const unit_b = env.toUnitExpression(b.type().unit());
  // A plain zero fits any unit: with 0 in one branch and 5 m in the other, both count in metres
  // and no error is raised.
  if (is_unitless_zero_constant(a)) return {unit_b, unit_b};
  if (is_unitless_zero_constant(b)) return {unit_a, unit_a};
  // Commensurate units are returned as they are, even if they differ, such as m and cm; bring_to
  // does the rescaling.
  if (unit_a.commensurate(unit_b)) return {unit_a, unit_b};
  throw make_exe<msg::InconsistentIfUnits>(location, unit_a.convertToString(), unit_b.convertToString());
}

// Only scalars expand: 1-by-1 with 3-by-1 gives 3-by-1, while 3-by-1 with 1-by-3 raises the error.
ArraySize common_size(ArraySize const& a, ArraySize const& b, brf::Location const& location) {
  if (a == b || b.isScalar()) return a;
  if (a.isScalar()) return b;
  throw make_exe<msg::InconsistentIfSizes>(location, a, b);
}

/// The value, which counts in the unit `from`, at that size in the unit `to`: double if that rescales it.
TypedExpression bring_to(ArraySize const& size, TypedExpression const& value, UnitExpression const& from,
                         UnitExpression const& to) {
  // `size` comes from common_size, so a value of another size is a scalar and repeating it fills
  // the array exactly.
  auto const sized = value.type().size() == size ? value.expr() : kel::core::Repmat(value.expr(), size);
  // The value is first labelled with `from`, not with its own unit, which is how a plain zero
  // takes on the unit of the other branch.
  return data2::kel::in_unit({{value.type().dataType(), size, from.base()}, sized}, to.base());
}

MergedExpressions merge_value_branches(ExprEnvironment const& env, TypedExpression const& a,
                                       TypedExpression const& b, brf::Location const& location) {
  auto const [unit_a, unit_b] = branch_units(env, a, b, location);
  // Either unit could serve here, because branch_units has made sure that the two are equal or
  // commensurate.
  auto const unit = env.computationalUnit(unit_a);
  auto const size = common_size(a.type().size(), b.type().size(), location);
  auto const second = bring_to(size, b, unit_b, unit);
  auto const first = bring_to(size, a, unit_a, unit);

  // The data types are compared only after both values are in the common unit, since rescaling can
  // turn a value into a double.
  auto const data_type = data2::kel::common_data_id(first.type().dataType(), second.type().dataType());
  data2::core::Type const type(data_type, size, unit.base());
  data2::kel::Coerce const coerce;
  // The results go back in the order of the arguments, `a` first, although `b` was converted
  // first.
  return {type, coerce(first.type(), first.expr(), type), coerce(second.type(), second.expr(), type)};
}

}  // namespace

TranslatedExpr TranslateVisitor::operator()(IfExpr const& conditional) const {
  // std::bind_front copies what it binds, so the environment is passed by reference wrapper; the
  // merge function then lacks only the two values and the location.
  return translate_if_expr(ctx_, service_, std::bind_front(merge_value_branches, std::cref(ctx_.env)),
                           conditional);
}

}  // namespace korvane::compiler::core
