// How the nodes of an expression hold their operands.
//
// A kind of node consists of operands, which are expressions of type `E`, and of attributes, which are
// everything else. Walks know no more of a kind than `operands`, `editOperands` and `attributes`.
#pragma once

#include <array>
#include <span>

#include "platform/brf/tagged_union.hpp"
#include "platform/lang/expressions.hpp"

namespace lang::core::tmpl {

/// Any number of operands. One or two need no allocation.
template <class E>
class OperandList {
 public:
  using value_type = E;

  explicit OperandList(E a) : storage_(One{std::move(a)}) {}
  OperandList(E a, E b) : storage_(Two{std::move(a), std::move(b)}) {}
  explicit OperandList(Expressions<E> all) : storage_(std::move(all)) {}
  OperandList(E first, Expressions<E> const& rest) : storage_(Expressions<E>{std::move(first)}) {
    std::get<Expressions<E>>(storage_).append(rest);
  }

  E const* begin() const { return view().data(); }
  E const* end() const { return begin() + size(); }
  std::size_t size() const { return view().size(); }

  std::span<E> edit() {
    if (auto* all = std::get_if<Expressions<E>>(&storage_)) return all->edit();
    return {const_cast<E*>(begin()), size()};
  }
  void stripAnnotation() {
    for (E& operand : edit()) brf::strip_annotation_inplace(operand);
  }

 private:
  using One = std::array<E, 1>;
  using Two = std::array<E, 2>;

  std::span<E const> view() const {
    return std::visit([](auto const& held) { return std::span<E const>(held.data(), held.size()); },
                      storage_);
  }

  std::variant<One, Two, Expressions<E>> storage_;
};

/// The base of a kind of node. A kind with attributes hides `attributes`.
template <class E, class Storage>
class NodeKind {
 public:
  std::span<E const> operands() const { return {std::to_address(operands_.begin()), operands_.size()}; }

  std::span<E> editOperands() {
    if constexpr (requires { operands_.edit(); }) {
      return operands_.edit();
    } else {
      return operands_;
    }
  }

  std::tuple<> attributes() const { return {}; }

  static auto fields(auto& self) { return std::tuple_cat(self.attributes(), std::tie(self.operands_)); }

 protected:
  template <class... Operands>
  explicit NodeKind(std::in_place_t, Operands&&... operands)
      : operands_{std::forward<Operands>(operands)...} {}

 private:
  Storage operands_;
};

/// A kind with exactly `Count` operands.
template <class E, std::size_t Count>
class FixedKind : public NodeKind<E, std::array<E, Count>> {
 public:
  template <std::convertible_to<E>... Operands>
  requires(sizeof...(Operands) == Count) explicit FixedKind(Operands&&... operands)
      : FixedKind::NodeKind(std::in_place, E(std::forward<Operands>(operands))...) {}

  /// The first operand.
  E const& in() const requires(Count > 0) { return this->operands()[0]; }
};

/// A kind with any number of operands.
template <class E>
using VariadicKind = NodeKind<E, OperandList<E>>;

}  // namespace lang::core::tmpl
