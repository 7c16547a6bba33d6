// Names, references and subscripts in value position.
#include "expr/value_visitor.hpp"
#include "messages/messages.hpp"
#include "platform/frontend/to_string.hpp"
#include "values/return_values.hpp"

namespace korvane::compiler::core {
namespace {

template <class Name>
[[gnu::cold, gnu::noinline]] brf::MessageException unknown(Name const& name) {
  return make_exe<msg::InvalidFunctionOrValue>(name.location(), Expr(name));
}

/// A failure of the client's lookup is placed on the variable's line, which also spares it the decoration.
boost::optional<TypedExpression> look_up(Variable const& variable, ExprLookupSymbol const& scope) {
  try {
    return scope.lookup(variable.id());
  } catch (brf::AttributedException& failure) {
    if (failure.stack().empty()) failure.stack().push_back(line_frame(variable.location()));
    throw;
  }
}

bool is_colon(Subscript const& subscript) { return subscript.type() == Subscript::Type::Colon; }

}  // namespace

TypedExpression TranslateVisitor::applySubscripts(TypedExpression const& value,
                                                  Subscripts const& subscripts) const {
  auto const indexer = ctx_.env.translator().indexer();
  if (subscripts.empty()) return value;
  if (subscripts.size() == 1 && is_colon(subscripts.front())) return indexer(value);

  ExprTranslatorContext inside = ctx_;
  Expressions<TypedExpression> indices;
  for (Subscript const& subscript : subscripts) {
    inside.endState = data2::kel::ExprEndState(value.type().size(), indices.size(), subscripts.size());
    indices.push_back(is_colon(subscript) ? inside.endState.colon(subscript.location())
                                          : translate_to_value(inside, service_, subscript.expr()));
  }
  return indexer(value, Expressions1<TypedExpression>(std::move(indices)));
}

TranslatedExpr TranslateVisitor::operator()(Time const&) const {
  return ctx_.env.translateFunctionCall(IdPath("time"), {});
}

TranslatedExpr TranslateVisitor::operator()(EndIndex const& end) const {
  return make_translated_expr(ctx_.endState.end(end.location()));
}

TranslatedExpr TranslateVisitor::operator()(Variable const& variable) const {
  if (!variable.leadingPath().empty())
    throw make_exe<msg::NonLocalValue>(variable.location(), Expr(variable));
  auto value = look_up(variable, ctx_.lookupSymbol);
  if (!value) throw unknown(variable);

  auto const& tail = variable.tail();
  if (!tail) return make_translated_expr(*std::move(value));
  if (auto const& named = tail->namedArgs(); !named.empty()) {
    throw make_exe<msg::NamedArgumentsInVariableReference>(named.front().location());
  }
  return make_translated_expr(applySubscripts(*value, tail->posArgs()));
}

TranslatedExpr TranslateVisitor::operator()(FullPathVariable const& variable) const {
  auto values = brf::transformed(variable.paths(), [&](UniquePath const& path) {
    if (auto value = ctx_.lookupUniquePathFcn(path)) return *std::move(value);
    throw unknown(variable);
  });
  if (!variable.subs()) return TranslatedEqnItems(TypedExpressionList(std::move(values)));
  if (values.empty()) throw unknown(variable);
  return make_translated_expr(applySubscripts(values.front(), variable.subs()->subs()));
}

TranslatedExpr TranslateVisitor::operator()(RelativePathVariable const& variable) const {
  throw make_exe<msg::InvalidRelativePathVariable>(variable.location());
}

TranslatedExpr TranslateVisitor::operator()(ValueRef const& reference) const {
  auto values = ctx_.lookupSymbol.lookup(reference);
  auto const* subs = reference.tail() ? reference.tail()->getIf<ParenSubs>() : nullptr;
  if (!subs) return TranslatedEqnItems(TypedExpressionList(std::move(values)));
  if (values.empty()) throw unknown(reference);
  return make_translated_expr(applySubscripts(values.front(), subs->subs()));
}

TranslatedExpr TranslateVisitor::operator()(ObjectRef const& reference) const {
  throw make_exe<msg::InvalidReferenceToContainerAsValue>(reference.location(), Expr(reference));
}

}  // namespace korvane::compiler::core
