// Subscripts, which count from 1.
#pragma once

#include "platform/data2/typed_expression.hpp"

namespace data2::kel {

/// What `end` and a bare colon mean in one subscript.
class ExprEndState {
 public:
  /// Outside any subscript, where `end` and `colon` raise EndOutsideSubscript.
  ExprEndState() = default;

  /// In subscript `position`, counted from 0, of `count` subscripts of an array.
  ExprEndState(lang::core::ArraySize const& size, std::size_t position, std::size_t count);

  /// The last subscript. Like every failure of this layer, one here is left for the caller to locate.
  TypedExpression end(brf::Location const&) const;

  /// The row of all subscripts.
  TypedExpression colon(brf::Location const&) const;

 private:
  std::size_t extent() const;

  std::optional<std::size_t> extent_;
};

struct Indexer {
  /// x(:), the elements as a column.
  TypedExpression operator()(TypedExpression const& array) const;

  /// The last subscript runs through all remaining dimensions, in column-major order. A sole subscript
  /// gives its own shape, except that a vector indexed by a vector keeps its orientation. Raises a message
  /// for a subscript that is logical or has a dimension, and for one that is fractional or out of range:
  /// here if its value is known, otherwise on evaluation.
  TypedExpression operator()(TypedExpression const& array, TypedExpressions1 const& subscripts) const;
};

}  // namespace data2::kel
