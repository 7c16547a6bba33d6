// The list in which residuals and single values travel.
#pragma once

#include "korvane/vocabulary.hpp"

namespace korvane::compiler::core {

/// Copies share the elements until one of them changes, and may be used on different threads.
class TypedExpressionList {
 public:
  TypedExpressionList() = default;
  explicit TypedExpressionList(TypedExpression element) : exprs_(std::in_place, std::move(element)) {}
  explicit TypedExpressionList(Expressions<TypedExpression> exprs) : exprs_(std::move(exprs)) {}

  Expressions<TypedExpression> const& exprs() const { return exprs_; }

  /// The elements for writing, copied first if they are shared.
  std::span<TypedExpression> edit() { return exprs_.edit(); }

  TypedExpressionList& operator+=(TypedExpression const& element) {
    exprs_.push_back(element);
    return *this;
  }
  TypedExpressionList& operator+=(TypedExpressionList const& other) {
    exprs_.append(other.exprs_);
    return *this;
  }

  static auto fields(auto& self) { return std::tie(self.exprs_); }

 private:
  Expressions<TypedExpression> exprs_;
};

/// Writes "{a; b}".
KORVANE_API std::ostream& operator<<(std::ostream& stream, TypedExpressionList const& list);

}  // namespace korvane::compiler::core
