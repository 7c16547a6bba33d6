#include "platform/lang/matrix.hpp"

#include <optional>

// Evaluation may get here with little more stack than check_stack_headroom keeps free.
#define EIGEN_STACK_ALLOCATION_LIMIT 4096
#include <Eigen/LU>

#include "platform/brf/streamed.hpp"
#include "platform/lang/messages.hpp"

namespace lang::core::matrix {
namespace {

using Matrix = Eigen::MatrixXd;

/// Elimination works in the wider type, so that [1, 2; 3, 4] has the inverse that one finds by hand.
using WideMatrix = Eigen::Matrix<Exact, Eigen::Dynamic, Eigen::Dynamic>;
using Decomposition = Eigen::PartialPivLU<WideMatrix>;

Matrix to_matrix(Elements const& elements) {
  Matrix matrix(elements.size()[0], elements.size()[1]);
  for (Eigen::Index i = 0; i < matrix.size(); ++i) matrix(i) = elements.at<double>(i);
  return matrix;
}

Matrix to_square_matrix(Elements const& elements) {
  ArraySize const size = elements.size();
  if (!size.isMatrix() || size[0] != size[1]) throw brf::error<msg::NonSquareMatrix>(to_user_string(size));
  return to_matrix(elements);
}

Constant to_constant(Matrix const& matrix) {
  return Array<double>(ArraySize(matrix.rows(), matrix.cols()),
                       {matrix.data(), matrix.data() + matrix.size()});
}

/// Powers of two, which round nothing, that make the rows equally large for the choice of pivots.
Eigen::DiagonalMatrix<Exact, Eigen::Dynamic> row_scales(Matrix const& matrix) {
  Eigen::DiagonalMatrix<Exact, Eigen::Dynamic> scales(matrix.rows());
  for (Eigen::Index row = 0; row < matrix.rows(); ++row) {
    int exponent = 0;
    std::frexp(matrix.row(row).cwiseAbs().maxCoeff(), &exponent);
    scales.diagonal()[row] = std::ldexp(Exact{1}, -exponent);
  }
  return scales;
}

/// Whether errors of a double's precision in the elimination could account for the whole determinant.
/// Unlike a condition number, this measure does not grow when a row or a column is scaled.
bool is_singular(Decomposition const& lu, WideMatrix const& inverse) {
  WideMatrix const magnitudes = lu.matrixLU().cwiseAbs();
  WideMatrix const lower = magnitudes.triangularView<Eigen::UnitLower>();
  WideMatrix const upper = magnitudes.triangularView<Eigen::Upper>();
  WideMatrix const errors = lu.permutationP().transpose() * (lower * upper);
  Exact const sensitivity = errors.cwiseProduct(inverse.transpose().cwiseAbs()).sum();
  return !(sensitivity * lu.rows() * std::numeric_limits<double>::epsilon() < 1);
}

Matrix inverted(Matrix const& matrix) {
  if (matrix.size() == 0) return matrix;
  if (!matrix.allFinite()) return Matrix::Constant(matrix.rows(), matrix.cols(), std::nan(""));
  auto const scales = row_scales(matrix);
  Decomposition const lu(WideMatrix(scales * matrix.cast<Exact>()));
  if ((lu.matrixLU().diagonal().array() == 0).any()) throw brf::error<msg::SingularMatrix>();
  WideMatrix const inverse = lu.inverse();
  if (is_singular(lu, inverse)) throw brf::error<msg::SingularMatrix>();
  // Adding 0 clears the sign that elimination leaves on zeros.
  return (inverse * scales).cast<double>().array() + 0.0;
}

/// Does not start from the identity, whose zeros would turn an infinite element into NaNs.
Matrix raised(Matrix square, Exact exponent) {
  std::optional<Matrix> result;
  while (exponent > 0) {
    if (std::fmod(exponent, 2) == 1) result = result ? Matrix(*result * square) : square;
    exponent = std::floor(exponent / 2);
    if (exponent > 0) square *= square;
  }
  return result ? *result : Matrix(Matrix::Identity(square.rows(), square.cols()));
}

Exact whole_exponent(Constant const& exponent) {
  if (Elements const elements(exponent); elements.isSingle()) {
    Exact const number = elements.at<Exact>(0);
    if (std::isfinite(number) && number == std::trunc(number)) return number;
  }
  throw brf::error<msg::InvalidMatrixExponent>(brf::streamed(exponent));
}

}  // namespace

Constant product(Elements const& left, Elements const& right) {
  if (!left.size().isMatrix() || !right.size().isMatrix() || left.size()[1] != right.size()[0]) {
    throw brf::error<msg::MatrixSizeMismatch>(to_user_string(left.size()), to_user_string(right.size()));
  }
  ArraySize const size(left.size()[0], right.size()[1]);
  if (left.size().numElements() == 0 || size.numElements() == 0) {
    return make_constant(ArrayType(type::Id::Double, size));
  }
  return to_constant(to_matrix(left) * to_matrix(right));
}

Constant inverse(Elements const& matrix) {
  if (!matrix.isSingle()) return to_constant(inverted(to_square_matrix(matrix)));
  double const number = matrix.at<double>(0);
  if (number == 0) throw brf::error<msg::SingularMatrix>();
  return generate(type::Id::Double, matrix.shape(), [&](std::size_t) { return 1 / number; });
}

Constant power(Elements const& base, Constant const& exponent) {
  Exact const count = whole_exponent(exponent);
  Matrix const matrix = to_square_matrix(base);
  return to_constant(raised(count < 0 ? inverted(matrix) : matrix, std::abs(count)));
}

}  // namespace lang::core::matrix
