// Typed values, assertions and places in a few characters, for tests that translate nothing.
#pragma once

#include "korvane/translated_expr.hpp"
#include "platform/lang/path.hpp"
#include "support/translation.hpp"

namespace test {

/// A scalar double without unit. It prints as "x : double".
inline TypedExpression var(std::string_view name) {
  return {{lang::core::type::Id::Double, {}, {}}, lang::core::ValuePath(name)};
}

/// The variables of "x y z".
inline Expressions<TypedExpression> vars(std::string_view names) {
  return brf::transformed(brf::split(names, ' '), var);
}

inline TranslatedEqnItems residuals(std::string_view names) { return TypedExpressionList(vars(names)); }

/// The outputs "x ~ z", of which the second is missing.
inline OptionalOutputs host_outputs(std::string_view names) {
  return OptionalOutputs(brf::transformed(brf::split(names, ' '), [](std::string_view name) {
    return name == "~" ? boost::none : boost::make_optional(var(name));
  }));
}

inline FieldValueArray record(std::vector<std::pair<std::string_view, std::string_view>> const& fields) {
  FieldValueArray result;
  for (auto const& [name, value] : fields) result.add(brf::HcId(name), var(value));
  return result;
}

inline kel::core::Assert check(kel::core::Expression const& predicate,
                               lang::core::AssertType type = lang::core::AssertType::Error,
                               std::string_view id = "a:b", std::u16string text = {},
                               kel::core::Flags const& flags = {}) {
  return {predicate, type, brf::MessageId(id), lang::core::QuotedString(std::move(text)), flags};
}

/// An assertion of each variable of "p q".
inline Asserts checks(std::string_view names) {
  return brf::transformed(vars(names), [](TypedExpression const& value) { return check(value.expr()); });
}

inline brf::Location place(std::uint32_t line, std::uint32_t column, std::u16string_view file = u"a.kvn") {
  return {brf::FileName(file), {line, column}};
}

/// The first eight columns of a line.
inline brf::Range on_line(std::uint32_t line, std::u16string_view file = u"a.kvn") {
  return {place(line, 1, file), place(line, 9, file)};
}

}  // namespace test
