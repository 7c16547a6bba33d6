/*
 * Runs translations for a client on top of one block of shared, constant data. The constructor
 * gathers the core, the callbacks and the root scope in that block. Each call operator then builds
 * a fresh context from it and passes this to a service, or to the functions for equations and
 * when-clauses, which do the real work. Nothing that a call changes in its own context reaches the
 * next call.
 */
#include "korvane/expr_translator.hpp"

#include "expr/eqn_items.hpp"
#include "expr/when_clause.hpp"
#include "translator/context.hpp"

namespace korvane::compiler::core {

struct ExprTranslatorData {
  ExprEnvironment env;
  LookupUniquePathFcn lookupUniquePathFcn;
  LocalSymbolFcns localSymbolFcns;
  // Made once from the two lookups in `localSymbolFcns`. Inner scopes are derived from it as new
  // objects, so it serves any number of calls.
  ExprLookupSymbol rootScope;
  AssertLocalServices assertServices;
  std::vector<brf::Range> rangeStack;
};

namespace {

/// The context of one call. It has its own handle on the data, for a callback may drop the client's.
struct RunningCall {
  // Must stay declared before `context`: members are initialized in the order of their
  // declaration, and the initializers of `context` read this pointer. The context also refers to
  // the lookup function inside the data instead of copying it.
  std::shared_ptr<ExprTranslatorData const> data;
  // `RunningCall{data_}` supplies the first member only, so this default initializer runs for each
  // call and `endState` starts out empty each time.
  ExprTranslatorContext context = {.env = data->env,
                                   .lookupUniquePathFcn = data->lookupUniquePathFcn,
                                   .lookupSymbol = data->rootScope,
                                   .mRVResolutionFcn = data->localSymbolFcns.mRVResolutionFcn,
                                   .endState = {},
                                   .assertServices = data->assertServices,
                                   .rangeStack = data->rangeStack};
};

}  // namespace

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
  // The temporary lives until the end of the full expression, thus through the whole translation
  // and its callbacks.
  return translate_eqn_items(RunningCall{data_}.context, equation_translate_service(), item, n);
}

kel::core::Event ExprTranslator::operator()(WhenClause const& clause) const {
  return translate_when_clause(RunningCall{data_}.context, value_translate_service(), clause);
}

TranslatedExpr ExprTranslator::operator()(Expr const& expr, ExprTranslatorService const& service,
                                          unsigned long nOut) const {
  // The service is only borrowed for the call, so a temporary will do, as in HeuristicExprTyper.
  return service.baseTranslate(RunningCall{data_}.context, expr, nOut);
}

// This and the getters below return by value, so the results stay usable after the translator is
// gone.
HCFcnEnv ExprTranslator::hcFcnEnv() const { return data_->env.hcFcnEnv(); }

LookupUniquePathFcn ExprTranslator::lookupUniquePathFcn() const { return data_->lookupUniquePathFcn; }

lang::core::ExternalFunctionResolver ExprTranslator::resolver() const { return data_->env.resolver(); }

LookupIdentFcn ExprTranslator::lookupIdentFcn() const { return data_->localSymbolFcns.lookupIdentFcn; }

MRVResolutionFcn ExprTranslator::mRVResolutionFcn() const { return data_->localSymbolFcns.mRVResolutionFcn; }

}  // namespace korvane::compiler::core
