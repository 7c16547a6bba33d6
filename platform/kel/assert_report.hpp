// What an assertion reports when its predicate does not hold.
#pragma once

#include "platform/brf/identifier.hpp"
#include "platform/lang/quoted_string.hpp"

namespace kel::core {

using Flags = brf::SharedVector<brf::HcId>;

struct AssertReport {
  lang::core::AssertType type;
  brf::MessageId id;
  lang::core::QuotedString msg;
  Flags flags;

  static auto fields(auto& self) { return std::tie(self.type, self.id, self.msg, self.flags); }
};

/// The reports of a list of assertions. Copying and hashing take constant time.
class AssertReports {
 public:
  explicit AssertReports(brf::SharedVector<AssertReport> reports)
      : reports_(std::move(reports)), hash_(brf::hash_value(reports_)) {}

  brf::SharedVector<AssertReport> const& all() const { return reports_; }

  brf::Ordering compare(AssertReports const& other) const {
    if (reports_.data() == other.reports_.data()) return brf::Ordering::Equal;
    return brf::compare(reports_, other.reports_);
  }
  std::uint64_t hash() const { return hash_; }
  void incorporate(brf::Sink& sink) const { brf::incorporate_data(sink, reports_); }

 private:
  brf::SharedVector<AssertReport> reports_;
  std::uint64_t hash_;
};

}  // namespace kel::core
