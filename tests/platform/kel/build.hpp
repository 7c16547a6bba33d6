// Short ways to write expressions in tests.
#pragma once

#include <sstream>

#include "platform/kel/assert.hpp"

namespace kel::core::shorthand {

using OpId = lang::core::op::Id;
using DataType = lang::core::type::Id;
using lang::core::ArraySize;
using lang::core::AssertType;

// The C++ type of the argument is passed on to the constant, so `num(1)`, `num(1.0)` and
// `num(1ul)` start from different types.
inline Expression num(auto scalar) { return Constant(scalar); }
inline Expression var(std::string_view name) { return ValuePath(name); }

/// The elements are given column by column.
template <class T = double>
Expression array(ArraySize const& size, Vector<std::type_identity_t<T>> elements) {
  return Constant(lang::core::Array<T>(size, std::move(elements)));
}

// These operators compute nothing; they build a node that a test can then evaluate or print.
inline Expression operator+(Expression a, Expression b) { return Op(OpId::Add, std::move(a), std::move(b)); }
inline Expression operator-(Expression a, Expression b) {
  return Op(OpId::Subtract, std::move(a), std::move(b));
}
inline Expression operator*(Expression a, Expression b) {
  return Op(OpId::Multiply, std::move(a), std::move(b));
}
inline Expression operator/(Expression a, Expression b) {
  return Op(OpId::Divide, std::move(a), std::move(b));
}
inline Expression operator-(Expression a) { return Op(OpId::Negate, std::move(a)); }

// The range begins at column 3, so an error placed by `line(4)` ends in "@4:3".
inline Origin line(std::uint32_t number) { return {0, 1, 2, {{number, 3}, {number, 9}}}; }
inline Expression at(std::uint32_t number, Expression in) { return Tag(std::move(in), line(number)); }

// The inner origin comes first, and the frames of an error are listed in the same order.
inline Expression at(std::uint32_t inner, std::uint32_t outer, Expression in) {
  return Tag(std::move(in), Origins({line(inner), line(outer)}));
}

// The id is the same for all, which is why a failure reads "Failed" in the tests. An empty text is
// replaced by "Assertion failed." when the error is raised.
inline Assert must(Expression predicate, std::u16string text = {}, AssertType type = AssertType::Error) {
  return {std::move(predicate),
          type,
          brf::MessageId("test:Failed"),
          lang::core::QuotedString(std::move(text)),
          {}};
}

// Inserting into a temporary stream gives back that stream with its own type, so `str` can be
// called on the result.
std::string text(auto const& value) { return (std::ostringstream() << value).str(); }

// Collects the bytes that a hash would be fed, in their order, so that two values can be compared
// by what they contribute without the chance of a collision.
std::string fingerprint(auto const& value) {
  std::string bytes;
  brf::Sink sink = [&](char const* data, std::size_t size) { bytes.append(data, size); };
  incorporate_data(sink, value);
  return bytes;
}

}  // namespace kel::core::shorthand
