// Fingerprints as text.
#pragma once

#include <gtest/gtest.h>

#include "platform/brf/protocol.hpp"

namespace test {

/// The bytes in hexadecimal, with "|" after each piece.
template <class T>
std::string fingerprint(T const& value) {
  std::string text;
  brf::Sink sink = [&](char const* bytes, std::size_t count) {
    EXPECT_NE(bytes, nullptr);
    for (unsigned char const byte : std::string_view(bytes, count)) {
      text += {"0123456789abcdef"[byte / 16], "0123456789abcdef"[byte % 16]};
    }
    text += '|';
  };
  brf::incorporate_data(sink, value);
  return text;
}

}  // namespace test
