// The translation of expressions in value position.
#pragma once

#include "korvane/translate_service.hpp"

namespace korvane::compiler::core {

/// Every nested expression comes back through `baseTranslate`, so a derived service sees them all.
class ValueTranslateService : public ExprTranslatorService {
 public:
  /// The values of the result are tagged with the range of `expr`, unless it is an if or a let.
  TranslatedExpr baseTranslate(ExprTranslatorContext const& ctx, Expr const& expr,
                               unsigned long nOut) const override;

  ExprTranslatorService const& operandService() const override { return *this; }
};

}  // namespace korvane::compiler::core
