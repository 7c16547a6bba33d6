/*
 * Keeps constants as arrays of one of four data types beside a unit, converts them between units
 * and writes them for users. Numbers and unit stay apart: a conversion calculates on the bare
 * constant and attaches the new unit at the end. Text is composed in UTF-16, and the stream
 * operators convert it.
 */
#include "platform/data2/value.hpp"

#include <istream>
#include <ostream>

#include "platform/brf/text.hpp"
#include "platform/lang/op.hpp"

namespace data2::core {
namespace {

using lang::core::Array;
using lang::core::Constant;

// Arrays and tuples prefer their own cases to the generic last one, so only scalars are wrapped
// there.
ValueData data_of(Constant const& constant) {
  return constant.visit([]<class T>(Array<T> const& array) -> ValueData { return array; },
                        [](lang::core::Tuple const&) -> ValueData { throw lang::core::UnexpectedIndex(); },
                        []<class T>(T const& scalar) -> ValueData { return Array<T>(scalar); });
}

std::u16string with_unit(std::u16string const& text, units2::core::Expr const& unit) {
  return unit.isOne() ? text : u"{" + text + u", '" + qx::i18n::to_ustring(unit.info().text) + u"'}";
}

}  // namespace

Value::Value() : data_(Array<double>(lang::core::ArraySize(0, 0), {})) {}

Value::Value(Constant const& constant, units2::core::Expr const& unit)
    : data_(data_of(constant)), unit_(unit) {}

Type Value::type() const {
  // The alternatives of the data are in the order of the data types.
  auto const dataType = static_cast<lang::core::type::Id>(data_.id());
  return {dataType, data_.visit([](auto const& array) { return array.size(); }), unit_};
}

std::istream& linear_affine::operator>>(std::istream& stream, Id& id) {
  std::string word;
  // If no word can be read, id keeps the value it had.
  if (stream >> word) id = word == "linear" ? Id::Linear : word == "affine" ? Id::Affine : Id::Invalid;
  return stream;
}

units2::core::Conversion conversion(units2::core::Expr const& from, units2::core::Expr const& to,
                                    linear_affine::Id kind) {
  // Equal units need no calculation, whatever the kind.
  if (from == to) return {};
  auto const [factor, offset] = units2::core::conversion(from, to);
  // The linear kind drops the offset, as suits differences. From degrees Celsius to kelvin the
  // factor is 1 and the offset 273.15: 20 becomes 293.15 as affine, but stays 20 as linear.
  return {factor, kind == linear_affine::Id::Affine ? offset : 0};
}

Constant to_constant(Value const& value) {
  return value.data().visit([](auto const& array) { return Constant(array); });
}

Value convert(Value const& value, units2::core::Expr const& unit, linear_affine::Id kind) {
  using lang::core::op::Id;
  auto const [factor, offset] = conversion(value.unit(), unit, kind);
  Constant numbers = to_constant(value);
  // The factor comes before the offset, which is expressed in the target unit. Each step is left
  // out when it would change nothing, so integers and logicals keep their data type if the factor
  // is 1 and the offset 0.
  if (factor != 1) numbers = lang::core::apply(Id::Multiply, factor, numbers);
  if (offset != 0) numbers = lang::core::apply(Id::Add, offset, numbers);
  return Value(numbers, unit);
}

std::u16string to_user_string(Type const& type) {
  return with_unit(lang::core::to_user_string(type.arrayType()), type.unit());
}

std::u16string to_user_string(Value const& value) {
  auto const numbers = value.data().visit([](auto const& array) { return array.toUserString(); });
  return with_unit(qx::i18n::to_ustring(numbers), value.unit());
}

std::ostream& operator<<(std::ostream& stream, Type const& type) {
  return stream << qx::i18n::to_string(to_user_string(type));
}

std::ostream& operator<<(std::ostream& stream, Value const& value) {
  return stream << qx::i18n::to_string(to_user_string(value));
}

}  // namespace data2::core
