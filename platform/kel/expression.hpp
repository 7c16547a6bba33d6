// Mathematical expressions: graphs of immutable nodes.
#pragma once

#include <iosfwd>

#include <boost/smart_ptr/intrusive_ptr.hpp>

#include "platform/kel/assert_report.hpp"
#include "platform/kel/kinds.hpp"
#include "platform/kel/origin.hpp"

namespace kel::core {

template <class T>
using Vector = brf::SharedVector<T>;

using Expressions = lang::core::tmpl::Expressions<Expression>;

class Assert;
class AssertGroup;

namespace detail {
struct Node;
}

/// One pointer to a node of one of AllKinds. Copies share the node, and may be used on different threads.
///
/// Hashing takes constant time, and comparing and stripping visit a shared node once; the fingerprint and
/// the text are those of the tree. All but the hash may raise brf::NestingTooDeep.
class Expression {
 public:
  template <Kind K>
  Expression(K&& kind);

  /// The index of the kind in AllKinds.
  std::uint64_t id() const;

  template <Kind K>
  bool is() const;
  template <Kind K>
  K const* getIf() const;

  /// Raises brf::BadGet for another kind.
  template <Kind K>
  K const& get() const;

  /// Calls the handler that takes the kind. A kind without a handler does not compile.
  template <class... Handlers>
  decltype(auto) visit(Handlers&&... handlers) const;

  /// Whether there is no dynamic kind here or among the operands, at any depth. Takes constant time.
  bool isEvaluable() const;

  /// The kinds of tag here and among the operands, at any depth. Takes constant time.
  TagSet tags() const;

  /// The same for all copies of an expression, and for no other expression that exists at the same time.
  void const* identity() const { return node_.get(); }

  /// False when nothing else holds the node, so that a walk has only this way to it.
  bool isShared() const;

  brf::Ordering compare(Expression const& other) const;
  bool equals(Expression const& other) const;
  bool equalsIgnoringAnnotation(Expression const& other) const;
  void incorporate(brf::Sink& sink) const;
  void stripAnnotation();

  /// Origin tags do not change the hash.
  std::uint64_t hash() const;

 private:
  boost::intrusive_ptr<detail::Node const> node_;
};

/// An expression with a tag, which does not change its value.
class Tag : public lang::core::tmpl::FixedKind<Expression, 1> {
 public:
  Tag(Expression in, TagData data) : FixedKind(std::move(in)), data_(std::move(data)) {}

  TagData const& data() const { return data_; }
  auto attributes() const { return std::tie(data_); }

 private:
  TagData data_;
};

/// The value of `in()`, once the assertions have been checked in their order. The second operand is the
/// Join of their predicates, which all the nodes made from one AssertGroup share.
class Assertion : public lang::core::tmpl::FixedKind<Expression, 2> {
 public:
  Assertion(Expression in, Vector<Assert> const& asserts);

  /// Takes constant time.
  Assertion(Expression in, AssertGroup const& asserts);

  Vector<Assert> asserts() const;
  std::span<Expression const> predicates() const;
  Vector<AssertReport> const& reports() const { return reports_.all(); }
  auto attributes() const { return std::tie(reports_); }

 private:
  AssertReports reports_;
};

/// The operands in order; valid while the expression lives. Those of a call are its arguments.
std::span<Expression const> operands(Expression const& expression);

/// A new node with the kind and the attributes of `expression`. Raises std::invalid_argument unless there
/// are as many operands as before.
Expression with_operands(Expression const& expression, std::span<Expression const> operands);

/// The expression with `function` applied to each operand; the same node when none of them changes.
template <class Transform>
Expression map_operands(Expression const& expression, Transform&& function) {
  auto const old = operands(expression);
  Expressions const mapped = brf::transformed(old, function);
  auto const same = [](Expression const& a, Expression const& b) { return a.identity() == b.identity(); };
  return std::equal(old.begin(), old.end(), mapped.begin(), same) ? expression
                                                                  : with_operands(expression, mapped);
}

/// Writes mathematics: "v1 - v2 - 0.001 * (R .* i)", "if x[0] > 0 then der(x) else 0 end". Origin tags do
/// not show, and a product with a scalar constant is written with "*".
std::ostream& operator<<(std::ostream& stream, Expression const& expression);

namespace detail {

struct Node : brf::RefCounted<Node> {
  template <Kind K>
  explicit Node(K&& content) : kind(std::forward<K>(content)) {
    complete();
  }

  /// Learns the members after `kind` from it and from its operands' own.
  void complete();

  AllKinds<brf::TaggedUnion> kind;
  std::uint64_t hash = 0;
  TagSet tags = no_tags;
  bool evaluable = true;
};

}  // namespace detail

template <Kind K>
Expression::Expression(K&& kind) : node_(new detail::Node(std::forward<K>(kind))) {}

template <Kind K>
bool Expression::is() const {
  return node_->kind.is<K>();
}

template <Kind K>
K const* Expression::getIf() const {
  return node_->kind.getIf<K>();
}

template <Kind K>
K const& Expression::get() const {
  return node_->kind.get<K>();
}

template <class... Handlers>
decltype(auto) Expression::visit(Handlers&&... handlers) const {
  return node_->kind.visit(std::forward<Handlers>(handlers)...);
}

inline std::uint64_t Expression::id() const { return node_->kind.id(); }
inline bool Expression::isEvaluable() const { return node_->evaluable; }
inline TagSet Expression::tags() const { return node_->tags; }
inline bool Expression::isShared() const { return !node_->unique(); }
inline std::uint64_t Expression::hash() const { return node_->hash; }

}  // namespace kel::core
