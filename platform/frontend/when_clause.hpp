// When-clauses: assignments made at the moment a condition becomes true.
#pragma once

#include "platform/frontend/expr.hpp"

namespace korvane::compiler::core {

class WhenBranch {
 public:
  WhenBranch(Expr predicate, IdentValuePairs body)
      : predicate_(std::move(predicate)), body_(std::move(body)) {}

  Expr const& predicate() const { return predicate_; }
  IdentValuePairs const& body() const { return body_; }

 private:
  Expr predicate_;
  IdentValuePairs body_;
};

using ElseWhenBranch = WhenBranch;

class WhenClause {
 public:
  using ElseWhens = lang::core::tmpl::Expressions<ElseWhenBranch>;

  explicit WhenClause(WhenBranch whenBranch, ElseWhens elseWhens = {})
      : whenBranch_(std::move(whenBranch)), elseWhens_(std::move(elseWhens)) {}

  WhenBranch const& whenBranch() const { return whenBranch_; }
  ElseWhens const& elseWhens() const { return elseWhens_; }

 private:
  WhenBranch whenBranch_;
  ElseWhens elseWhens_;
};

}  // namespace korvane::compiler::core
