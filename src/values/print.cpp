// The printed forms of the result types.
#include <ostream>

#include "korvane/evaluated_expr.hpp"
#include "korvane/translated_expr.hpp"
#include "platform/kel/output.hpp"

namespace korvane::compiler::core {
namespace {

void print_element(std::ostream& stream, TypedExpression const& value) { stream << value; }

// A missing output prints as nothing, but print_list still writes its separator, so the gap stays
// visible: x, missing, y gives "x, , y".
void print_element(std::ostream& stream, boost::optional<TypedExpression> const& value) {
  if (value) stream << *value;
}

// Serves both records of expressions and records of evaluated values, since only the second type
// of the pair differs.
template <class Value>
void print_element(std::ostream& stream, std::pair<brf::HcId, Value> const& field) {
  stream << field.first << '=' << field.second;
}

template <class Range>
std::ostream& print_list(std::ostream& stream, Range const& elements, char const* separator) {
  char const* before = "";
  // The exchange yields "" for the first element and the separator from then on, so none is left
  // over at the end. It is written before print_element runs, because it belongs to the argument.
  for (auto const& element : elements) print_element(stream << std::exchange(before, separator), element);
  return stream;
}

// No assertions give "{}" on one line. Otherwise each stands on its own line at indent 1, and the
// closing brace returns to indent 0.
void print_asserts(std::ostream& stream, Asserts const& asserts) {
  stream << kel::core::Indent(0) << '{';
  if (!asserts.empty()) {
    stream << '\n';
    for (auto const& assertion : asserts) {
      kel::core::output(stream, assertion, 1);
      stream << '\n';
    }
    stream << kel::core::Indent(0);
  }
  stream << '}';
}

}  // namespace

std::ostream& operator<<(std::ostream& stream, TypedExpressionList const& list) {
  return print_list(stream << '{', list.exprs(), "; ") << '}';
}

std::ostream& operator<<(std::ostream& stream, FieldValueArray const& record) {
  return print_list(stream << '{', record.map(), ", ") << '}';
}

std::ostream& operator<<(std::ostream& stream, TranslatedEqnItems const& items) {
  items.visit([&](TypedExpressionList const& list) { stream << list; },
              [&](Asserts const& asserts) { print_asserts(stream, asserts); });
  return stream;
}

// The outputs of a call print without braces, which tells them from the other forms: outputs "a,
// b", a list "{a; b}", a record "{x=a, y=b}".
std::ostream& operator<<(std::ostream& stream, TranslatedExpr const& value) {
  value.visit([&](TranslatedEqnItems const& items) { stream << items; },
              [&](FieldValueArray const& record) { stream << record; },
              [&](Outputs const& outputs) { print_list(stream, outputs, ", "); },
              [&](OptionalOutputs const& outputs) { print_list(stream, outputs, ", "); });
  return stream;
}

std::ostream& operator<<(std::ostream& stream, NullValue const&) { return stream << "null"; }

std::ostream& operator<<(std::ostream& stream, EvaluatedExpr const& value) {
  value.visit([&](data2::core::Value const& single) { stream << single; },
              [&](NamedValues const& record) { print_list(stream << '{', record, ", ") << '}'; },
              [&](NullValue const& null) { stream << null; });
  return stream;
}

}  // namespace korvane::compiler::core
