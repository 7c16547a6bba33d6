// The main entry: from a model's expressions, equations and when-clauses to typed mathematics.
#pragma once

#include "korvane/assert_services.hpp"
#include "korvane/expr_translator_core.hpp"
#include "korvane/translate_service.hpp"
#include "platform/frontend/when_clause.hpp"
#include "platform/kel/event.hpp"

namespace korvane::compiler::core {

struct ExprTranslatorData;

/// Gives the equation item of an index.
using EqnItemGetter = boost::function<EqnItem const&(unsigned long)>;

/// The translator of one scope: a handle to data that never changes, and that keeps the core alive.
///
/// A mistake in the model raises a brf::MessageException, located at the innermost expression concerned
/// and, for a mistake of types, with the types of its identifiers as causes. Three mistakes have no
/// message: a field named twice raises FieldValueArray::DuplicateField, a matrix row that yields no element
/// lang::core::InvalidExpressions1, and a conversion keyword that is not one word boost::bad_lexical_cast.
/// The translator stays usable. For one thread at a time, like its core.
class KORVANE_API ExprTranslator {
 public:
  ExprTranslator(ExprTranslatorCore const& core, LookupUniquePathFcn const& lookupUniquePathFcn,
                 LocalSymbolFcns const& localSymbolFcns, ExprXform const& exprXform,
                 AssertLocalServices const& assertServices, RangeServices const& rangeServices,
                 ResolveObjectFcn const& resolveObjectFcn);

  /// Translates a value, of which `nOut` outputs are wanted.
  TranslatedExpr operator()(Expr const& expr, unsigned long nOut) const;

  /// Translates items 0 to `n` - 1. Each equation becomes a residual, left side minus right side, in
  /// double and in the computational unit of its dimension. The residuals carry the assertions.
  TranslatedEqnItems operator()(EqnItemGetter const& item, unsigned long n) const;

  /// Translates a when-clause to an event, with its else-when branches as a chain of else-events.
  kel::core::Event operator()(WhenClause const& clause) const;

  /// Translates with a service of the caller's choice.
  TranslatedExpr operator()(Expr const& expr, ExprTranslatorService const& service, unsigned long nOut) const;

  HCFcnEnv hcFcnEnv() const;
  LookupUniquePathFcn lookupUniquePathFcn() const;
  lang::core::ExternalFunctionResolver resolver() const;
  LookupIdentFcn lookupIdentFcn() const;
  MRVResolutionFcn mRVResolutionFcn() const;

  ExprTranslatorData const* data() const { return data_.get(); }

 private:
  std::shared_ptr<ExprTranslatorData const> data_;
};

}  // namespace korvane::compiler::core
