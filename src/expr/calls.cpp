// The arguments of calls, calls of the typed layer's functions, and the choice of one output.
#include "expr/constants.hpp"
#include "expr/run_time_parameters.hpp"
#include "expr/special_functions.hpp"
#include "expr/value_visitor.hpp"
#include "messages/messages.hpp"
#include "values/return_values.hpp"

namespace korvane::compiler::core {
namespace {

/// An argument that cannot be evaluated stays as it is, for the function to judge.
void fold(ExprEnvironment const& env, TypedExpression& argument, brf::Location const& location,
          HeldWarnings& warnings) {
  if (!SimpleEvaluate::isEvaluable(argument.expr())) return;
  // The type from translation stays and only the expression becomes a constant. Warnings collect
  // in `warnings`, since the constant itself can no longer give them.
  argument = {argument.type(),
              make_evaluator_with_notes(env, warnings).evalWithError(argument.expr(), location)};
}

}  // namespace

TranslatedArguments TranslateVisitor::translateArguments(Exprs const& arguments, Expansion expansion) const {
  TranslatedArguments translated;
  for (Expr const& argument : arguments) {
    // With expansion one argument may give several values, so positions in `values` need not match
    // positions in the call.
    if (expansion == Expansion::On) {
      std::ranges::copy(translateToList(argument).exprs(), std::back_inserter(translated.values));
    } else {
      translated.values.push_back(translateOperand(argument));
    }
    // Growing by `resize` fills only the new slots, so every value from this argument gets this
    // argument's entry and both vectors stay parallel. After two earlier values, an argument that
    // expands to three takes `rtp` from 2 entries to 5.
    translated.rtp.resize(translated.values.size(), reference_rtp(ctx_, service_, argument));
  }
  return translated;
}

// Writes the constants through the span into the caller's own values and returns the warnings this
// raised, which the caller has to attach to what it builds.
HeldWarnings TranslateVisitor::foldRequiredConstants(std::span<TypedExpression> arguments,
                                                     data2::core::ArgSpecSet const& required,
                                                     brf::Location const& location) const {
  HeldWarnings warnings;
  if (required.empty()) return warnings;
  for (std::size_t position = 0; position < arguments.size(); ++position) {
    if (required.count(data2::core::ArgIndex(position)))
      fold(ctx_.env, arguments[position], location, warnings);
  }
  return warnings;
}

TranslatedExpr TranslateVisitor::operator()(NativeFunctionCall const& call) const {
  ExprEnvironment const& env = ctx_.env;
  // Checked before the arguments are translated, so an unavailable path is reported ahead of
  // errors inside them.
  if (!env.translator().functionTranslator().available(call.path())) {
    throw make_exe<msg::InvalidFunctionOrValue>(call.location(), call.path().string());
  }
  auto arguments =
      translateArguments(call.arguments(), is_special_equation(call.path()) ? Expansion::Off : Expansion::On);
  // A view of `arguments.values`: folding through it changes what the function is translated with
  // below.
  std::span const positional(arguments.values.data(), arguments.values.size());

  data2::kel::NamedArguments named;
  std::vector<brf::HcId> names;
  for (auto const& [name, value] : call.namedArguments()) {
    named.push_back({name, translateOperand(value)});
    names.push_back(name);
  }

  // The count is taken after expansion, so one argument that expands to three values counts as
  // three.
  auto const info = env.functionArgInfo()(call.path(), positional.size(), names);
  auto warnings = foldRequiredConstants(positional, info.requiredConstants(), call.location());
  for (auto& [name, value] : named.edit()) {
    if (info.requiredConstants().count(name)) fold(env, value, call.location(), warnings);
  }
  // Runs after both folding steps, so the function sees constants where it requires them. The
  // warnings of folding go onto the outputs, or they would be lost.
  Outputs outputs = env.translateFunctionCall(call.path(), positional, named);
  warnings.keepIn(outputs);
  return outputs;
}

// The callback translates a call through the same service and context as this expression, for as
// many outputs as the resolution asks for.
TranslatedExpr TranslateVisitor::operator()(MRVIndex const& index) const {
  auto const translate = [this](Expr const& call, unsigned long nOut) {
    return service_.baseTranslate(ctx_, call, nOut);
  };
  return make_translated_expr(ctx_.mRVResolutionFcn(index, translate));
}

}  // namespace korvane::compiler::core
