// The expressions without parts: time, the last index, literals and values already computed.
#pragma once

#include "platform/data2/value.hpp"
#include "platform/frontend/expr_handle.hpp"

namespace korvane::compiler::core {

class Time : public Located {
 public:
  explicit Time(brf::Range const& range = {}) : Located(range) {}

  static auto fields(auto&) { return std::tie(); }
};

/// "end" in a subscript.
class EndIndex : public Located {
 public:
  explicit EndIndex(brf::Range const& range = {}) : Located(range) {}

  static auto fields(auto&) { return std::tie(); }
};

/// Writes a number as it was written.
struct SimpleOutputter {
  static std::u16string text(brf::NumberString const& number);
};

/// Writes a text between single quotes, with the quotes inside it doubled.
struct CharacterVectorOutputter {
  static std::u16string text(std::u16string_view characters);
};

template <class Value, class Outputter>
class Literal : public Located {
 public:
  explicit Literal(Value value, brf::Range const& range = {}) : Located(range), value_(std::move(value)) {}

  Value const& value() const { return value_; }
  std::u16string sourceText() const { return Outputter::text(value_); }

  static auto fields(auto& self) { return std::tie(self.value_); }

 private:
  Value value_;
};

class ConcreteValueExpr : public Located {
 public:
  explicit ConcreteValueExpr(data2::core::Value value, brf::Range const& range = {})
      : Located(range), value_(std::move(value)) {}

  data2::core::Value const& value() const { return value_; }

  static auto fields(auto& self) { return std::tie(self.value_); }

 private:
  data2::core::Value value_;
};

}  // namespace korvane::compiler::core
