// The paths of the special functions, and the rewriting of equations to calls of them.
#include "expr/special_functions.hpp"
#include "platform/brf/immortal.hpp"

namespace korvane::compiler::core {
namespace {

// Appends the name to a copy of the namespace path, so "signal" gives
// internal.specialEquation.signal. Each call makes another immortal path, which is why the callers
// keep the reference in a static.
IdPath const& make_special_path(std::string_view name) {
  IdPath path = special_equation_namespace();
  path.push_back(brf::HcId(name));
  return brf::immortal<IdPath>(path);
}

}  // namespace

IdPath const& special_equation_namespace() {
  static auto const& path = brf::immortal<IdPath>("internal.specialEquation");
  return path;
}

bool has_id_path_prefix(IdPath const& prefix, IdPath const& path) {
  // The size test must come first, since std::equal with three iterators would read past the end
  // of a shorter path. A path counts as its own prefix.
  return prefix.size() <= path.size() && std::equal(prefix.begin(), prefix.end(), path.begin());
}

IdPath const& general_function_id() {
  static auto const& path = make_special_path("general");
  return path;
}

IdPath const& update_function_id() {
  static auto const& path = make_special_path("update");
  return path;
}

IdPath const& signal_function_id() {
  static auto const& path = make_special_path("signal");
  return path;
}

IdPath const& strict_signal_function_id() {
  static auto const& path = make_special_path("strict_signal");
  return path;
}

Expr equation_to_function_call(Expr const& expr, IdPath const& path) {
  auto const* equation = expr.getIf<OpExpr>();
  if (!equation || equation->opType() != OpExprType::Equal) return expr;
  // The operands keep their order, on which the asymmetric overloads rely: the left side becomes
  // argument 0.
  return NativeFunctionCall(path, equation->operands(), {}, equation->range());
}

// An equation already rewritten is no longer an OpExpr, so a second pass returns it unchanged.
Expr apply_special_equation(Expr const& eqn, EqnTag::Type tag) {
  if (tag == EqnTag::Type::Signal) return equation_to_function_call(eqn, signal_function_id());
  if (tag == EqnTag::Type::StrictSignal) return equation_to_function_call(eqn, strict_signal_function_id());
  return eqn;
}

}  // namespace korvane::compiler::core
