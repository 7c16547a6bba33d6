/*
 * Finds the type of an expression in which some instance paths have no value yet.
 * HeuristicExprTyper translates the expression with a service that turns a missing value into an
 * exception. Sums and differences catch it for each operand and borrow the type of a typed one;
 * elsewhere it travels up, and at the top it becomes an empty result.
 */
#include "korvane/heuristic_expr_typer.hpp"

#include "expr/value_service.hpp"
#include "platform/brf/stack_headroom.hpp"
#include "translator/context.hpp"

namespace korvane::compiler::core {
namespace {

/// The expression needs an instance path that has no value yet.
class HeuristicNotYetTypedId : public brf::InternalException {
 public:
  HeuristicNotYetTypedId() : InternalException("HeuristicNotYetTypedId") {}

  std::unique_ptr<brf::Exception> clone() const override {
    return std::make_unique<HeuristicNotYetTypedId>();
  }
};

/// The client's lookup, for which finding nothing is no error of the user's.
struct HeuristicLookup {
  boost::optional<TypedExpression> operator()(UniquePath const& path) const {
    // The exception unwinds the translation up to the nearest enclosing sum, or to
    // HeuristicExprTyper if there is none.
    if (auto value = lookup(path)) return value;
    throw HeuristicNotYetTypedId();
  }

  std::reference_wrapper<LookupUniquePathFcn const> lookup;
};

class HeuristicTranslateService final : public ValueTranslateService {
 public:
  TranslatedExpr baseTranslate(ExprTranslatorContext const& ctx, Expr const& expr,
                               unsigned long nOut) const override {
    brf::check_stack_headroom();
    // The first call still has the client's lookup and gets it wrapped. Nested calls recognize the
    // wrapper by its type, so it is not wrapped again.
    if (!ctx.lookupUniquePathFcn.get().target<HeuristicLookup>()) return withHeuristicLookup(ctx, expr, nOut);
    auto const* op = expr.getIf<OpExpr>();
    if (op && (op->opType() == OpExprType::Add || op->opType() == OpExprType::Subtract))
      return translateSum(ctx, *op);
    return ValueTranslateService::baseTranslate(ctx, expr, nOut);
  }

 private:
  TranslatedExpr withHeuristicLookup(ExprTranslatorContext ctx, Expr const& expr, unsigned long nOut) const {
    // Must be a named local: `ctx` only refers to it, and it has to live until `baseTranslate`
    // returns. It captures the client's lookup before `ctx` is pointed at the wrapper.
    LookupUniquePathFcn const lookup = HeuristicLookup{ctx.lookupUniquePathFcn};
    ctx.lookupUniquePathFcn = lookup;
    return baseTranslate(ctx, expr, nOut);
  }

  boost::optional<TypedExpression> tryOperand(ExprTranslatorContext const& ctx, Expr const& operand) const {
    // Only the missing value is caught here; a genuine error in an operand still reaches the
    // caller.
    try {
      return translate_to_value(ctx, *this, operand);
    } catch (HeuristicNotYetTypedId const&) {
      return boost::none;
    }
  }

  TranslatedExpr translateSum(ExprTranslatorContext const& ctx, OpExpr const& sum) const {
    auto const typed =
        brf::transformed(sum.operands(), [&](Expr const& operand) { return tryOperand(ctx, operand); });
    auto const first =
        std::find_if(typed.begin(), typed.end(), [](auto const& value) { return value.has_value(); });
    // An enclosing sum can still recover from this, since it translates this one through
    // `tryOperand`.
    if (first == typed.end()) throw HeuristicNotYetTypedId();

    // Only its type matters, as HeuristicExprTyper drops the translated expression. In `x + y`
    // with `x` unknown and `y` a length, both operands enter the check as lengths.
    TypedExpression const placeholder((*first)->type(), lang::core::ValuePath("HeuristicOperand"));
    auto const operands =
        brf::transformed(typed, [&](auto const& value) { return value.value_or(placeholder); });
    return Outputs(ctx.env.translator().opTranslator()(to_data_op(sum.opType()), operands));
  }
};

}  // namespace

boost::optional<data2::core::Type> HeuristicExprTyper::operator()(Expr const& expr) const {
  try {
    return to_typed_expression(translator_(expr, HeuristicTranslateService(), 1), expr_location(expr)).type();
  } catch (HeuristicNotYetTypedId const&) {
    return boost::none;
  }
}

}  // namespace korvane::compiler::core
