/*
 * Translates a let by sorting its declarations and then growing a copy of the context's symbol
 * scope, one declaration at a time. Each value is translated in the scope left by the declarations
 * before it, so a definer has to come before its users. The equation items come last, when every
 * declared name is bound.
 */
#include "expr/let.hpp"

#include "expr/conditional.hpp"
#include "expr/eqn_items.hpp"
#include "expr/run_time_parameters.hpp"
#include "korvane/dependency_order.hpp"
#include "translator/context.hpp"
#include "values/return_values.hpp"

namespace korvane::compiler::core {
namespace {

/// The context's scope with the names of one more declaration.
ExprLookupSymbol bind_declaration(ExprTranslatorContext const& ctx, ExprTranslatorService const& operands,
                                  IdListValuePair const& declaration) {
  std::size_t const nOut = declaration.idents().size();
  // The number of names on the left is the number of outputs asked for: a declaration of two names
  // requests two.
  TranslatedExpr const result = operands.baseTranslate(ctx, declaration.value(), nOut);
  bool const rtp = reference_rtp(ctx, operands, declaration.value());
  auto const values = to_opt_typed_expressions1(result, brf::Positive(nOut), declaration.location());

  ExprLookupSymbol scope = ctx.lookupSymbol;
  opt_ident_vector_handler(declaration.idents(), [&](Ident const& name, std::size_t position) {
    // Positions count from 0 here, but the check is given them counted from 1.
    auto const& value = check_return_value_present(values[position], declaration.location(), position + 1);
    scope = ExprLookupSymbol(scope, name.id(), ctx.env.transform(value), rtp);
  });
  return scope;
}

}  // namespace

TranslatedEqnItems translate_let_expr(ExprTranslatorContext const& ctx, ExprTranslatorService const& service,
                                      LetExpr const& let) {
  LetExpr const sorted = sort_xform_LetExpr(let, condition_decider(ctx, service.operandService())).first;
  // The names are bound in a copy, so the caller's scope stays as it was.
  ExprTranslatorContext inside = ctx;
  for (auto const& declaration : sorted.declarations()) {
    inside.lookupSymbol = bind_declaration(inside, service.operandService(), declaration);
  }
  return translate_eqn_items(inside, service, sorted.eqnItems());
}

}  // namespace korvane::compiler::core
