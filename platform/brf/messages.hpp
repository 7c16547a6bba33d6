// The messages of the foundation.
#pragma once

#include "platform/brf/exception.hpp"

namespace brf::msg {

// BRF_MESSAGE looks this name up unqualified, so it must stand before the messages; InvalidUtf8,
// for one, gets the identifier "brennic:brf:InvalidUtf8".
inline constexpr std::string_view catalog = "brennic:brf";

// clang-format off
BRF_MESSAGE(IdPathTooShort, (long, long), "The number of identifiers in a path must be at least {0}, but it is {1}.");
BRF_MESSAGE(InvalidIdentifier, (std::string), "'{0}' is not a valid identifier.");
BRF_MESSAGE(InvalidMessageIdentifier, (std::string), "'{0}' is not a valid message identifier.");
BRF_MESSAGE(InvalidNumberText, (std::string), "'{0}' is not the text of a number.");
// An empty list makes the signature void(), so hole_count is 0 and a sentence with a hole would
// not compile.
BRF_MESSAGE(InvalidUtf8, (), "The text is not valid UTF-8.");
BRF_MESSAGE(InvalidUtf16, (), "The text is not valid UTF-16.");
BRF_MESSAGE(NestingTooDeep, (), "The input is nested too deeply.");
// clang-format on

}  // namespace brf::msg
