// Assertions: conditions that must hold, each with what to report when it does not.
#pragma once

#include "platform/kel/expression.hpp"

namespace kel::core {

class Assert {
 public:
  Assert(Expression pred, AssertReport report) : pred_(std::move(pred)), report_(std::move(report)) {}
  Assert(Expression pred, lang::core::AssertType type, brf::MessageId id, lang::core::QuotedString msg,
         Flags flags)
      : Assert(std::move(pred), {type, id, std::move(msg), std::move(flags)}) {}

  Expression const& pred() const { return pred_; }
  lang::core::AssertType type() const { return report_.type; }
  brf::MessageId const& id() const { return report_.id; }
  lang::core::QuotedString const& msg() const { return report_.msg; }
  Flags const& flags() const { return report_.flags; }

  /// All but the predicate.
  AssertReport const& report() const { return report_; }

  static auto fields(auto& self) {
    return std::tuple_cat(std::tie(self.pred_), AssertReport::fields(self.report_));
  }

 private:
  Expression pred_;
  AssertReport report_;
};

/// Assertions prepared once, to be attached to many expressions with Assertion.
class AssertGroup {
 public:
  explicit AssertGroup(Vector<Assert> const& asserts);

 private:
  friend class Assertion;

  Expression predicates_;
  AssertReports reports_;
};

}  // namespace kel::core
