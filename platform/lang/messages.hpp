// The messages of the base language.
#pragma once

#include "platform/brf/exception.hpp"

namespace lang::core::msg {

// The entries below number their arguments from 0 in the order of the type list, which is also the
// order in which they are passed.
inline constexpr std::string_view catalog = "brennic:lang";

// clang-format off
BRF_MESSAGE(ArrayTooLarge, (std::u16string), "An array of size {0} has too many elements.");
// The size is argument 0 and the count argument 1, although the text names the count first.
BRF_MESSAGE(ElementCountMismatch, (std::u16string, long), "The number of elements, {1}, does not fit an array of size {0}.");
BRF_MESSAGE(IntegerOverflow, (std::string, std::u16string), "The value {0} is outside the range of the data type {1}.");
// Two operands of one element each are computed element by element and never get to matrix::power,
// so 2 ^ 0.5 is allowed while [1, 2; 3, 4] ^ 0.5 raises this.
BRF_MESSAGE(InvalidMatrixExponent, (std::string), "The exponent of a matrix power must be one number, and a whole one unless the base is a scalar, but it is {0}.");
BRF_MESSAGE(MatrixSizeMismatch, (std::u16string, std::u16string), "Arrays of the sizes {0} and {1} have no matrix product.");
BRF_MESSAGE(NanAsLogical, (), "NaN cannot be used as a logical value.");
BRF_MESSAGE(NonSquareMatrix, (std::u16string), "A square matrix is needed, but this array has the size {0}.");
BRF_MESSAGE(NotAnInteger, (std::string, std::u16string), "The value {0} is not a whole number, which the data type {1} requires.");
BRF_MESSAGE(OperandSizeMismatch, (std::string, std::u16string, std::u16string), "The operands of '{0}' have the sizes {1} and {2}. They must have the same size, or one must be a scalar.");
// Stands for a scalar 0, a pivot of exactly 0, and a determinant that rounding errors alone could
// account for.
BRF_MESSAGE(SingularMatrix, (), "The matrix is singular to working precision, so it has no inverse.");
BRF_MESSAGE(UnexpectedTuple, (), "A number or an array is needed, but this is a tuple.");
// clang-format on

}  // namespace lang::core::msg
