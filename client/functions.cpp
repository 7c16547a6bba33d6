/*
 * Decides what a name with arguments means. The parser leaves it as a `Variable`; `resolve`
 * replaces it by the kind of call that fits the function registered under that path, or leaves it
 * as indexing. A function must be registered before an expression that calls it is resolved.
 * Functions written as text are parsed and checked in `define`, but resolved in `load`, which a
 * translator reaches through `loaders`.
 */
#include "client/functions.hpp"

#include "korvane/special_equations.hpp"
#include "platform/frontend/children.hpp"
#include "platform/frontend/errors.hpp"
#include "platform/frontend/expr_transform.hpp"
#include "platform/frontend/messages.hpp"
#include "platform/frontend/parse.hpp"
#include "platform/frontend/to_string.hpp"

namespace korvane::client {
namespace {

/// A colon, or a name given twice, has no meaning in a call.
bool fits_a_call(Arguments const& arguments) {
  // The set fills while the arguments are checked: of the names a, b, a the third is not inserted,
  // and the call is refused. Without arguments both checks hold, so `f()` fits.
  boost::unordered_set<brf::HcId, brf::Hash> names;
  auto const is_new = [&](NamedArgument const& named) { return names.insert(named.ident().id()).second; };
  auto const is_value = [](Subscript const& subscript) {
    return subscript.type() == Subscript::Type::Expression;
  };
  return std::all_of(arguments.posArgs().begin(), arguments.posArgs().end(), is_value) &&
         std::all_of(arguments.namedArgs().begin(), arguments.namedArgs().end(), is_new);
}

brf::MessageException syntax_error(std::string const& expected, Expr const& found) {
  return make_msg_exe(frontend_msg::SyntaxError::make(expected, u"'" + to_user_string(found) + u"'"),
                      expr_location(found));
}

/// What `load` can make a function of: a let whose items name its outputs, at least one, or are
/// assertions, and which has a declaration or an assertion, since a function has at least one of those.
/// Raises SyntaxError at the body, or at the first item that is neither.
Expr const& function_body(Expr const& body) {
  auto const* let = body.getIf<LetExpr>();
  auto const is_output = [](EqnItem const& item) { return item.is<Expr>(); };
  if (!let || std::none_of(let->eqnItems().begin(), let->eqnItems().end(), is_output))
    throw syntax_error("a let-expression that names at least one output of the function", body);
  for (EqnItem const& item : let->eqnItems()) {
    auto const* output = item.getIf<Expr>();
    auto const* name = output ? output->getIf<Variable>() : nullptr;
    // `load` relies on this when it takes each output for a plain variable; `a.b` and `a(1)` are
    // refused.
    if (output && !(name && name->leadingPath().empty() && !name->tail()))
      throw syntax_error("the name of an output or an assertion", *output);
  }
  if (let->declarations().empty() && std::all_of(let->eqnItems().begin(), let->eqnItems().end(), is_output))
    throw syntax_error("a declaration or an assertion besides the outputs of the function", body);
  return body;
}

}  // namespace

class Functions::Resolver final : public ExprTransformVisitor {
 public:
  Resolver(Functions const& functions, IsValueFcn const& isValue)
      : functions_(functions), isValue_(isValue) {}

 private:
  using ExprTransformVisitor::operator();

  boost::optional<Expr> operator()(Variable const& variable) override {
    auto const pair = to_pathtailpair(variable);
    // Only the first name of the path is asked about: if `a` is a value, `a.b(1)` is no call. When
    // no function fits, the name is still tried as a reference below.
    if (pair && pair->second && fits_a_call(*pair->second) && !isValue_(pair->first.front())) {
      // The call is built from arguments not yet resolved, so they are visited now: in `max(x,
      // max(x, x))` the outer call is made first, then the inner one.
      if (auto call = toCall(pair->first, *pair->second, variable.range())) return processChildren(*call);
    }
    auto const reference = variable.leadingPath().empty() ? boost::none : to_valueref(variable);
    if (!reference) return boost::none;
    return processChildren(*reference);
  }

  Expr processChildren(Expr const& expr) {
    return map_children(expr, [this](Expr const& child) { return process(child); });
  }

  // The first kind that fits wins: defined, then host, then native. `fits_a_call` has already
  // ruled out colons and repeated names, so each subscript is an expression and no named argument
  // is lost.
  boost::optional<Expr> toCall(IdPath const& path, Arguments const& arguments,
                               brf::Range const& range) const {
    Exprs const positional = brf::transformed(arguments.posArgs(), &Subscript::expr);
    std::map<brf::HcId, Expr> named;
    for (NamedArgument const& argument : arguments.namedArgs())
      named.emplace(argument.ident().id(), argument.value());

    // A defined function is called by position only, so with a named argument the search goes on
    // to the other kinds.
    if (functions_.definitions_.count(path) && named.empty())
      return Expr(KorvaneFunctionCall(path, positional, range));
    if (functions_.hosts_.count(path)) return Expr(HostcalcFunctionCall(path, positional, named, range));
    // A path with this prefix that gets this far becomes a native call whether or not `natives_`
    // has it.
    if (functions_.natives_.find(path) || path.string().starts_with("internal.specialEquation.")) {
      return Expr(NativeFunctionCall(path, positional, named, range));
    }
    return boost::none;
  }

  Functions const& functions_;
  IsValueFcn const& isValue_;
};

Functions::Functions() : natives_(data2::kel::standard_function_environment()) {
  auto const signals = special_equation_environment();
  for (char const* path : {"internal.specialEquation.signal", "internal.specialEquation.strict_signal"}) {
    addNative(path, signals.get(IdPath(path)));
  }
}

void Functions::addNative(std::string_view path, data2::kel::Function const& function) {
  natives_.add(IdPath(path), function);
}

void Functions::declareHost(std::string_view path) { hosts_.insert(IdPath(path)); }

void Functions::define(std::string_view path, std::vector<std::string_view> const& inputs,
                       Source const& body) {
  auto const to_input = [](std::string_view name) { return Ident(brf::HcId(name)); };
  // The body is parsed and checked before the table changes, so an error leaves an earlier
  // definition in place; otherwise the new one replaces it.
  Expr const parsed = str_to_astexpr(body.text, body.file, body.line);
  definitions_.insert_or_assign(IdPath(path),
                                Definition{brf::transformed(inputs, to_input), function_body(parsed)});
}

Expr Functions::resolve(Expr const& expr, IsValueFcn const& isValue) const {
  Resolver resolver(*this, isValue);
  return expr_transform(expr, resolver);
}

KVNFcnEnv Functions::loaders() const {
  return {.loadFcn = [this](IdPath const& path) { return load(path); }};
}

/// The body is resolved only now, so that it may call functions defined after it.
VFKVNFunction Functions::load(IdPath const& path) const {
  Definition const& definition = definitions_.at(path);
  // Inputs are values even where a function has the same name: with an input `n`, `n(1)` indexes
  // it.
  auto const is_input = [&](brf::HcId const& name) {
    return std::count(definition.inputs.begin(), definition.inputs.end(), Ident(name)) > 0;
  };
  LetExpr const body = resolve(definition.body, is_input).get<LetExpr>();

  // Outputs keep the order in which the let names them, so `in lo; hi end` gives `lo` first. The
  // assertions come after all the declarations.
  Expressions<VFFunctionOutput> outputs;
  auto items = brf::transformed(body.declarations(),
                                [](auto const& declaration) { return VFFunctionEqnItem(declaration); });
  for (EqnItem const& item : body.eqnItems()) {
    item.visit([&](Expr const& output) { outputs.push_back(output.get<Variable>().id()); },
               [&](EqnAssertion const& assertion) { items.push_back(VFFunctionEqnItem(assertion)); });
  }
  return VFKVNFunction(Ident(path.back(), body.range()), brf::BasicHcIdPath<0>(Expressions<brf::HcId>(path)),
                       {}, {}, VFKVNFunction::Outputs(outputs), definition.inputs,
                       VFKVNFunction::Items(items), {}, body.location().fileName());
}

}  // namespace korvane::client
