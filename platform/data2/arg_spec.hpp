// Ways to name one argument of a call.
#pragma once

#include <boost/unordered_set.hpp>

#include "platform/brf/identifier.hpp"

namespace data2::core {

BRF_USING_VALUE_PROTOCOL;

/// A position, counted from 0.
class ArgIndex {
 public:
  explicit ArgIndex(std::size_t position) : position_(position) {}

  std::size_t position() const { return position_; }

  static auto fields(auto& self) { return std::tie(self.position_); }

 private:
  std::size_t position_;
};

class ArgSpec : public brf::TaggedUnion<ArgIndex, brf::HcId> {
 public:
  using TaggedUnion::TaggedUnion;
};

using ArgSpecSet = boost::unordered_set<ArgSpec>;

}  // namespace data2::core
