// An optional value that is large or rare, kept out of its owner.
#pragma once

#include <boost/none.hpp>

#include "platform/brf/shared_vector.hpp"

namespace brf {

/// One pointer. Copies share the value until one of them changes.
template <class T>
class SharedOptional {
 public:
  using value_type = T;

  SharedOptional() = default;
  SharedOptional(boost::none_t) {}
  SharedOptional(T value) : slot_(std::in_place, std::move(value)) {}

  bool has_value() const { return slot_.data() != nullptr; }
  explicit operator bool() const { return has_value(); }
  T const& operator*() const { return slot_.front(); }
  T const* operator->() const { return slot_.data(); }

  /// The value for writing, copied first if it is shared; nothing when there is none.
  std::span<T> edit() { return slot_.edit(); }

  friend bool operator==(SharedOptional const& a, SharedOptional const& b) { return a.slot_ == b.slot_; }
  void stripAnnotation() { slot_.stripAnnotation(); }

 private:
  SharedVector<T> slot_;
};

}  // namespace brf
