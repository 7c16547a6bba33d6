/*
 * Joins expressions to constant values with units: a value becomes a typed constant, and a
 * constant expression is read back as a value for messages.
 */
#include "platform/data2/typed_expression.hpp"

#include <ostream>

#include "platform/kel/tags.hpp"

namespace data2::kel {

TypedExpression::TypedExpression(core::Value const& value)
    : type_(value.type()), expr_(core::to_constant(value)) {}

std::ostream& operator<<(std::ostream& stream, TypedExpression const& typed) {
  return stream << typed.expr() << " : " << typed.type();
}

// Tags are skipped only to find the constant. Its numbers carry no unit, so that comes from the
// type: a 3 typed in metres gives 3 m.
TypeOrValue to_type_or_value(TypedExpression const& typed) {
  auto const* constant = ::kel::core::skip_tags(typed.expr()).getIf<lang::core::Constant>();
  if (!constant) return typed.type();
  return core::Value(*constant, typed.type().unit());
}

core::Type type(TypeOrValue const& typeOrValue) {
  return typeOrValue.visit([](core::Type const& known) { return known; },
                           [](core::Value const& value) { return value.type(); });
}

std::u16string to_user_string(TypeOrValue const& typeOrValue) {
  return typeOrValue.visit([](auto const& content) { return core::to_user_string(content); });
}

}  // namespace data2::kel
