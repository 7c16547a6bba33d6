// Failures as one line of text, so that a table of cases can state them exactly.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace test {

/// What `action` raises, or "nothing".
///
///     UnknownUnit(furlong)                                 a message: its key and its holes
///     InvalidEquation @1:5 @3:1                            with two frames, as line:column
///     DefaultID "too hot" @4:0 in heater                   a preformatted text, and an object
///     InvalidPredicate(T) @1:4 <- IdentifierType(x, T)     a cause
///     std::out_of_range: stoul                             any other exception: its type and text
std::string raised(std::function<void()> const& action);

/// As `raised`, but a message shows its sentence in place of its holes, as a preformatted text does; its
/// causes stay as they were.
///
///     WrongNumberOfInputs "The number of inputs of the function 'f' is 1, but ..." @1:5
std::string said(std::function<void()> const& action);

/// As `raised`; but where `expected` has the form of `said`, a key and a quoted text, as `said`, and so is
/// what `raised` shows within `action`: so that a row of a table can read the sentence of its message.
std::string raised_like(std::string_view expected, std::function<void()> const& action);

/// The key of the message that `action` raises; otherwise as `raised`.
std::string raised_key(std::function<void()> const& action);

}  // namespace test
