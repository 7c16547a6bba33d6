// The messages of the front end.
#pragma once

#include "platform/brf/exception.hpp"

namespace korvane::compiler::core::frontend_msg {

inline constexpr std::string_view catalog = "brennic:frontend";

// clang-format off
BRF_MESSAGE(DuplicateItem, (std::string), "'{0}' is declared twice.");
// The whole text comes from whoever raises it.
BRF_MESSAGE(Hint, (std::u16string), "{0}");
BRF_MESSAGE(InvalidAssertAction, (std::u16string), "The action of an assertion must be 0 (none), 1 (warning) or 2 (error), but it is {0}.");
// The numbers in braces follow the order of the argument types, not that of the sentence: the
// count is argument 1 although it is read first.
BRF_MESSAGE(MemberCountMismatch, (std::u16string, long), "The number of members, {1}, does not fit an array of size {0}.");
// Names the whole path that was asked for, not just the element that failed.
BRF_MESSAGE(NoSuchItem, (std::u16string), "The model has no item '{0}'.");
// The last argument is the list of subscripts, already joined by commas; the parentheses are added
// here.
BRF_MESSAGE(NoSuchMember, (std::string, std::u16string, std::u16string), "'{0}' is of size {1} and has no member ({2}).");
BRF_MESSAGE(PathIndexNotLiteral, (std::u16string), "In '{0}', a subscript that selects a component or a node must be a literal number.");
BRF_MESSAGE(SyntaxError, (std::string, std::u16string), "Expected {0}, but found {1}.");
BRF_MESSAGE(UnknownOperator, (long), "There is no operator with the number {0}.");
// clang-format on

}  // namespace korvane::compiler::core::frontend_msg
