// Text: conversion between UTF-8 and UTF-16, splitting and joining.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qx::i18n {

/// Raises InvalidUtf8.
std::u16string to_ustring(std::string_view utf8);

/// Raises InvalidUtf16.
std::string to_string(std::u16string_view utf16);

}  // namespace qx::i18n

namespace brf {

/// For text that reports a failure and must not cause another: what cannot be converted is left out.
std::u16string to_ustring_lossy(std::string_view utf8);
std::string to_string_lossy(std::u16string_view utf16);

/// The pieces between separators, empty ones included; none for the empty text.
std::vector<std::string_view> split(std::string_view text, char separator);

/// The texts that `text` gives for the elements of `range`, with `separator` between them.
template <class Range, class Char, class Text = std::identity>
std::basic_string<Char> join(Range const& range, Char const* separator, Text text = {}) {
  std::basic_string<Char> joined;
  bool first = true;
  for (auto const& element : range) {
    if (!std::exchange(first, false)) joined += separator;
    joined += std::invoke(text, element);
  }
  return joined;
}

}  // namespace brf
