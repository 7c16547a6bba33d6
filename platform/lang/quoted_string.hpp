// Free text inside expressions: the messages of assertions, and notes.
#pragma once

#include <string>

#include "platform/lang/type.hpp"

namespace lang::core {

/// As a value it is its text.
template <class String>
class BasicQuotedString {
 public:
  BasicQuotedString() = default;
  explicit BasicQuotedString(String text) : text_(std::move(text)) {}

  String const& string() const { return text_; }

  static auto fields(auto& self) { return std::tie(self.text_); }
  std::uint64_t hash() const { return brf::hash_value(text_); }

 private:
  String text_;
};

using QuotedString = BasicQuotedString<std::u16string>;

enum class AssertType : std::int32_t { Error = 0, Warning = 1 };

}  // namespace lang::core
