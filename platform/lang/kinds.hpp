// The kinds of node that compute a constant from the constants of their operands, for any type of
// expression `E`.
//
// Where an array is wanted, a scalar counts as a 1-by-1 array. Subscripts count from 0 and may have any
// data type; one that is fractional or out of range raises a message when it is evaluated.
#pragma once

#include "platform/lang/op.hpp"
#include "platform/lang/operands.hpp"

namespace lang::core::tmpl {

/// Colon(first, step, last): the row of doubles first, first + step, ... that do not pass last.
template <class E>
struct Colon : FixedKind<E, 3> {
  using FixedKind<E, 3>::FixedKind;
};

/// The identity matrix of doubles with `order` rows.
template <class E>
class Eye : public FixedKind<E, 0> {
 public:
  explicit Eye(std::size_t order) : order_(order) {}

  std::size_t order() const { return order_; }
  auto attributes() const { return std::tie(order_); }

 private:
  std::size_t order_;
};

/// One operand and an array size.
template <class E>
class SizedKind : public FixedKind<E, 1> {
 public:
  SizedKind(E in, ArraySize const& size) : FixedKind<E, 1>(std::move(in)), size_(size) {}

  ArraySize const& size() const { return size_; }
  auto attributes() const { return std::tie(size_); }

 private:
  ArraySize size_;
};

/// UniformArray(x, size): an array of that size, filled with the one element of x.
template <class E>
struct UniformArray : SizedKind<E> {
  using SizedKind<E>::SizedKind;
};

/// Reshape(x, size): the elements of x, in their order, as an array of that size.
template <class E>
struct Reshape : SizedKind<E> {
  using SizedKind<E>::SizedKind;
};

/// Repmat(x, counts): the array x, repeated counts[d] times along each dimension d.
template <class E>
struct Repmat : SizedKind<E> {
  using SizedKind<E>::SizedKind;
};

/// `lang::core::apply` of an operator to the operands, all of which are evaluated.
///
/// With `Accumulates`, an operator that has an accumulated form takes any number of operands. Without, the
/// count is always the arity, and `E` may be incomplete where the class is instantiated. The constructors
/// raise InvalidOpArity, and InvalidExpressions1 for no operands.
template <class E, bool Accumulates>
class Op : public NodeKind<E, std::conditional_t<Accumulates, OperandList<E>, Expressions<E>>> {
 public:
  Op(op::Id id, E a) : Op::NodeKind(std::in_place, std::move(a)), id_(id) { check(1); }
  Op(op::Id id, E a, E b) : Op::NodeKind(std::in_place, std::move(a), std::move(b)), id_(id) { check(2); }
  Op(op::Id id, Expressions<E> operands) : Op::NodeKind(std::in_place, std::move(operands)), id_(id) {
    check(this->operands().size());
  }

  op::Id id() const { return id_; }
  auto attributes() const { return std::tie(id_); }

 private:
  void check(std::size_t count) const {
    check_arity(id_, count);
    if (!Accumulates && count != op::arity(id_)) throw InvalidOpArity(id_, count);
  }

  op::Id id_;
};

/// One operand and an identifier that says what becomes of it.
template <class E, class Id>
class SelectedKind : public FixedKind<E, 1> {
 public:
  SelectedKind(E in, Id id) : FixedKind<E, 1>(std::move(in)), id_(id) {}

  Id id() const { return id_; }
  auto attributes() const { return std::tie(id_); }

 private:
  Id id_;
};

/// Accum(x, id): the scalar into which the operator folds the elements of x. Max and Min need an element.
template <class E>
struct Accum : SelectedKind<E, accum::Id> {
  using SelectedKind<E, accum::Id>::SelectedKind;
};

enum class Extremum : std::int32_t { Max, Min };

/// Extrema(x, which): the subscript of the first greatest or least element of x, as a scalar unsigned long.
template <class E>
struct Extrema : SelectedKind<E, Extremum> {
  using SelectedKind<E, Extremum>::SelectedKind;
};

/// Conversion(x, dataType): `lang::core::convert`, so a scalar stays a scalar and an array an array.
template <class E>
struct Conversion : SelectedKind<E, type::Id> {
  using SelectedKind<E, type::Id>::SelectedKind;
};

/// Extract(x, k): element k, counted from 0, of the tuple x.
template <class E>
struct Extract : SelectedKind<E, std::size_t> {
  using SelectedKind<E, std::size_t>::SelectedKind;
};

/// Conditional(c, a, b): a as it is when c holds, otherwise b; the other is not evaluated. The condition
/// has one element, of any data type, which is converted to logical.
template <class E>
struct Conditional : FixedKind<E, 3> {
  using FixedKind<E, 3>::FixedKind;
};

/// ArrayConditional(c, a, b): an array with the elements of a where c holds and those of b elsewhere, in
/// double when their data types differ. Each of a and b has the size of c, or one element.
template <class E>
struct ArrayConditional : FixedKind<E, 3> {
  using FixedKind<E, 3>::FixedKind;
};

/// An array and its subscripts, one for each dimension. The last runs through all the dimensions that are
/// left, so a single one counts in column-major order; subscripts past the fifth must be 0.
template <class E>
class SubscriptedKind : public VariadicKind<E> {
 public:
  SubscriptedKind(E in, E subscript) : VariadicKind<E>(std::in_place, std::move(in), std::move(subscript)) {}

  /// Raises InvalidExpressions1 for no subscripts.
  SubscriptedKind(E in, Expressions<E> const& subscripts)
      : VariadicKind<E>(std::in_place, std::move(in), Expressions1<E>(subscripts)) {}

  E const& in() const { return this->operands()[0]; }
  std::span<E const> subscripts() const { return this->operands().subspan(1); }
};

/// BlockIndex(x, {rows, columns, ...}): the array of the elements of x at every combination of the
/// subscripts. Dimension d of the result is the element count of subscript d, whatever its shape.
template <class E>
struct BlockIndex : SubscriptedKind<E> {
  using SubscriptedKind<E>::SubscriptedKind;
};

/// ScalarIndex(x, i), ScalarIndex(x, {i, j, ...}): one element of x, as a scalar. Each subscript has one
/// element.
template <class E>
struct ScalarIndex : SubscriptedKind<E> {
  using SubscriptedKind<E>::SubscriptedKind;
};

/// ArrayIndex(x, i): the array, shaped like i, of the elements of x that i numbers in column-major order.
template <class E>
struct ArrayIndex : FixedKind<E, 2> {
  using FixedKind<E, 2>::FixedKind;
};

/// The array of the operands one after the other along a dimension: 0 stacks rows, 1 puts side by side.
/// Operands of size 0-by-0 are skipped; the others agree in every other dimension. The result is in double
/// when their data types differ. With nothing left it is the first operand, or failing that [].
template <class E>
class Concatenate : public VariadicKind<E> {
 public:
  Concatenate(std::size_t dimension, Expressions<E> operands)
      : VariadicKind<E>(std::in_place, std::move(operands)), dimension_(dimension) {}

  std::size_t dimension() const { return dimension_; }
  auto attributes() const { return std::tie(dimension_); }

 private:
  std::size_t dimension_;
};

/// The tuple of the operands.
template <class E>
struct Join : VariadicKind<E> {
  explicit Join(Expressions<E> operands) : VariadicKind<E>(std::in_place, std::move(operands)) {}
};

/// What `callee` gives for the operands, which are its arguments.
template <class E, class Callee>
class Call : public VariadicKind<E> {
 public:
  Call(Callee callee, Expressions<E> arguments)
      : VariadicKind<E>(std::in_place, std::move(arguments)), callee_(std::move(callee)) {}

  Callee const& callee() const { return callee_; }
  auto attributes() const { return std::tie(callee_); }

 private:
  Callee callee_;
};

/// ToArray(x): a scalar as a 1-by-1 array; anything else as it is.
template <class E>
struct ToArray : FixedKind<E, 1> {
  using FixedKind<E, 1>::FixedKind;
};

}  // namespace lang::core::tmpl
