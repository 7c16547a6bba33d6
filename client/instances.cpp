/*
 * Breaks an evaluated model into its component instances and picks out the equations and
 * when-clauses that apply in each. for_each_instance walks the model and hands every visit a name,
 * a component, its ranges, and lookups made by symbols_at from the model's values. A translator
 * built from these then lets active_behaviour descend through the conditional sections, where
 * holds decides which branch collect follows. The lookups refer to the model and the values, so
 * both must outlive them.
 */
#include "client/instances.hpp"

#include "korvane/expr_evaluator.hpp"
#include "platform/brf/stack_headroom.hpp"
#include "platform/frontend/errors.hpp"
#include "platform/frontend/model_visit.hpp"

namespace korvane::client {
namespace {

using lang::core::PathElementName;

/// The name of an item's unknown: "pipes(2).flow".
lang::core::ValuePath to_value_path(UniquePath const& path, ComponentModel const& model) {
  // The last element of `path` is the item itself, so `path` must not be empty and must end in a
  // MemberPathElement. `walked` gathers every level, base classes too, as a lookup from the root
  // needs them; `head` takes only the levels that show in the name.
  lang::core::ContainerPath head;
  InstancePath walked;
  // Looks up the array at the end of `walked`, so the level must be pushed before this is called.
  // For pipes(2) in an array of three, the subscript becomes {2, 3}.
  auto const array_size = [&] {
    ModelItem const& array = unique_lookup1(UniquePath(walked), model).item();
    return array.is<NodeArray>() ? array.get<NodeArray>().size() : array.get<ComponentArray>().size();
  };
  for (UniquePathElement const& level : std::span(path.data(), path.size() - 1)) {
    walked.push_back(level);
    level.visit([](BaseClassPathElement) {},
                [&](MemberPathElement const& member) {
                  head.push_back(lang::core::ContainerPathElement(PathElementName(member.name)));
                },
                [&](ArrayMemberPathElement const& member) {
                  head.push_back(lang::core::ContainerPathElement(PathElementName(member.name),
                                                                  {member.number, array_size()}));
                });
  }
  return {head, lang::core::ValueTail(PathElementName(path.back().get<MemberPathElement>().name))};
}

LocalSymbolFcns symbols_at(VisitCursor const& cursor, ComponentModel const& model,
                           ItemEvaluator::Results const& values) {
  // `place` is a copy because the lookups may run after the cursor has moved on. It turns a path
  // relative to the component into one from the root, by which `values` and `model` are searched.
  // For an unknown only the type of its value is used, so a variable that starts at 20 degC is not
  // folded to that number.
  auto const meaning = [&model, &values, place = cursor.path()](LRScalar const& item) {
    UniquePath const path = item.fullPath(place);
    auto const value = ItemEvaluator::extractValue(values.at(path));
    if (unique_lookup1(path, model).item().is<Parameter>()) return TypedExpression(value);
    return TypedExpression(value.type(), to_value_path(path, model));
  };
  auto const meanings = [meaning, component = cursor.model()](ValueRef const& reference) {
    return brf::transformed(local_lookup(reference, component, LookupAccess::Inside), meaning);
  };
  return {.lookupIdentFcn = [meanings](Ident const& name) -> boost::optional<TypedExpression> {
            // An identifier is looked up as a reference without a path; of several finds, the
            // first counts.
            auto const found = meanings(ValueRef(name, {}, {}, {}, name.range()));
            if (found.empty()) return boost::none;
            return found.front();
          },
          .lookupValueRefFcn =
              [meanings](ValueRef const& reference) {
                auto const found = meanings(reference);
                return found.empty() ? default_lookup_valueref_fcn(reference) : found;
              }};
}

/// Whether `condition` holds. It must be what "||" takes as an operand: one scalar without dimension, which
/// becomes a logical. Typing "c || c" checks that, and names the types of the condition's identifiers in a
/// failure, computing nothing but the host calls that translation folds; then the condition is computed once.
bool holds(Expr const& condition, ExprTranslator const& translator) {
  brf::Range const& range = expr_range(condition);
  translator(Expr(OpExpr(OpExprType::LogicalOr, condition, condition, range)), 1);
  ExprEvaluator const evaluate(translator);
  // Wrapping the computed value as an expression lets "||" convert it to a logical without running
  // the condition again.
  Expr const value(ConcreteValueExpr(evaluate(condition).get<data2::core::Value>(), range));
  return evaluate(OpExpr(OpExprType::LogicalOr, value, value, range)).get<data2::core::Value>() ==
         data2::core::Value(true);
}

/// Null when no branch is taken.
VFDeclaratives const* selected_branch(VFConditionalSection const& section, ExprTranslator const& translator) {
  // Predicates are tested in source order, and none after the first that holds: with false, true,
  // true, the second branch is returned and the third predicate is not computed.
  auto const is_taken = [&](VFSection const& branch) { return holds(branch.predicate(), translator); };
  if (is_taken(section.ifSection())) return &section.ifSection().declaratives();
  for (VFSection const& branch : section.elseifSections()) {
    if (is_taken(branch)) return &branch.declaratives();
  }
  return section.elseSection() ? &section.elseSection()->declaratives() : nullptr;
}

// Appends the direct items of `declaratives` first and those of the selected branches after them,
// depth first, wherever the sections stand in the source. The nesting of the model sets the depth
// of the recursion, hence the stack check on each entry.
void collect(VFDeclaratives const& declaratives, ExprTranslator const& translator, Behaviour& behaviour) {
  brf::check_stack_headroom();
  for (VFEqnItem const& item : declaratives.equations()) {
    item.eqn().visit([&](EqnItem const& equation) { behaviour.equations.push_back(equation); },
                     [&](WhenClause const& clause) { behaviour.whenClauses.push_back(clause); });
  }
  for (VFConditionalSection const& section : declaratives.conditionalSections()) {
    if (auto const* branch = selected_branch(section, translator)) collect(*branch, translator, behaviour);
  }
}

}  // namespace

void for_each_instance(ComponentModel const& model, ItemEvaluator::Results const& values,
                       std::function<void(ComponentInstance const&)> const& visit) {
  // The ComponentInstance is a temporary, so `visit` must not keep a reference to it.
  auto const enter = [&](ComponentModel const& component, VisitCursor const& cursor, boost::any const&) {
    try {
      visit({qx::i18n::to_string(cursor.objectName()),
             component,
             symbols_at(cursor, model, values),
             {.rangeStack = cursor.ranges()}});
    } catch (brf::AttributedException& failure) {
      // The frames go behind those the failure already has, so the place of the mistake stays in
      // front, where report_failure looks for it. The bare throw keeps the type of the exception.
      failure.addObject(cursor.objectName());
      for (brf::StackFrame const& frame : to_stack(cursor.ranges())) failure.stack().push_back(frame);
      throw;
    }
  };
  visit_cm_bc_sti(model, {.component = enter}, {});
}

// `translator` must serve the scope of this same instance, since the names in the predicates are
// looked up through it.
Behaviour active_behaviour(ComponentInstance const& instance, ExprTranslator const& translator) {
  Behaviour behaviour;
  collect(instance.model.declaratives(), translator, behaviour);
  return behaviour;
}

}  // namespace korvane::client
