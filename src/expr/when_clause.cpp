#include "expr/when_clause.hpp"

#include "expr/predicate.hpp"
#include "expr/special_functions.hpp"
#include "translator/context.hpp"

namespace korvane::compiler::core {
namespace {

kel::core::Equation translate_when_assignment(ExprTranslatorContext const& ctx,
                                              ExprTranslatorService const& service,
                                              IdentValuePair const& assignment) {
  OpExpr const equation(OpExprType::Equal, Variable(assignment.ident()), assignment.value(),
                        assignment.ident().range() + expr_range(assignment.value()));
  Expr const update = equation_to_function_call(equation, update_function_id());
  return {translate_to_value(ctx, service.operandService(), update).expr(), {}};
}

kel::core::Event translate_when_branch(ExprTranslatorContext const& ctx, ExprTranslatorService const& service,
                                       WhenBranch const& branch,
                                       boost::optional<kel::core::Event> elseEvent) {
  auto const condition = translate_predicate(ctx, service.operandService(), branch.predicate());
  auto const equations = brf::transformed(branch.body(), [&](IdentValuePair const& assignment) {
    return translate_when_assignment(ctx, service, assignment);
  });
  return {condition, equations, {}, std::move(elseEvent)};
}

}  // namespace

kel::core::Event translate_when_clause(ExprTranslatorContext const& ctx, ExprTranslatorService const& service,
                                       WhenClause const& clause) {
  boost::optional<kel::core::Event> later;
  for (std::size_t i = clause.elseWhens().size(); i-- > 0;) {
    later = translate_when_branch(ctx, service, clause.elseWhens()[i], later);
  }
  return translate_when_branch(ctx, service, clause.whenBranch(), later);
}

}  // namespace korvane::compiler::core
