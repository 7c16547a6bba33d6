// The messages of the typed layer.
#pragma once

#include "platform/brf/exception.hpp"

namespace data2::msg {

inline constexpr std::string_view catalog = "brennic:data2";

// clang-format off
BRF_MESSAGE(UnknownOperator, (long), "There is no operator with the number {0}.");
BRF_MESSAGE(UnknownFunction, (std::string), "There is no function '{0}'.");
// The second hole lists the function's signatures and the third describes the call, as in "'f'
// takes 1 argument or 2 arguments, but was given 3 arguments."
BRF_MESSAGE(WrongArguments, (std::string, std::string, std::string), "'{0}' takes {1}, but was given {2}.");

// The holes of these are the operator or function, and its arguments.
BRF_MESSAGE(NoMatchingOverload, (std::string, std::u16string), "'{0}' cannot be applied to {1}.");
// From here to InvalidExponent each message answers one Mismatch, chosen by `explain` in
// function.cpp. The second hole reads like "double and order = int".
BRF_MESSAGE(IncommensurateUnits, (std::string, std::u16string), "'{0}' needs units of the same dimension, but was given {1}.");
BRF_MESSAGE(IncompatibleSizes, (std::string, std::u16string), "'{0}' needs sizes that fit together, but was given {1}.");
BRF_MESSAGE(AffineOperand, (std::string, std::u16string), "'{0}' cannot be applied to a unit with an offset, such as degC, but was given {1}.");
BRF_MESSAGE(DimensionlessRequired, (std::string, std::u16string), "'{0}' needs values without dimension, but was given {1}.");
// Among the causes are an array beside && or ||, as the divisor of / and as the exponent of ^.
BRF_MESSAGE(ScalarRequired, (std::string, std::u16string), "'{0}' was given an array where it needs a scalar: {1}.");
BRF_MESSAGE(SquareMatrixRequired, (std::string, std::u16string), "'{0}' needs a square matrix, but was given {1}.");
BRF_MESSAGE(ConstantRequired, (std::string, std::u16string), "An argument of '{0}' must be a constant, but it was given {1}.");
// Covers two refusals of `power` in rules.cpp: an exponent with a dimension, and a base with a
// dimension whose exponent is unknown or not uniform.
BRF_MESSAGE(InvalidExponent, (std::string, std::u16string), "The exponent of '{0}' must have no dimension, and must be one finite constant where the base has a dimension, but it was given {1}.");

BRF_MESSAGE(CannotCoerce, (std::u16string, std::u16string), "{0} cannot be converted to {1}.");
BRF_MESSAGE(CannotBindUnit, (std::u16string, std::string), "{0} cannot be given the unit '{1}': it already has a unit. To convert it, take its number with value(x, 'unit') first.");
BRF_MESSAGE(CannotExtractValue, (std::u16string, std::string), "{0} has no value in the unit '{1}', which is of another dimension.");
BRF_MESSAGE(ConcatenationUnits, (std::string, std::string), "The elements of a matrix need units of the same dimension, but have '{0}' and '{1}'.");
BRF_MESSAGE(ConcatenationSizes, (std::u16string, std::u16string), "Parts of the sizes {0} and {1} do not fit together in a matrix.");
// Has no holes, since an ExprEndState without an extent knows nothing of an array.
BRF_MESSAGE(EndOutsideSubscript, (), "'end' and ':' can be used only in a subscript.");
BRF_MESSAGE(TooManySubscripts, (long, long), "An array takes at most {0} subscripts, but was given {1}.");
// A logical subscript gets this message too, even without a dimension.
BRF_MESSAGE(InvalidSubscriptType, (std::u16string), "A subscript must be a number without dimension, but is {0}.");
// The subscript is passed as text because it may be fractional. For a 2 by 3 array the limit is 6
// for a sole subscript, but 2 for the first of two.
BRF_MESSAGE(InvalidSubscript, (std::string, long), "The subscript {0} is not a whole number from 1 to the number of positions it selects from, which is {1}.");
// clang-format on

}  // namespace data2::msg
