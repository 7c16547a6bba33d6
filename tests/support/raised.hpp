// Failures as one line of text, so that a table of cases can state them exactly.
#pragma once

#include <functional>
#include <string>

namespace test {

/// What `action` raises, or "nothing".
///
///     UnknownUnit(furlong)                                 a message: its key and its holes
///     InvalidEquation @1:5 @3:1                            with two frames, as line:column
///     DefaultID "too hot" @4:0 in heater                   a preformatted text, and an object
///     InvalidPredicate(T) @1:4 <- IdentifierType(x, T)     a cause
///     std::out_of_range: stoul                             any other exception: its type and text
std::string raised(std::function<void()> const& action);

/// The key of the message that `action` raises; otherwise as `raised`.
std::string raised_key(std::function<void()> const& action);

}  // namespace test
