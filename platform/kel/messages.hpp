// The messages of the math kernel.
#pragma once

#include "platform/brf/exception.hpp"

namespace kel::core::msg {

inline constexpr std::string_view catalog = "brennic:kel";

// clang-format off
BRF_MESSAGE(ArgumentCountMismatch, (long, long), "The number of parameters of the function is {0}, but that of the arguments of its call is {1}.");
// Both arguments are strings, so their types do not reveal a swapped pair: the size of the
// condition comes first.
BRF_MESSAGE(ChoiceSizeMismatch, (std::u16string, std::u16string), "A condition of size {0} cannot choose from an array of size {1}.");
BRF_MESSAGE(ConcatenationSizeMismatch, (std::u16string, std::u16string, long), "Arrays of the sizes {0} and {1} cannot be concatenated along dimension {2}.");
BRF_MESSAGE(EmptyExtremum, (std::u16string), "An array of size {0} has no greatest or least element.");
BRF_MESSAGE(FractionalSubscript, (std::string), "The subscript {0} is not a whole number.");
BRF_MESSAGE(InvalidRange, (std::string, std::string, std::string), "The range from {0} in steps of {1} to {2} does not end.");
// Raised by evaluate with the name of the first dynamic node that had no value. For a derivative
// the text begins with 'der'; tryEvaluate gives none instead.
BRF_MESSAGE(NoConstantValue, (std::string), "'{0}' has no value before the simulation runs.");
BRF_MESSAGE(NoSuchDimension, (long, long), "An array cannot extend along dimension {0}, since the number of its dimensions is {1}.");
BRF_MESSAGE(NoSuchResult, (long, long), "Result {0} is needed, but the number of results is {1}.");
BRF_MESSAGE(NotOneElement, (std::u16string), "A single value is needed, but this array has the size {0}.");
BRF_MESSAGE(NotATuple, (std::u16string), "A list of results is needed, but this is an array of size {0}.");
BRF_MESSAGE(ReshapeSizeMismatch, (std::u16string, std::u16string), "An array of size {0} cannot be given the size {1}.");
// Positions count from 1, so subscript 0 is outside, and with 3 positions the last valid subscript
// is 3.
BRF_MESSAGE(SubscriptOutOfRange, (std::string, long), "The subscript {0} is outside the range from 1 to the number of positions it selects from, which is {1}.");
// Raised when the function callback gives none for a call by path. The default callback does so
// for every path, so such calls need a callback of their own.
BRF_MESSAGE(UnknownFunction, (std::string), "The function '{0}' cannot be evaluated before the simulation runs.");
// clang-format on

}  // namespace kel::core::msg
