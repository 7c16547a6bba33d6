// Expressions as text.
#pragma once

#include <functional>
#include <iosfwd>

#include "platform/frontend/expr.hpp"

namespace korvane::compiler::core {

/// How units and identifiers are spelt, and for whom the text is.
class ToStringContext {
 public:
  using UnitExprFcn = std::function<std::u16string(units2::core::ExprString const&)>;
  using MapIdentifierFcn = std::function<std::u16string(brf::HcId const&)>;

  /// Both spell what the model wrote.
  static UnitExprFcn makeDefaultUnitExprFcn();
  static MapIdentifierFcn makeDefaultMapIdentifierFcn();

  explicit ToStringContext(UnitExprFcn unitExprFcn = makeDefaultUnitExprFcn(),
                           MapIdentifierFcn mapIdentifierFcn = makeDefaultMapIdentifierFcn())
      : unitExprFcn_(std::move(unitExprFcn)), mapIdentifierFcn_(std::move(mapIdentifierFcn)) {}

  /// A user sees a resolved reference as it was written, where that is known, and not as its paths.
  ToStringContext& asUserStr(bool on) {
    userStr_ = on;
    return *this;
  }
  bool isUserStr() const { return userStr_; }

  std::u16string text(units2::core::ExprString const& unit) const { return unitExprFcn_(unit); }
  std::u16string text(brf::HcId const& id) const { return mapIdentifierFcn_(id); }

 private:
  UnitExprFcn unitExprFcn_;
  MapIdentifierFcn mapIdentifierFcn_;
  bool userStr_ = false;
};

/// One line, with parentheses only where they are needed. What `str_to_astexpr` gave reads back equal.
/// Raises NestingTooDeep for an expression too deep for the stack.
std::u16string to_string(Expr const& expr, ToStringContext const& context = ToStringContext());

/// `to_string` in the default context, switched to user strings.
std::u16string to_user_string(Expr const& expr);

/// Writes `to_string` in UTF-8.
std::ostream& operator<<(std::ostream& stream, Expr const& expr);

}  // namespace korvane::compiler::core
