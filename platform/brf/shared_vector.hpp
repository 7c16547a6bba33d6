// A vector whose copies share their elements until one of them changes.
#pragma once

#include <initializer_list>
#include <iterator>
#include <memory>
#include <span>

#include "platform/brf/protocol.hpp"
#include "platform/brf/ref_count.hpp"

namespace brf {

/// One pointer to one allocation, or to none when empty. Copies may be used on different threads.
/// `T` may still be incomplete where a SharedVector<T> is declared.
template <class T>
class SharedVector {
 public:
  using value_type = T;
  using const_iterator = T const*;

  SharedVector() = default;
  SharedVector(std::initializer_list<T> elements) : SharedVector(elements.begin(), elements.end()) {}
  SharedVector(std::in_place_t, T element) : SharedVector() {
    block_ = allocate(1);
    construct(std::move(element));
  }
  SharedVector(std::size_t count, T const& element) : SharedVector() {
    reserve(count);
    while (size() < count) construct(element);
  }

  /// Passes over the range twice, which rules out the iterators of a stream.
  template <std::input_iterator Iterator>
  SharedVector(Iterator first, Iterator last) : SharedVector() {
    reserve(static_cast<std::size_t>(std::distance(first, last)));
    for (; first != last; ++first) construct(*first);
  }

  SharedVector(SharedVector const& other) noexcept : block_(other.block_) {
    if (block_) block_->owners.add();
  }
  SharedVector(SharedVector&& other) noexcept : block_(std::exchange(other.block_, nullptr)) {}
  SharedVector& operator=(SharedVector other) noexcept {
    std::swap(block_, other.block_);
    return *this;
  }
  ~SharedVector() {
    if (block_ && block_->owners.release()) destroy(block_);
  }

  std::size_t size() const { return block_ ? block_->size : 0; }
  /// Whether no other vector shares the elements.
  bool unique() const { return !block_ || block_->owners.unique(); }
  bool empty() const { return size() == 0; }
  T const* data() const { return block_ ? elementsOf(block_) : nullptr; }
  T const* begin() const { return data(); }
  T const* end() const { return data() + size(); }
  T const& operator[](std::size_t index) const { return elementsOf(block_)[index]; }
  T const& front() const { return (*this)[0]; }
  T const& back() const { return (*this)[size() - 1]; }

  /// The elements for writing, copied first if they are shared.
  std::span<T> edit() {
    if (empty()) return {};
    reserve(size());
    return {elementsOf(block_), size()};
  }

  /// Makes the storage private and large enough for `capacity` elements.
  void reserve(std::size_t capacity) {
    if (capacity > 0 && !canHold(capacity)) reallocate(std::max(capacity, size()));
  }

  void push_back(T element) {
    grow(1);
    construct(std::move(element));
  }

  /// `other` may be this vector.
  void append(SharedVector const& other) {
    std::size_t const count = other.size();
    if (count > 0) grow(count);
    for (std::size_t i = 0; i < count; ++i) construct(other[i]);
  }

  bool equals(SharedVector const& other) const {
    return block_ == other.block_ || std::equal(begin(), end(), other.begin(), other.end(), brf::equal<T>);
  }
  friend bool operator==(SharedVector const& a, SharedVector const& b) { return brf::equal(a, b); }
  void stripAnnotation() {
    for (T& element : edit()) brf::strip_annotation_inplace(element);
  }

 private:
  /// The elements follow directly.
  struct Block {
    RefCount owners{1};
    std::size_t size = 0;
    std::size_t capacity = 0;
  };

  static T* elementsOf(Block* block) { return reinterpret_cast<T*>(block + 1); }

  [[gnu::noinline]] static void destroy(Block* block) noexcept {
    std::destroy_n(elementsOf(block), block->size);
    ::operator delete(block);
  }

  bool canHold(std::size_t count) const {
    return block_ && count <= block_->capacity && block_->owners.unique();
  }

  void grow(std::size_t extra) {
    if (!canHold(size() + extra)) reallocate(std::max(size() + extra, 2 * size()));
  }

  static Block* allocate(std::size_t capacity) {
    static_assert(alignof(T) <= alignof(Block));
    if (capacity > std::numeric_limits<std::ptrdiff_t>::max() / 2 / sizeof(T))
      throw std::bad_array_new_length();
    return new (::operator new(sizeof(Block) + capacity * sizeof(T))) Block{.capacity = capacity};
  }

  void reallocate(std::size_t capacity) {
    SharedVector larger;
    larger.block_ = allocate(capacity);
    if (block_ && block_->owners.unique()) {
      for (T& element : std::span(elementsOf(block_), size()))
        larger.construct(std::move_if_noexcept(element));
    } else {
      for (T const& element : *this) larger.construct(element);
    }
    std::swap(block_, larger.block_);
  }

  template <class Element>
  void construct(Element&& element) {
    new (elementsOf(block_) + block_->size) T(std::forward<Element>(element));
    ++block_->size;
  }

  Block* block_ = nullptr;
};

/// The results of `function` for each element of `range`, computed in order.
template <class Range, class Function>
auto transformed(Range const& range, Function&& function) {
  SharedVector<std::remove_cvref_t<decltype(std::invoke(function, *std::begin(range)))>> results;
  results.reserve(std::size(range));
  for (auto const& element : range) results.push_back(std::invoke(function, element));
  return results;
}

}  // namespace brf
