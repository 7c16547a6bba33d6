// The message with which an assertion fails.
#pragma once

#include "korvane/assert_services.hpp"

namespace korvane::compiler::core {

/// How a message shows an argument that is a plain path of identifiers.
enum class VariableStringMode : std::int32_t { Path = 0, Description = 1 };

/// An identifier and a text.
using AssertMessage = std::pair<brf::MessageId, std::u16string>;

/// The assertion's own message; without one, that of the first friendly record that matches, or else
/// "korvane:assert:DefaultID" with an empty text. The catalogue's failures become InvalidMessageID,
/// MessageNotFound, MessageCatalogLoadFailed and IncorrectHoleCount, at the assertion.
KORVANE_API AssertMessage resolve_assert_message(EqnAssertion const& assertion,
                                                 AssertLocalServices const& services,
                                                 VariableStringMode mode);

}  // namespace korvane::compiler::core
