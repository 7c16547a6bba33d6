// If-expressions, in value and in equation position.
#pragma once

#include "korvane/translate_service.hpp"
#include "platform/frontend/children.hpp"

namespace korvane::compiler::core {

/// An element of a branch and the matching one of the branches after it, brought to one type.
struct MergedExpressions {
  data2::core::Type type;
  kel::core::Expression first;
  kel::core::Expression second;
};

using MergeBranchesFcn = std::function<MergedExpressions(TypedExpression const& branch,
                                                         TypedExpression const& rest, brf::Location const&)>;

/// Whether a condition that the front end finds plain holds; none for any other. Raises what translating
/// and evaluating it raises.
boost::optional<bool> decided_condition(ExprTranslatorContext const& ctx,
                                        ExprTranslatorService const& service, Expr const& condition);

/// `decided_condition` for a walk that must read what translation keeps. A condition that fails to be decided
/// decides nothing there: translation reports it where it reads it.
DecideFcn condition_decider(ExprTranslatorContext const& ctx, ExprTranslatorService const& service);

/// One conditional element for each element of the branches, or their assertions, each guarded by its
/// branch's condition. A branch that the front end rules out is never translated. Raises
/// InconsistentIfExpressions if the others differ in their number of elements.
TranslatedEqnItems translate_if_expr(ExprTranslatorContext const& ctx, ExprTranslatorService const& service,
                                     MergeBranchesFcn const& merge, IfExpr const& conditional);

}  // namespace korvane::compiler::core
