/*
 * Walks a model and hands an assertion database the assertions of its components, together with
 * the values of its evaluated parameters. The assertion half is a walk of its own whose item
 * callback stays unset; populating fills that callback in before the walk starts. Both halves file
 * what they add under the cursor's path.
 */
#include "assert/populate.hpp"

#include "korvane/path_description.hpp"

namespace korvane::compiler::core {
namespace {

void populate_parameter_value(AssertDatabase& database, SymbolTableItem<ModelItem> const& entry,
                              LookupVisitCursor const& cursor, boost::any const& state) {
  auto const* parameter = entry.item().getIf<Parameter>();
  if (!parameter) return visit_simple_recurse_sti(entry, cursor, state);
  auto const* concrete = parameter->initValue().getIf<ConcreteValueExpr>();
  // A parameter that is not evaluated, or whose value is not concrete, is passed over without an
  // error.
  if (concrete && parameter->evaluated() == EvaluationState::Evaluated) {
    database.set(cursor.path(), concrete->value(), parameter->conversion().value(),
                 resolve_id_description(entry));
  }
}

}  // namespace

VisitFcns assertion_registering_walk(AssertDatabase database) {
  auto const register_component_assertions =
      [database](ComponentModel const& component, VisitCursor const& cursor, boost::any const&) mutable {
        // The lookup holds the component by reference, so it may be called only while that
        // component lives.
        auto const lookup = [&](ValueRef const& reference) {
          return local_lookup(reference, component, LookupAccess::Inside);
        };
        database.add(component.declaratives(), cursor.path(), lookup, cursor.ranges(), cursor.objectName());
      };
  return {.baseClass = visit_simple_recurse_bc, .component = register_component_assertions};
}

void populate_assert_database(AssertDatabase& database, ComponentModel const& model) {
  VisitFcns walk = assertion_registering_walk(database);
  walk.item = std::bind_front(populate_parameter_value, database);
  visit_cm_bc_sti(model, walk, {});
}

}  // namespace korvane::compiler::core
