// Expressions that know their data type, size and unit.
#pragma once

#include <boost/function.hpp>

#include "platform/data2/value.hpp"
#include "platform/kel/expression.hpp"

namespace data2::kel {

BRF_USING_VALUE_PROTOCOL;

/// The expression evaluates to an array of the type's size and data type, with numbers in the type's unit.
/// The annotation operations do not look inside: they neither ignore nor strip its tags.
class TypedExpression {
 public:
  TypedExpression(core::Type const& type, ::kel::core::Expression expr)
      : type_(type), expr_(std::move(expr)) {}

  /// A bare constant.
  explicit TypedExpression(core::Value const& value);

  core::Type const& type() const { return type_; }
  ::kel::core::Expression const& expr() const { return expr_; }

  /// Puts in its place an expression of the same type.
  void expr(::kel::core::Expression replacement) { expr_ = std::move(replacement); }

  static auto fields(auto& self) { return std::tie(self.type_, self.expr_); }
  bool equalsIgnoringAnnotation(TypedExpression const& other) const { return brf::equal(*this, other); }
  void stripAnnotation() {}

 private:
  core::Type type_;
  ::kel::core::Expression expr_;
};

using TypedExpressions = lang::core::tmpl::Expressions<TypedExpression>;
using TypedExpressions1 = lang::core::tmpl::Expressions1<TypedExpression>;

/// A client's rewriting of built expressions. An empty one is the identity.
using Transform = boost::function<::kel::core::Expression(::kel::core::Expression const&)>;

/// Writes "v1 - v2 : {double, 'V'}".
std::ostream& operator<<(std::ostream& stream, TypedExpression const& typed);

/// What a message can say about an expression.
class TypeOrValue : public brf::TaggedUnion<core::Type, core::Value> {
 public:
  using TaggedUnion::TaggedUnion;
};

/// The value of a constant, tagged or not; the type of anything else.
TypeOrValue to_type_or_value(TypedExpression const& typed);

core::Type type(TypeOrValue const& typeOrValue);
std::u16string to_user_string(TypeOrValue const& typeOrValue);

}  // namespace data2::kel
