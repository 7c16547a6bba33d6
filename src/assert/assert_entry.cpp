#include "assert/assert_entry.hpp"

#include "messages/messages.hpp"
#include "platform/frontend/full_path.hpp"
#include "platform/frontend/to_string.hpp"

namespace korvane::compiler::core {
namespace {

LRScalars resolve_assertion_valueref(AssertEntry& entry, AssertDatabase::LookupFcn const& lookup,
                                     ValueRef const& reference) {
  auto const found = lookup(reference);
  if (!found) throw make_exe<msg::InvalidFunctionOrValue>(reference.location(), Expr(reference));
  auto const& names = entry.assertion.letNames;
  bool const hidden = reference.leadingPath().empty() &&
                      std::find(names.begin(), names.end(), reference.id().id()) != names.end();
  for (LRScalar const& value : *found) {
    UniquePath const path = value.fullPath(entry.owner->path);
    entry.pending.insert(path);
    if (!hidden) entry.references.emplace(key_of(reference), path);
  }
  return *found;
}

boost::optional<LRScalar> resolve_assertion_variable(ResolveValueRefFcn const& resolve,
                                                     Variable const& variable) {
  if (!variable.leadingPath().empty()) return boost::none;
  auto const reference = to_valueref(variable);
  LRScalars const found = reference ? resolve(*reference) : LRScalars();
  if (found.empty()) return boost::none;
  return found.front();
}

boost::optional<ValueRef> reference_in(EqnAssertion::MessageArgument const& argument) {
  using Result = boost::optional<ValueRef>;
  return argument.visit([](std::u16string const&) { return Result(); },
                        [](EqnAssertion::MemberText const& text) {
                          return to_valueref(hcidpath_to_variable(text.path, text.range));
                        },
                        [](EqnAssertion::RefText const& text) { return Result(text.ref); });
}

std::vector<ValueRef> collect_message_valuerefs(EqnAssertion::Message const& message) {
  std::vector<ValueRef> references;
  auto const* object = message.getIf<EqnAssertion::MessageObject>();
  if (!object) return references;
  for (auto const& argument : object->arguments) {
    auto const reference = reference_in(argument);
    if (reference && !std::count(references.begin(), references.end(), *reference))
      references.push_back(*reference);
  }
  return references;
}

}  // namespace

AssertEntry resolve_assertion(FlatAssertion const& assertion, std::shared_ptr<AssertOwner const> const& owner,
                              AssertDatabase::LookupFcn const& lookup, DecideFcn const& decide) {
  AssertEntry entry{assertion, owner};
  ResolveValueRefFcn const value_ref = [&](ValueRef const& reference) {
    return resolve_assertion_valueref(entry, lookup, reference);
  };
  ResolveVariableFcn const variable = [&](Variable const& name) {
    return resolve_assertion_variable(value_ref, name);
  };
  ResolveOutputFcn const no_output = [](auto const&...) { return boost::none; };
  auto const rewrite = [&](Expr const& expr) {
    return to_full_path(variable, value_ref, no_output, owner->path, expr, decide);
  };

  entry.assertion.action = assertion.action.map(rewrite);
  entry.assertion.untaken = assertion.untaken.map(rewrite);
  entry.assertion.predicate = rewrite(assertion.predicate);
  for (ValueRef const& reference : collect_message_valuerefs(assertion.assertion.message()))
    value_ref(reference);
  return entry;
}

}  // namespace korvane::compiler::core
