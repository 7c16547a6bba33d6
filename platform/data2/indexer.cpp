/*
 * Turns subscripts that count from 1 into index expressions that count from 0. `ExprEndState`
 * supplies the numbers that `end` and a colon stand for, still counted from 1. `Indexer` works out
 * the type of the selection and passes each subscript through `offsets`, which checks and folds
 * known values and leaves a subtraction of 1 for the others. One subscript builds an ArrayIndex
 * over all elements, several build a BlockIndex with one entry for each position.
 */
#include "platform/data2/indexer.hpp"

#include <cmath>
#include <numeric>

#include "platform/data2/messages.hpp"
#include "platform/data2/operands.hpp"
#include "platform/lang/number_text.hpp"

namespace data2::kel {
namespace {

using ::kel::core::Expression;
using lang::core::Array;
using lang::core::ArraySize;
using lang::core::Constant;

// Exactly one of the two dimensions is 1, so a 1 by 1 matrix is no vector.
bool is_vector(ArraySize const& size) { return size.isMatrix() && (size[0] == 1) != (size[1] == 1); }

ArraySize selection_size(ArraySize const& array, TypedExpressions1 const& subscripts) {
  if (subscripts.size() == 1) {
    ArraySize const& shape = subscripts.front().type().size();
    if (!is_vector(array) || !is_vector(shape)) return shape;
    // A 1 by 5 row indexed by a 3 by 1 column gives a 1 by 3 row.
    return array[0] == 1 ? ArraySize(1, shape.numElements()) : ArraySize(shape.numElements(), 1);
  }
  // Each subscript sets its dimension by its number of elements, so x(2, [1 3 5]) is 1 by 3.
  ArraySize::Dimensions dimensions = ArraySize().dimensions();
  for (std::size_t i = 0; i < subscripts.size(); ++i)
    dimensions[i] = subscripts[i].type().size().numElements();
  return ArraySize(dimensions);
}

/// The subscript counted from 0, as an array of the size `shape`. A known one is checked and folded.
Expression offsets(TypedExpression const& subscript, std::size_t extent, ArraySize const& shape) {
  core::Type const& written = subscript.type();
  if (written.dataType() == lang::core::type::Id::Logical || !written.unit().isDimensionless())
    throw brf::error<msg::InvalidSubscriptType>(core::to_user_string(written));

  Expression const plain = Coerce()(written, subscript.expr(), {lang::core::type::Id::Double, shape, {}});
  auto const known = known_value(plain);
  if (!known) return ::kel::core::Op(lang::core::op::Id::Subtract, plain, Constant(1.0));

  auto const offset = [extent](double number) {
    // These tests also stop NaN and infinity. They must precede the cast: from 1 to `extent` the
    // number fits the integer type, and taking 1 off cannot wrap.
    if (std::trunc(number) != number || number < 1 || number > static_cast<long double>(extent))
      throw brf::error<msg::InvalidSubscript>(lang::core::number_text(number), static_cast<long>(extent));
    return static_cast<unsigned long>(number) - 1;
  };
  return Constant(Array<unsigned long>(shape, brf::transformed(numbers_of(*known), offset)));
}

}  // namespace

ExprEndState::ExprEndState(ArraySize const& size, std::size_t position, std::size_t count)
    : extent_(size.extent(position, count)) {}

std::size_t ExprEndState::extent() const {
  if (!extent_) throw brf::error<msg::EndOutsideSubscript>();
  return *extent_;
}

TypedExpression ExprEndState::end(brf::Location const&) const {
  return TypedExpression(core::Value(static_cast<double>(extent())));
}

TypedExpression ExprEndState::colon(brf::Location const&) const {
  brf::SharedVector<double> all(extent(), 0);
  auto const numbers = all.edit();
  // An extent of 3 gives 1, 2, 3, and an extent of 0 leaves the row empty.
  std::iota(numbers.begin(), numbers.end(), 1.0);
  return TypedExpression(core::Value(Array<double>(ArraySize(1, all.size()), all)));
}

TypedExpression Indexer::operator()(TypedExpression const& array) const {
  core::Type const& from = array.type();
  core::Type const column(from.dataType(), ArraySize(from.size().numElements(), 1), from.unit());
  return {column, Coerce()(from, array.expr(), column)};
}

TypedExpression Indexer::operator()(TypedExpression const& array, TypedExpressions1 const& subscripts) const {
  std::size_t const count = subscripts.size();
  // Must come before `selection_size`, which writes one dimension for each of several subscripts.
  if (count > ArraySize::num_dimensions)
    throw brf::error<msg::TooManySubscripts>(long{ArraySize::num_dimensions}, static_cast<long>(count));

  ArraySize const& size = array.type().size();
  core::Type const selection(array.type().dataType(), selection_size(size, subscripts), array.type().unit());
  if (count == 1) {
    return {selection, ::kel::core::ArrayIndex(
                           array.expr(), offsets(subscripts.front(), size.numElements(), selection.size()))};
  }
  ::kel::core::Expressions all;
  for (std::size_t i = 0; i < count; ++i)
    all.push_back(offsets(subscripts[i], size.extent(i, count), subscripts[i].type().size()));
  return {selection, ::kel::core::BlockIndex(array.expr(), all)};
}

}  // namespace data2::kel
