// The tagged union on which every type with alternatives is built.
#pragma once

#include <stdexcept>
#include <typeinfo>
#include <variant>

#include "platform/brf/protocol.hpp"

namespace brf {

/// A union was asked for an alternative that it does not hold. The text names the expected type.
class BadGet : public std::logic_error {
 public:
  explicit BadGet(std::type_info const& expected);
};

template <class... Functions>
struct Overloaded : Functions... {
  using Functions::operator()...;
};
template <class... Functions>
Overloaded(Functions...) -> Overloaded<Functions...>;

template <class T, class... Candidates>
concept OneOf = (std::same_as<std::remove_cvref_t<T>, Candidates> || ...);

/// Holds one of `Alternatives`, by default the first. In the value protocol the index comes before
/// the content in order and fingerprint, and after it in the hash.
template <class... Alternatives>
class TaggedUnion {
  using Variant = std::variant<Alternatives...>;
  static constexpr bool safe_to_move = std::is_nothrow_move_constructible_v<Variant>;

 public:
  TaggedUnion() = default;

  template <OneOf<Alternatives...> A>
  TaggedUnion(A&& alternative)
      : variant_(std::in_place_type<std::remove_cvref_t<A>>, std::forward<A>(alternative)) {}

  TaggedUnion(TaggedUnion const& other) : variant_(copy_of(intact(other.variant_, "bad visit"))) {}
  TaggedUnion(TaggedUnion&& other) noexcept(safe_to_move)
      : variant_(std::move(safe_to_move ? other.variant_ : intact(other.variant_, "bad visit"))) {}
  TaggedUnion& operator=(TaggedUnion other) noexcept(safe_to_move) {
    variant_ = std::move(other.variant_);
    return *this;
  }

  /// The index of the alternative held.
  std::uint64_t id() const { return variant_.index(); }

  template <class A>
  bool is() const {
    return std::holds_alternative<A>(variant_);
  }

  template <class A>
  A const* getIf() const {
    return std::get_if<A>(&variant_);
  }
  template <class A>
  A* getIf() {
    return std::get_if<A>(&variant_);
  }

  /// Raises BadGet for another alternative.
  template <class A>
  A const& get() const {
    if (!is<A>()) throw BadGet(typeid(A));
    return *getIf<A>();
  }

  /// Calls the handler that takes the alternative held. One without a handler does not compile.
  template <class... Handlers>
  decltype(auto) visit(Handlers&&... handlers) const {
    return std::visit(Overloaded{std::forward<Handlers>(handlers)...}, intact(variant_, "invalid visit"));
  }
  template <class... Handlers>
  decltype(auto) visit(Handlers&&... handlers) {
    return std::visit(Overloaded{std::forward<Handlers>(handlers)...}, intact(variant_, "invalid visit"));
  }

  Ordering compare(TaggedUnion const& other) const {
    if (id() != other.id()) return brf::compare(id(), other.id());
    return visit([&]<class A>(A const& mine) { return brf::compare(mine, *other.getIf<A>()); });
  }
  bool equals(TaggedUnion const& other) const {
    return id() == other.id() &&
           visit([&]<class A>(A const& mine) { return brf::equal(mine, *other.getIf<A>()); });
  }
  bool equalsIgnoringAnnotation(TaggedUnion const& other) const {
    return id() == other.id() && visit([&]<class A>(A const& mine) {
             return brf::equal_ignore_annotation(mine, *other.getIf<A>());
           });
  }
  std::uint64_t hash() const { return hash_combine(visit(Hash()), id()); }
  void incorporate(Sink& sink) const {
    brf::incorporate_data(sink, id());
    visit([&](auto const& content) { brf::incorporate_data(sink, content); });
  }
  void stripAnnotation() {
    visit([](auto& content) { brf::strip_annotation_inplace(content); });
  }

 private:
  template <class V>
  static V& intact(V& variant, char const* complaint) {
    if (variant.valueless_by_exception()) throw std::logic_error(complaint);
    return variant;
  }

  /// Builds the copy from its alternative. The library's own copy constructor of a variant reaches a point
  /// it takes for unreachable when copying a string fails, as it does for want of memory.
  static Variant copy_of(Variant const& variant) {
    return std::visit([]<class A>(A const& content) { return Variant(std::in_place_type<A>, content); },
                      variant);
  }

  Variant variant_;
};

}  // namespace brf
