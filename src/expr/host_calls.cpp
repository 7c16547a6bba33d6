// Calls of the host's functions: evaluated at once, or typed and left to the simulation.
#include "expr/constants.hpp"
#include "expr/value_visitor.hpp"
#include "messages/messages.hpp"
#include "platform/brf/stack_headroom.hpp"

namespace korvane::compiler::core {
namespace {

using ExecutionMode = HCFcnEnv::ExecutionMode;

// Looks only at arguments whose `rtp` entry is set. Other arguments that cannot be evaluated do
// not count here.
bool has_non_constant_rtp(TranslatedArguments const& arguments) {
  for (std::size_t i = 0; i < arguments.values.size(); ++i) {
    if (arguments.rtp[i] && !SimpleEvaluate::isEvaluable(arguments.values[i].expr())) return true;
  }
  return false;
}

/// One call with its translated arguments.
struct HostCall {
  // Stops at the first argument in another unit. The host functions get bare values or array
  // types, so a unit would be lost without notice.
  void requireUnitOne() const {
    for (std::size_t i = 0; i < arguments.size(); ++i) {
      if (!arguments[i].type().unit().isOne()) throw argumentError<msg::HCFcnRequireOneUnit>(i);
    }
  }

  // Runs the function during translation, so each argument must evaluate to a constant and the
  // outputs are constants too.
  OptionalOutputs evaluate() const {
    lang::core::Constants inputs{nOut};
    HeldWarnings warnings;
    SimpleEvaluate const evaluator = make_evaluator_with_notes(env, warnings);
    for (std::size_t i = 0; i < arguments.size(); ++i) inputs.push_back(evaluateArgument(evaluator, i));

    // The host finds the function under a path that starts with the name of the execution mode.
    IdPath path(HCFcnEnv::ExecutionModeStr(ExecutionMode::Interpreted));
    path.append(call.path());
    auto const results = env.hcFcnEnv().evaluationFcn(path, inputs).get<lang::core::Tuple>().constants();
    if (results.size() < nOut) throw tooFewReturns(results.size());

    // A typed expression is always an array, also where the host answers with a scalar.
    auto values = outputs(brf::transformed(results, lang::core::value_type),
                          [&](std::size_t k) { return lang::core::to_array(results[k]); });
    // The evaluation is over by now, so its warnings go onto the outputs to be given when those
    // are evaluated.
    warnings.keepIn(values);
    return values;
  }

  // Leaves the call in the model. The host is asked for the result type first, then for the index,
  // and both go into the translated call.
  OptionalOutputs translate(ExecutionMode mode) const {
    HCFcnEnv const& host = env.hcFcnEnv();
    lang::core::Types types;
    HostArguments pairs;
    for (TypedExpression const& argument : arguments) {
      // The same array type goes into both lists, which stay in argument order. The unit is left
      // out, as `requireUnitOne` has already checked it.
      types.push_back(argument.type().arrayType());
      pairs.emplace_back(argument.expr(), types.back());
    }

    lang::core::Type const result_type = host.typerFcn(call.path(), types);
    auto const& result_types = result_type.get<lang::core::TupleType>().types();
    if (result_types.size() <= nOut) throw tooFewReturns(result_types.size());

    std::size_t const index = host.indexingFcn(call.path(), types);
    auto const xform = [this](kel::core::Expression const& expression) { return env.transform(expression); };
    auto const tuple = host.translatorFcn(call.path(), index, pairs, result_type, mode, xform);
    // Each output picks its place from the same `tuple` expression, so the host translates the
    // call only once however many outputs are wanted.
    return outputs(result_types, [&](std::size_t k) { return kel::core::Extract(tuple, k); });
  }

  lang::core::Constant evaluateArgument(SimpleEvaluate const& evaluator, std::size_t i) const {
    try {
      return evaluator.evalWithError(arguments[i].expr(), call.location());
    } catch (brf::NestingTooDeep const&) {
      // Running out of stack is no fault of the argument, so it must not be reported as a
      // non-constant input.
      throw;
    } catch (brf::Exception const& cause) {
      // Names the argument's position and keeps the evaluator's own failure as the cause.
      throw with_cause(argumentError<msg::HCFcnRequireConstantInput>(i), cause);
    }
  }

  /// The outputs wanted, in the unit 1. One whose type is no array type is missing.
  template <class ExpressionOf>
  OptionalOutputs outputs(lang::core::Types const& types, ExpressionOf expression_of) const {
    Expressions<boost::optional<TypedExpression>> values;
    for (std::size_t k = 0; k < nOut; ++k) {
      boost::optional<TypedExpression> value;
      if (auto const* array = types[k].getIf<lang::core::ArrayType>()) {
        value = TypedExpression({*array, env.unitOne().base()}, expression_of(k));
      }
      // A missing output is still pushed, to keep positions aligned: if the second of three types
      // is no array type, the result is value, none, value.
      values.push_back(std::move(value));
    }
    return OptionalOutputs(std::move(values));
  }

  template <class M>
  brf::MessageException argumentError(std::size_t i) const {
    // Positions are counted from 0 here and from 1 in messages, so `i` = 0 is reported as "1".
    return make_exe<M>(call.location(), call.path().string(), std::to_string(i + 1));
  }

  brf::MessageException tooFewReturns(std::size_t count) const {
    return make_exe<msg::HostcalcFunctionNoEnoughReturns>(call.location(), call.path().string(),
                                                          std::to_string(count), std::to_string(nOut));
  }

  // The members below refer to the caller's objects, so a `HostCall` must not outlive the visit
  // that makes it.
  ExprEnvironment const& env;
  HostcalcFunctionCall const& call;
  PerOperand<TypedExpression> const& arguments;
  unsigned long nOut;
};

}  // namespace

TranslatedExpr TranslateVisitor::operator()(HostcalcFunctionCall const& call) const {
  ExprEnvironment const& env = ctx_.env;
  // Checked before any argument is translated. Enumeration calls are let through even where host
  // calls are rejected.
  if (env.hcFcnEnv().rejectHostCalls != 0 && !call.isEnum())
    throw make_exe<msg::InvalidHostcalcCall>(call.location());

  // A named local, because `host_call` keeps a reference to its values.
  auto const arguments = translateArguments(call.arguments(), Expansion::On);
  HostCall const host_call{env, call, arguments.values, nOut_};
  host_call.requireUnitOne();

  bool const non_constant_rtp = has_non_constant_rtp(arguments);
  auto const mode = env.hcFcnEnv().executionModeFcn(non_constant_rtp, env.flag1(), env.flag2());
  // Evaluates at once only in interpreted mode and with no `rtp` argument left open. Any other
  // argument that is not constant still goes to `evaluate` in that mode, and raises its error
  // there.
  return mode == ExecutionMode::Interpreted && !non_constant_rtp ? host_call.evaluate()
                                                                 : host_call.translate(mode);
}

}  // namespace korvane::compiler::core
