// The way back: from a generated expression to one of the modelling language.
#pragma once

#include "korvane/vocabulary.hpp"
#include "platform/frontend/expr.hpp"

namespace korvane::compiler::core {

/// Has no state; any thread may use it.
class KORVANE_API ExpressionTranslator {
 public:
  /// Takes constants, operators, concatenations of rows or columns, and value paths, which lose their
  /// indices. The result has no source ranges. Raises UnsupportedKelExpr for anything else.
  Expr operator()(kel::core::Expression const& expression) const;
};

}  // namespace korvane::compiler::core
