// The names of the kinds of Expression, and the kinds that have a value only in a running simulation.
#pragma once

#include "platform/brf/identifier.hpp"
#include "platform/kel/function.hpp"
#include "platform/lang/kinds.hpp"

namespace kel::core {

class Expression;
class Assertion;
class Tag;

using lang::core::Constant;
using lang::core::ValuePath;

// platform/lang/kinds.hpp says what these mean.
using Colon = lang::core::tmpl::Colon<Expression>;
using Eye = lang::core::tmpl::Eye<Expression>;
using UniformArray = lang::core::tmpl::UniformArray<Expression>;
using Op = lang::core::tmpl::Op<Expression, true>;
using Accum = lang::core::tmpl::Accum<Expression>;
using Extrema = lang::core::tmpl::Extrema<Expression>;
using Conditional = lang::core::tmpl::Conditional<Expression>;
using ArrayConditional = lang::core::tmpl::ArrayConditional<Expression>;
using BlockIndex = lang::core::tmpl::BlockIndex<Expression>;
using ArrayIndex = lang::core::tmpl::ArrayIndex<Expression>;
using ScalarIndex = lang::core::tmpl::ScalarIndex<Expression>;
using Extract = lang::core::tmpl::Extract<Expression>;
using Concatenate = lang::core::tmpl::Concatenate<Expression>;
using Join = lang::core::tmpl::Join<Expression>;
using FunctionCall = lang::core::tmpl::Call<Expression, Function>;
using Reshape = lang::core::tmpl::Reshape<Expression>;
using Repmat = lang::core::tmpl::Repmat<Expression>;
using Conversion = lang::core::tmpl::Conversion<Expression>;
using ToArray = lang::core::tmpl::ToArray<Expression>;
using PathCall = lang::core::tmpl::Call<Expression, brf::BasicHcIdPath<1>>;

namespace detail {

/// The name of a dynamic kind, as it is printed.
template <std::size_t Size>
struct KindName {
  constexpr KindName(char const (&name)[Size]) { std::copy_n(name, Size, text); }

  char text[Size];
};

/// A dynamic kind that consists of `Count` operands.
template <KindName Name, std::size_t Count>
struct Dynamic : lang::core::tmpl::FixedKind<Expression, Count> {
  using lang::core::tmpl::FixedKind<Expression, Count>::FixedKind;

  static constexpr std::string_view name = Name.text;
};

}  // namespace detail

/// Der(x): the derivative of each element of x with respect to time.
using Der = detail::Dynamic<"der", 1>;

/// Integ(x): the integral of x over time.
using Integ = detail::Dynamic<"integ", 1>;

/// Delay(x, span): what x was that long ago.
using Delay = detail::Dynamic<"delay", 2>;

/// TransferFunction(x, numerator, denominator): the response of a linear system to x.
using TransferFunction = detail::Dynamic<"transfer_function", 3>;

/// Edge(c): true at the instant at which c becomes true.
using Edge = detail::Dynamic<"edge", 1>;

/// Last(x): what x was just before the current event.
using Last = detail::Dynamic<"last", 1>;

/// True at the event that starts a simulation.
using InitialEvent = detail::Dynamic<"initial_event", 0>;

/// Update(c, x): what x was when c last held.
using Update = detail::Dynamic<"update", 2>;

/// Sample(period, offset): true at regular instants.
using Sample = detail::Dynamic<"sample", 2>;

/// The time at which the simulation started, and its current time, as 1-by-1 arrays of double.
using StartTime = detail::Dynamic<"start_time", 0>;
using Time = detail::Dynamic<"time", 0>;

/// A value that belongs to a subsystem which is solved by itself.
struct SubsystemValuePath {
  lang::core::ContainerPath subsystem;
  ValuePath path;

  static auto fields(auto& self) { return std::tie(self.subsystem, self.path); }
};

/// Dot(x, name): a member of the signal bundle x.
using Dot = lang::core::tmpl::SelectedKind<Expression, brf::HcId>;

/// The kinds in the order of their ids. Those from Der on are dynamic.
template <template <class...> class List>
using AllKinds =
    List<Constant, Colon, Eye, UniformArray, Op, Accum, Extrema, Conditional, ArrayConditional, BlockIndex,
         ArrayIndex, ScalarIndex, Extract, Concatenate, Join, FunctionCall, Reshape, Repmat, Conversion,
         ToArray, Assertion, PathCall, Tag, Der, Integ, Delay, TransferFunction, Edge, Last, InitialEvent,
         Update, Sample, ValuePath, SubsystemValuePath, StartTime, Time, Dot>;

inline constexpr std::uint64_t first_dynamic_kind = 23;

namespace detail {

template <class... Kinds>
struct KindSet {
  template <class K>
  static constexpr bool contains = brf::OneOf<K, Kinds...>;
};

}  // namespace detail

template <class K>
concept Kind = AllKinds<detail::KindSet>::contains<K>;

}  // namespace kel::core
