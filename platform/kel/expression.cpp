/*
 * Derives what a node stores about itself and gives uniform access to the operands of any kind.
 * Nodes are built from their operands upwards, so completing one reads only the finished summaries
 * of its direct operands. Replacing operands builds a new node, which is completed in the same
 * way.
 */
#include "platform/kel/expression.hpp"

#include "platform/brf/stack_headroom.hpp"
#include "platform/kel/walk.hpp"

namespace kel::core {
namespace {

/// With the allocator's own word, a node then fills a block of 96 bytes.
constexpr std::size_t max_node_size = 88;
static_assert(sizeof(detail::Node) <= max_node_size);

template <class K>
std::span<Expression const> operands_of(K const& kind) {
  if constexpr (detail::Composite<K>) {
    return kind.operands();
  } else {
    return {};
  }
}

}  // namespace

// The hash covers kind, attributes and operand hashes in order. An origin tag then takes over its
// operand's hash, which must come last to replace the computed one. One dynamic operand makes
// every node above it not evaluable.
void detail::Node::complete() {
  evaluable = kind.id() < first_dynamic_kind;
  kind.visit([this]<class K>(K& content) {
    // Unshares the operand list: walks take an operand with one owner to be reachable only once.
    if constexpr (Composite<K>) content.editOperands();
    hash = brf::hash_combine(brf::hash_value(attributes_of(content)), kind.id());
    for (Expression const& operand : operands_of(content)) {
      hash = brf::hash_combine(hash, operand.hash());
      tags |= operand.tags();
      evaluable = evaluable && operand.isEvaluable();
    }
  });
  if (auto const* tag = kind.getIf<Tag>()) {
    tags |= tag->data().kind();
    if (tag->data().kind() & origin_tags) hash = tag->in().hash();
  }
}

void Expression::incorporate(brf::Sink& sink) const {
  brf::check_stack_headroom();
  brf::incorporate_data(sink, id());
  visit([&](auto const& kind) { brf::incorporate_data(sink, detail::attributes_of(kind)); });
  // The count marks where a node ends. Without it, Join(Join(a), b) and Join(Join(a, b)) would
  // feed the same sequence to the sink.
  brf::incorporate_data(sink, operands(*this).size());
  for (Expression const& operand : operands(*this)) operand.incorporate(sink);
}

std::span<Expression const> operands(Expression const& expression) {
  return expression.visit([](auto const& kind) { return operands_of(kind); });
}

Expression with_operands(Expression const& expression, std::span<Expression const> replacements) {
  if (replacements.size() != operands(expression).size()) {
    throw std::invalid_argument("a node keeps the number of its operands");
  }
  // The kind is taken by value, so the edit changes a copy and the original node keeps its
  // operands.
  return expression.visit([&]<class K>(K kind) {
    if constexpr (detail::Composite<K>) {
      std::copy(replacements.begin(), replacements.end(), kind.editOperands().begin());
    }
    return Expression(std::move(kind));
  });
}

}  // namespace kel::core
