// The operators that take a matrix as a whole. They compute in double.
#pragma once

#include "platform/lang/elements.hpp"

namespace lang::core::matrix {

/// Raises MatrixSizeMismatch unless both are matrices, and `left` has a column for each row of `right`.
Constant product(Elements const& left, Elements const& right);

/// Raises NonSquareMatrix or SingularMatrix. A matrix with an element that is not finite gives NaNs.
Constant inverse(Elements const& matrix);

/// Raises InvalidMatrixExponent unless the exponent is one whole number, and what `inverse` raises.
Constant power(Elements const& base, Constant const& exponent);

}  // namespace lang::core::matrix
