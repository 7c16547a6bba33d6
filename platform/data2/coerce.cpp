/*
 * Changes the unit, data type and shape of typed expressions by wrapping them in further nodes.
 * `in_unit` does the scaling on which Coerce and ValueExtractor build: the first then converts and
 * reshapes, the second relabels the result as a plain number. UnitBinder stands apart, as it
 * attaches the requested unit without scaling to it.
 */
#include "platform/data2/coerce.hpp"

#include "platform/data2/messages.hpp"
#include "platform/data2/operands.hpp"
#include "platform/units/memo.hpp"

namespace data2::kel {

using ::kel::core::Expression;
using DataType = lang::core::type::Id;

namespace {

/// The one node of a factor or an offset, which all conversions by that number share.
Expression const& node_of(double number) {
  static constinit units2::core::Memo<double, Expression> nodes;
  return nodes.get(number, [&] { return Expression(lang::core::Constant(number)); });
}

}  // namespace

DataType common_data_id(DataType a, DataType b) {
  if (a == b || b == DataType::Logical) return a;
  return a == DataType::Logical ? b : DataType::Double;
}

TypedExpression in_unit(TypedExpression const& typed, units2::core::Expr const& unit,
                        core::linear_affine::Id kind) {
  using ::kel::core::Op, lang::core::op::Id;
  if (typed.type().unit() == unit) return typed;
  auto const [factor, offset] = core::conversion(typed.type().unit(), unit, kind);
  if (factor == 1 && offset == 0) return relabelled(typed, unit);

  Expression expr = typed.expr();
  // The factor goes before the offset: with 1.8 and 32, the number 100 becomes 180 and then 212.
  if (factor != 1) expr = Op(Id::Multiply, node_of(factor), std::move(expr));
  if (offset != 0) expr = Op(Id::Add, node_of(offset), std::move(expr));
  return {core::Type(DataType::Double, typed.type().size(), unit), std::move(expr)};
}

Expression Coerce::operator()(core::Type const& from, Expression const& expr, core::Type const& to) const {
  if (from == to) return expr;
  // `in_unit` makes no such check itself, so units of different dimensions must be stopped here.
  if (!units2::core::commensurate(from.unit(), to.unit()) ||
      from.size().numElements() != to.size().numElements()) {
    throw brf::error<msg::CannotCoerce>(core::to_user_string(from), core::to_user_string(to));
  }
  TypedExpression const scaled = in_unit({from, expr}, to.unit());
  Expression result = scaled.expr();
  // Looks at the type after scaling, not at `from`: a scaled integer is already double, and is
  // converted back only if `to` asks for it.
  if (scaled.type().dataType() != to.dataType()) result = ::kel::core::Conversion(result, to.dataType());
  if (from.size() != to.size()) result = ::kel::core::Reshape(result, to.size());
  return result;
}

bool is_logical_conversion_supported(core::Type const& type) { return type.unit().isDimensionless(); }

Expression convert_to_logical(Expression expr, DataType dataType, std::size_t /*numElements*/) {
  if (dataType == DataType::Logical) return expr;
  return ::kel::core::Conversion(std::move(expr), DataType::Logical);
}

TypedExpression UnitBinder::operator()(TypedExpression const& typed, units2::core::Expr const& unit) const {
  units2::core::Expr const& own = typed.type().unit();
  // A number in the unit 1 takes any unit. One in another dimensionless unit takes only units that
  // have a dimension, because between two dimensionless units it would be unclear whether to
  // convert.
  bool const isNumber = own.isOne() || (own.isDimensionless() && !unit.isDimensionless());
  if (!isNumber) throw brf::error<msg::CannotBindUnit>(core::to_user_string(typed.type()), unit.info().text);
  return relabelled(plain_number(typed), unit);
}

TypedExpression ValueExtractor::operator()(TypedExpression const& typed, units2::core::Expr const& unit,
                                           core::linear_affine::Id kind) const {
  if (!units2::core::commensurate(typed.type().unit(), unit))
    throw brf::error<msg::CannotExtractValue>(core::to_user_string(typed.type()), unit.info().text);
  return relabelled(in_unit(typed, unit, kind), {});
}

}  // namespace data2::kel
