/*
 * Puts an assertion, and the conditions of the sections around it, in terms of full paths, and
 * notes on the way which values they name. The noting is a side effect of the callbacks that the
 * rewriting gets: for an assertion they fill the entry's `pending` and `references`, for a
 * section's condition only the set that comes with it. So a section is waited for apart from the
 * assertion's own values.
 */
#include "assert/assert_entry.hpp"

#include "messages/messages.hpp"
#include "platform/frontend/full_path.hpp"
#include "platform/frontend/to_string.hpp"

namespace korvane::compiler::core {
namespace {

/// What a reference denotes. Raises InvalidFunctionOrValue where `lookup` answers none.
LRScalars resolved(AssertDatabase::LookupFcn const& lookup, ValueRef const& reference) {
  auto found = lookup(reference);
  if (!found) throw make_exe<msg::InvalidFunctionOrValue>(reference.location(), Expr(reference));
  return *std::move(found);
}

LRScalars resolve_assertion_valueref(AssertEntry& entry, AssertDatabase::LookupFcn const& lookup,
                                     ValueRef const& reference) {
  LRScalars const found = resolved(lookup, reference);
  auto const& names = entry.assertion.letNames;
  // Where a let declares the same name, a bare reference in the message means the let's variable,
  // so it must not get the description of this path. The path is waited for all the same. A
  // reference such as a.x has a leading path and is not hidden by a let's x.
  bool const hidden = reference.leadingPath().empty() &&
                      std::find(names.begin(), names.end(), reference.id().id()) != names.end();
  for (LRScalar const& value : found) {
    UniquePath const path = value.fullPath(entry.owner->path);
    entry.pending.insert(path);
    // The key has no subscripts and emplace keeps what is there, so after x(1) a later x(2) leaves
    // the path of x(1) in place.
    if (!hidden) entry.references.emplace(key_of(reference), path);
  }
  return found;
}

boost::optional<LRScalar> resolve_assertion_variable(ResolveValueRefFcn const& resolve,
                                                     Variable const& variable) {
  if (!variable.leadingPath().empty()) return boost::none;
  auto const reference = to_valueref(variable);
  // A variable that is no plain reference gives none, but one that `lookup` does not know raises,
  // as for any reference. `resolve` has noted all the paths by then, though only the first value
  // is handed back.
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
    // An argument may repeat a reference; one resolution is enough, and the order of first use is
    // kept.
    if (reference && !std::count(references.begin(), references.end(), *reference))
      references.push_back(*reference);
  }
  return references;
}

/// `expr` in terms of full paths, where `value_ref` resolves a reference.
Expr with_full_paths(Expr const& expr, InstancePath const& component, ResolveValueRefFcn const& value_ref,
                     DecideFcn const& decide) {
  ResolveVariableFcn const variable = [&](Variable const& name) {
    return resolve_assertion_variable(value_ref, name);
  };
  ResolveOutputFcn const no_output = [](auto const&...) { return boost::none; };
  return to_full_path(variable, value_ref, no_output, component, expr, decide);
}

}  // namespace

AssertEntry resolve_assertion(FlatAssertion const& assertion, std::shared_ptr<AssertOwner const> const& owner,
                              AssertDatabase::LookupFcn const& lookup, DecideFcn const& decide,
                              SectionChoices& sections) {
  // The callbacks below write to this entry by reference, so its sets are complete only after the
  // last rewrite and the message's references.
  AssertEntry entry{assertion, owner};
  ResolveValueRefFcn const value_ref = [&](ValueRef const& reference) {
    return resolve_assertion_valueref(entry, lookup, reference);
  };
  auto const rewrite = [&](Expr const& expr) {
    return with_full_paths(expr, owner->path, value_ref, decide);
  };

  entry.assertion.action = assertion.action.map(rewrite);
  for (Guard& guard : entry.assertion.guards) guard.condition = rewrite(guard.condition);
  entry.assertion.predicate = rewrite(assertion.predicate);
  // Called only for what it notes in the entry. The message keeps its references as written, and
  // their descriptions are found later through `references`.
  for (ValueRef const& reference : collect_message_valuerefs(assertion.assertion.message()))
    value_ref(reference);
  entry.assertion.section = boost::none;  // the entry's `section` stands for it, with full paths
  // Passed by reference, since a copy would keep its own state and the assertions of a component
  // would not share their sections.
  entry.section = assertion.section.map(std::ref(sections));
  return entry;
}

SectionChoices section_choices(InstancePath const& component, AssertDatabase::LookupFcn const& lookup,
                               DecideFcn const& decide) {
  // The component's path is copied into the callback, but `lookup` and `decide` are held by
  // reference.
  return SectionChoices([&, component](Expr const& condition, PathSet& named) {
    ResolveValueRefFcn const value_ref = [&](ValueRef const& reference) {
      LRScalars const found = resolved(lookup, reference);
      for (LRScalar const& value : found) named.insert(value.fullPath(component));
      return found;
    };
    return with_full_paths(condition, component, value_ref, decide);
  });
}

}  // namespace korvane::compiler::core
