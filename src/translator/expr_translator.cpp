#include "korvane/expr_translator.hpp"

#include "expr/eqn_items.hpp"
#include "expr/when_clause.hpp"
#include "translator/context.hpp"

namespace korvane::compiler::core {

struct ExprTranslatorData {
  ExprTranslatorContext freshContext() const {
    return {.env = env,
            .lookupUniquePathFcn = lookupUniquePathFcn,
            .lookupSymbol = rootScope,
            .mRVResolutionFcn = localSymbolFcns.mRVResolutionFcn,
            .endState = {},
            .assertServices = assertServices,
            .rangeStack = rangeStack};
  }

  ExprEnvironment env;
  LookupUniquePathFcn lookupUniquePathFcn;
  LocalSymbolFcns localSymbolFcns;
  ExprLookupSymbol rootScope;
  AssertLocalServices assertServices;
  std::vector<brf::Range> rangeStack;
};

ExprTranslator::ExprTranslator(ExprTranslatorCore const& core, LookupUniquePathFcn const& lookupUniquePathFcn,
                               LocalSymbolFcns const& localSymbolFcns, ExprXform const& exprXform,
                               AssertLocalServices const& assertServices, RangeServices const& rangeServices,
                               ResolveObjectFcn const& resolveObjectFcn)
    : data_(std::make_shared<ExprTranslatorData>(ExprTranslatorData{
          .env = ExprEnvironment(core, exprXform, rangeServices.rangeTaggingFcn, rangeServices.noteMapperFcn,
                                 resolveObjectFcn, /*flag1=*/false, /*flag2=*/false),
          .lookupUniquePathFcn = lookupUniquePathFcn,
          .localSymbolFcns = localSymbolFcns,
          .rootScope = ExprLookupSymbol(localSymbolFcns.lookupIdentFcn, localSymbolFcns.lookupValueRefFcn),
          .assertServices = assertServices,
          .rangeStack = rangeServices.rangeStack,
      })) {}

TranslatedExpr ExprTranslator::operator()(Expr const& expr, unsigned long nOut) const {
  return (*this)(expr, value_translate_service(), nOut);
}

TranslatedEqnItems ExprTranslator::operator()(EqnItemGetter const& item, unsigned long n) const {
  return translate_eqn_items(data_->freshContext(), equation_translate_service(), item, n);
}

kel::core::Event ExprTranslator::operator()(WhenClause const& clause) const {
  return translate_when_clause(data_->freshContext(), value_translate_service(), clause);
}

TranslatedExpr ExprTranslator::operator()(Expr const& expr, ExprTranslatorService const& service,
                                          unsigned long nOut) const {
  return service.baseTranslate(data_->freshContext(), expr, nOut);
}

HCFcnEnv ExprTranslator::hcFcnEnv() const { return data_->env.hcFcnEnv(); }

LookupUniquePathFcn ExprTranslator::lookupUniquePathFcn() const { return data_->lookupUniquePathFcn; }

lang::core::ExternalFunctionResolver ExprTranslator::resolver() const { return data_->env.resolver(); }

LookupIdentFcn ExprTranslator::lookupIdentFcn() const { return data_->localSymbolFcns.lookupIdentFcn; }

MRVResolutionFcn ExprTranslator::mRVResolutionFcn() const { return data_->localSymbolFcns.mRVResolutionFcn; }

}  // namespace korvane::compiler::core
