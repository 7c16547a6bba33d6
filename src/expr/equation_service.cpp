// The translation of expressions in equation position.
#include "expr/conditional.hpp"
#include "expr/guarded_visit.hpp"
#include "expr/let.hpp"
#include "messages/messages.hpp"
#include "platform/brf/immortal.hpp"
#include "values/return_values.hpp"

namespace korvane::compiler::core {
namespace {

using data2::core::Type;
using lang::core::ArraySize;

constexpr auto residual_data_type = lang::core::type::Id::Double;

// Keeps the shape and data type of the difference and converts it to the computational unit
// belonging to its own unit.
TranslatedExpr make_equation_residual(ExprEnvironment const& env, TypedExpression const& difference,
                                      brf::Location const& location) {
  Type const& type = difference.type();
  // Emptiness is tested before the data type, so an empty difference of a wrong type is reported
  // as empty.
  if (type.size().numElements() == 0) throw make_exe<msg::EmptyEquationType>(location);
  if (type.dataType() != residual_data_type) throw make_exe<msg::InvalidEquationType>(location, type);
  Type const target(type.arrayType(), env.computationalUnit(env.toUnitExpression(type.unit())).base());
  return make_translated_expr({target, data2::kel::Coerce()(type, difference.expr(), target)});
}

/// Residuals of different shapes face each other as columns.
ArraySize common_residual_size(ArraySize const& a, ArraySize const& b, brf::Location const& location) {
  if (a == b) return a;
  // Equal counts are enough: a 2-by-3 and a 3-by-2 residual both become 6-by-1, while a 2-by-3 and
  // a 2-by-2 raise the error.
  if (a.numElements() == b.numElements()) return {a.numElements(), 1};
  throw make_exe<msg::InconsistentIfEquationSizes>(location, a, b);
}

/// Residuals of different units are relabelled with the unit 1: zero is zero in every unit.
MergedExpressions merge_equation_branches(TypedExpression const& a, TypedExpression const& b,
                                          brf::Location const& location) {
  // A unit that both sides share is kept, so only a real difference loses it.
  auto const unit =
      a.type().unit() == b.type().unit() ? a.type().unit() : unit_manager::UnitExpression(true).base();
  Type const type(residual_data_type, common_residual_size(a.type().size(), b.type().size(), location), unit);
  auto const reshaped = [&](TypedExpression const& residual) {
    // The source type already names the target unit, so the coercion changes the shape alone.
    // Naming the residual's own unit instead would ask for a unit conversion.
    return data2::kel::Coerce()({residual_data_type, residual.type().size(), unit}, residual.expr(), type);
  };
  auto const second = reshaped(b);
  return {type, reshaped(a), second};
}

/// The handlers for the alternatives of one expression.
class EquationVisitor {
 public:
  EquationVisitor(ExprTranslatorContext const& ctx, ExprTranslatorService const& service,
                  Expr const& equation)
      : ctx_(ctx), service_(service), equation_(equation) {}

  // Among operators only equality makes an equation. It is rewritten as a call of the general
  // function on the same operands, so it takes the same way to a residual as the special equations
  // do.
  TranslatedExpr operator()(OpExpr const& op) const {
    if (op.opType() != OpExprType::Equal) throw invalid();
    return residualOf(equation_to_function_call(equation_, general_function_id()));
  }

  // A bare name is an equation only if it reads as a path and that path is a special equation.
  TranslatedExpr operator()(Variable const& variable) const {
    auto const pair = to_pathtailpair(variable);
    if (!pair || !is_special_equation(pair->first)) throw invalid();
    return residualOf(equation_);
  }

  TranslatedExpr operator()(NativeFunctionCall const& call) const {
    if (!is_special_equation(call.path())) throw invalid();
    return residualOf(equation_);
  }

  // The service passed on is the equation service, so the items of the branches are translated as
  // equations again, and the merge function reconciles their shapes and units.
  TranslatedExpr operator()(IfExpr const& conditional) const {
    return translate_if_expr(ctx_, service_, merge_equation_branches, conditional);
  }

  TranslatedExpr operator()(LetExpr const& let) const { return translate_let_expr(ctx_, service_, let); }

  // The wrapped expression goes through this same visitor. Mismatches between branches are
  // renamed, because the message for a conditional would not fit what the user wrote. Other
  // failures pass unchanged.
  TranslatedExpr operator()(ModechartEqnExpr const& modes) const {
    try {
      return (*this)(modes.expr());
    } catch (brf::Exception const& failure) {
      if (failure.id() != msg::InconsistentIfEquationSizes::id &&
          failure.id() != msg::InconsistentIfExpressions::id)
        throw;
      throw make_exe<msg::InconsistentModechartEqn>(modes.location());
    }
  }

  // Overload resolution prefers the handlers above, so this takes just the alternatives that have
  // none and rejects them.
  TranslatedExpr operator()(auto const&) const { throw invalid(); }

 private:
  brf::MessageException invalid() const { return make_exe<msg::InvalidEquation>(expr_location(equation_)); }

  // The call is translated as a value by the operand service, since its operands are not
  // equations. Errors point at `equation_`, because `call` may be a rewritten form of it.
  TranslatedExpr residualOf(Expr const& call) const {
    return make_equation_residual(ctx_.env, translate_to_value(ctx_, service_.operandService(), call),
                                  expr_location(equation_));
  }

  // References only: a visitor serves one `baseTranslate` call and must not outlive it.
  ExprTranslatorContext const& ctx_;
  ExprTranslatorService const& service_;
  Expr const& equation_;
};

class TranslateService final : public ExprTranslatorService {
 public:
  explicit TranslateService(ExprTranslatorService const& operands) : operands_(operands) {}

  // The number of outputs is ignored here. Passing `*this` to the visitor is what keeps nested
  // branches and let bodies in equation position.
  TranslatedExpr baseTranslate(ExprTranslatorContext const& ctx, Expr const& expr,
                               unsigned long) const override {
    return guarded_visit(ctx, expr, EquationVisitor(ctx, *this, expr));
  }

  ExprTranslatorService const& operandService() const override { return operands_; }

 private:
  ExprTranslatorService const& operands_;
};

}  // namespace

ExprTranslatorService const& equation_translate_service() {
  // Built on the first call, over the value service that translates the operands, and shared from
  // then on.
  static auto const& service = brf::immortal<TranslateService>(value_translate_service());
  return service;
}

}  // namespace korvane::compiler::core
