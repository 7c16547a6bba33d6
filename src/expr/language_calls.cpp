// Calls of functions written in the language, which are translated by inlining their bodies.
#include "expr/let.hpp"
#include "expr/value_visitor.hpp"
#include "korvane/dependency_order.hpp"
#include "messages/messages.hpp"
#include "platform/brf/stack_headroom.hpp"

namespace korvane::compiler::core {
namespace {

// An unknown name met while inlining is reported as undefined in the function, keeping the name.
// Other messages pass unchanged.
brf::Message function_call_message_remap(brf::Message const& message) {
  if (message.id() != msg::InvalidFunctionOrValue::id) return message;
  return msg::UndefinedIdentifierInFunction::make(message.datum(0).stringValue());
}

/// One call with its loaded function and its translated arguments.
struct LanguageCall {
  TranslatedExpr translate(ExprTranslatorContext const& ctx, ExprTranslatorService const& service) const {
    LetExpr const body = translate_function_to_let(function);
    // The order matters: `scopeOfInputs` indexes the inputs by argument position and relies on
    // equal counts, and recursion must be caught before the body is translated, or inlining would
    // not end.
    checkArgumentCount();
    checkNotRecursive(ctx.activeFunction);

    // Links this call to the chain of calls being inlined. It lives on the stack and `inside`
    // points to it, so nothing may keep that context after this method returns.
    ActiveFunction const active{call.path(), localName, call.range(), ctx.activeFunction};
    AssertGlobalServices const& global_services = ctx.assertServices.get();
    AssertLocalServices const assert_services{global_services, default_resolve_id_description};

    // A copy, so the caller's names and active function are unchanged when the body is done.
    ExprTranslatorContext inside = ctx;
    inside.lookupSymbol = scopeOfInputs();
    inside.assertServices = assert_services;
    inside.activeFunction = &active;
    // The outputs stand as the equations of the let, so its list of values is the list of outputs.
    return Outputs(translateBody(inside, service, body).get<TypedExpressionList>().exprs());
  }

  // The arguments are counted after expansion, so one argument that expands to two values fills
  // two inputs. For a local function the message also gives its own name, as the path alone does
  // not tell it from its neighbours.
  void checkArgumentCount() const {
    if (function.inputs().size() == arguments.values.size()) return;
    std::string const path = function.path().string();
    std::string const wanted = std::to_string(function.inputs().size());
    std::string const given = std::to_string(arguments.values.size());
    if (!localName) throw make_exe<msg::WrongNumberOfInputs>(call.location(), path, wanted, given);
    throw make_exe<msg::LocalWrongNumberOfInputs>(call.location(), function.name().id().string(), path,
                                                  wanted, given);
  }

  // Walks outwards through the callers, so indirect recursion is found too: when f calls g and g
  // calls f, the second f matches two steps up. Both path and local name must agree, so two local
  // functions under one path may call each other.
  void checkNotRecursive(ActiveFunction const* active) const {
    for (; active; active = active->caller) {
      if (active->path == call.path() && active->localName == localName) {
        throw make_exe<msg::RecursiveFunctionCall>(call.location(), function.name().id().string());
      }
    }
  }

  /// The body sees its inputs, and none of the caller's names.
  ExprLookupSymbol scopeOfInputs() const {
    // Starts from the default lookups and not from the caller's scope. Each pass then wraps the
    // scope so far with one more input.
    ExprLookupSymbol scope(default_lookup_ident_fcn, default_lookup_valueref_fcn);
    for (std::size_t i = 0; i < arguments.values.size(); ++i) {
      scope = ExprLookupSymbol(scope, function.inputs()[i].id(), arguments.values[i], arguments.rtp[i]);
    }
    return scope;
  }

  TranslatedEqnItems translateBody(ExprTranslatorContext const& inside, ExprTranslatorService const& service,
                                   LetExpr const& body) const {
    try {
      return translate_let_expr(inside, service, body);
    } catch (brf::NestingTooDeep const&) {
      // Passed on as it is, without a frame, so that a nesting failure is not dressed up once per
      // inlined call.
      throw;
    } catch (brf::MessageException const& failure) {
      // Adds the place of the call, so an error inside the body can be followed back through each
      // inlined call.
      throw with_frame(remap_message_exception(failure, function_call_message_remap), call.location());
    }
  }

  FunctionCallBase const& call;
  // None for a function found by its path alone.
  boost::optional<brf::HcId> localName;
  TranslatedArguments const& arguments;
  // Held by value, unlike the call and the arguments, so the loaded function lasts as long as its
  // inlining.
  VFKVNFunction function;
};

}  // namespace

TranslatedExpr TranslateVisitor::operator()(KorvaneFunctionCall const& call) const {
  auto const arguments = translateArguments(call.arguments(), Expansion::On);
  return LanguageCall{call, boost::none, arguments, ctx_.env.kvnFcnEnv().loadFcn(call.path())}.translate(
      ctx_, service_);
}

TranslatedExpr TranslateVisitor::operator()(KorvaneLocalFunctionCall const& call) const {
  auto const arguments = translateArguments(call.arguments(), Expansion::On);
  auto const& load = ctx_.env.kvnFcnEnv().localLoadFcn;
  // The function's id goes along both to load it and as `localName`, which the recursion check
  // compares.
  return LanguageCall{call, call.fcnId(), arguments, load(call.path(), call.fcnId())}.translate(ctx_,
                                                                                                service_);
}

}  // namespace korvane::compiler::core
