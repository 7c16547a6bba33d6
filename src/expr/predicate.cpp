/*
 * Turns a condition into a logical scalar in three steps: the operand service translates it as a
 * value, its type is checked, and the converted expression is tagged with the source range. A type
 * that fails the check ends in a decorated InvalidPredicate instead.
 */
#include "expr/predicate.hpp"

#include "expr/conditional.hpp"
#include "messages/messages.hpp"
#include "translator/decoration.hpp"

namespace korvane::compiler::core {
namespace {

brf::MessageException invalid_predicate(ExprTranslatorContext const& ctx,
                                        ExprTranslatorService const& service, Expr const& condition,
                                        data2::core::Type const& type) {
  auto failure = make_exe<msg::InvalidPredicate>({}, type);
  decorate_exception(failure, condition, ctx, condition_decider(ctx, service));
  return failure;
}

}  // namespace

kel::core::Expression translate_predicate(ExprTranslatorContext const& ctx,
                                          ExprTranslatorService const& service, Expr const& condition) {
  auto const value = translate_to_value(ctx, service.operandService(), condition);
  auto const& type = value.type();
  // Both tests are needed: an array of three doubles is refused for its size, whatever its data
  // type converts to.
  if (!type.size().isScalar() || !data2::kel::is_logical_conversion_supported(type)) {
    throw invalid_predicate(ctx, service, condition, type);
  }
  auto const logical =
      data2::kel::convert_to_logical(value.expr(), type.dataType(), type.size().numElements());
  // The size check has left exactly one element, so index 0 is the whole value. The tag goes on
  // last and thus encloses the conversion too.
  return ctx.env.tagRange(kel::core::ScalarIndex(logical, lang::core::Constant(0UL)), expr_range(condition));
}

}  // namespace korvane::compiler::core
