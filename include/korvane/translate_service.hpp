// Translate services: what an expression becomes depends on the position in which it stands.
#pragma once

#include "korvane/translated_expr.hpp"
#include "platform/frontend/expr.hpp"

namespace korvane::compiler::core {

/// The state of one call of a translator. A client's service only hands it on, and never keeps it.
struct ExprTranslatorContext;

class KORVANE_API ExprTranslatorService {
 public:
  ExprTranslatorService() = default;
  ExprTranslatorService(ExprTranslatorService const&) = delete;
  ExprTranslatorService& operator=(ExprTranslatorService const&) = delete;
  virtual ~ExprTranslatorService() = default;

  /// Translates `expr`, of which the caller wants `nOut` outputs.
  virtual TranslatedExpr baseTranslate(ExprTranslatorContext const& ctx, Expr const& expr,
                                       unsigned long nOut) const = 0;

  /// The service for operands, conditions and the values of declarations.
  virtual ExprTranslatorService const& operandService() const = 0;
};

/// The services for value position and for equation position. They have no state; any thread may use them.
KORVANE_API ExprTranslatorService const& value_translate_service();
KORVANE_API ExprTranslatorService const& equation_translate_service();

}  // namespace korvane::compiler::core
