#include "expr/signal_error.hpp"

#include "messages/messages.hpp"
#include "platform/brf/stack_headroom.hpp"

namespace korvane::compiler::core {
namespace {

boost::optional<IdPath> plain_path(Variable const& variable) {
  auto const pair = to_pathtailpair(variable);
  if (!pair || pair->second) return boost::none;
  return pair->first;
}

/// The name that the expression is, apart from any units given to it or taken off.
boost::optional<IdPath> extract_variable_path(Expr const& expr) {
  brf::check_stack_headroom();
  if (auto const* variable = expr.getIf<Variable>()) return plain_path(*variable);
  if (auto const* full = expr.getIf<FullPathVariable>(); full && full->originalVariable()) {
    return plain_path(*full->originalVariable());
  }
  if (auto const* binding = expr.getIf<UnitExpr>()) return extract_variable_path(binding->expr());
  if (auto const* extraction = expr.getIf<ValueExpr>()) return extract_variable_path(extraction->expr());
  return boost::none;
}

boost::optional<IdPath> signal_path(Expr const& expr) {
  auto const* call = expr.getIf<NativeFunctionCall>();
  if (!call || call->arguments().size() < 2) return boost::none;
  return extract_variable_path(call->arguments()[1]);
}

}  // namespace

brf::MessageException make_signal_connection_error(InvalidSignalEquation const& failure, Expr const& expr,
                                                   ExprTranslatorContext const& ctx) {
  brf::Location const& location = expr_location(expr);
  auto const path = signal_path(expr);
  if (!path) return make_exe<msg::InvalidGenericSignalConnection>(location, failure.type0, failure.type1);

  // The member of an object that the client can name is shown by itself, with the object beside it.
  std::u16string const object = path->size() == 2 ? ctx.env.resolveObject(Ident(path->front())) : u"";
  std::string const name = object.empty() ? path->string() : path->back().string();
  auto error = make_exe<msg::InvalidSignalConnection>(location, name, failure.type0, failure.type1);
  if (!object.empty()) error.addObject(object);
  return error;
}

}  // namespace korvane::compiler::core
