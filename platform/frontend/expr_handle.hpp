// Expr, as far as its own alternatives need it. Everything else includes "platform/frontend/expr.hpp".
#pragma once

#include <boost/intrusive_ptr.hpp>

#include "platform/brf/location.hpp"
#include "platform/brf/number_string.hpp"
#include "platform/frontend/ident.hpp"

namespace korvane::compiler::core {

template <class Value, class Outputter>
class Literal;
using NumberLiteral = Literal<brf::NumberString, struct SimpleOutputter>;
using TextLiteral = Literal<std::u16string, struct CharacterVectorOutputter>;

/// The alternatives, in the order that `Expr::id` counts.
using ExprUnion =
    brf::TaggedUnion<class Time, class EndIndex, NumberLiteral, TextLiteral, class Variable,
                     class FullPathVariable, class RelativePathVariable, class UnitExpr, class ValueExpr,
                     class MatrixExpr, class FieldValueArrayExpr, class IfExpr, class OpExpr, class LetExpr,
                     class ConcreteValueExpr, class MRVIndex, class TransitionExpr, class ModechartEqnExpr,
                     class NativeFunctionCall, class HostcalcFunctionCall, class KorvaneFunctionCall,
                     class KorvaneLocalFunctionCall, class ValueRef, class ObjectRef>;

namespace detail {

template <class T, class Union>
inline constexpr bool is_alternative = false;
template <class T, class... Alternatives>
inline constexpr bool is_alternative<T, brf::TaggedUnion<Alternatives...>> = brf::OneOf<T, Alternatives...>;

/// What a node learns from its content when it is built.
struct ExprSummary : brf::RefCounted<ExprSummary> {
  virtual ~ExprSummary() = default;

  std::uint64_t hash = 0;
  brf::Range const* range = nullptr;  // that of its alternative
  bool closed = false;
  bool holdsPath = false;
};

}  // namespace detail

template <class T>
concept ExprAlternative = detail::is_alternative<T, ExprUnion>;

/// An expression of the language: one pointer to an immutable node, which any thread may read.
/// Comparing two that are nested too deeply for the stack raises NestingTooDeep.
class Expr {
 public:
  template <ExprAlternative A>
  Expr(A&& alternative);

  /// The index of the alternative held.
  std::uint64_t id() const;

  template <ExprAlternative A>
  bool is() const;

  template <ExprAlternative A>
  A const* getIf() const;

  /// Raises brf::BadGet for another alternative.
  template <ExprAlternative A>
  A const& get() const;

  /// Calls the handler that takes the alternative held. One without a handler does not compile.
  template <class... Handlers>
  decltype(auto) visit(Handlers&&... handlers) const;

  /// Whether it is made of literals, concrete values and operators only, the derivative not among them.
  bool isClosed() const { return node_->closed; }

  /// Whether there is a full path, or a variable with a leading path, here or at any depth below.
  bool holdsPath() const { return node_->holdsPath; }

  brf::Range const& range() const { return *node_->range; }

  bool isSameNode(Expr const& other) const { return node_ == other.node_; }

  brf::Ordering compare(Expr const& other) const;
  bool equals(Expr const& other) const;
  std::uint64_t hash() const { return node_->hash; }
  void incorporate(brf::Sink& sink) const;

 private:
  ExprUnion const& content() const;

  boost::intrusive_ptr<detail::ExprSummary const> node_;
};

using Exprs = lang::core::tmpl::Expressions<Expr>;

}  // namespace korvane::compiler::core
