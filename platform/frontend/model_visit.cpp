#include "platform/frontend/model_visit.hpp"

#include "platform/brf/stack_headroom.hpp"

namespace korvane::compiler::core {
namespace {

void visit_members(VisitCursor const& cursor, VisitFcns const& fcns, boost::any const& state) {
  brf::check_stack_headroom();
  ComponentModel const& model = cursor.model();
  if (model.hasBaseClass()) {
    RecurseVisitCursor const derived(cursor, fcns);
    fcns.baseClass ? fcns.baseClass(model.baseClass(), derived, state)
                   : visit_simple_recurse_bc(model.baseClass(), derived, state);
  }
  for (auto const& entry : model.symbolTable()) {
    LookupVisitCursor const item({cursor, entry}, fcns);
    fcns.item ? fcns.item(entry, item, state) : visit_simple_recurse_sti(entry, item, state);
  }
}

void visit_instance(ComponentModel const& component, VisitCursor const& cursor, VisitFcns const& fcns,
                    boost::any const& outerState) {
  auto const state = fcns.componentState ? fcns.componentState(component, cursor, outerState) : outerState;
  if (fcns.component) fcns.component(component, cursor, state);
  visit_members(cursor, fcns, state);
}

void visit_instance(Domain const& domain, VisitCursor const& cursor, VisitFcns const& fcns,
                    boost::any const& outerState) {
  auto const state = fcns.domainState ? fcns.domainState(domain, cursor, outerState) : outerState;
  if (fcns.domain) fcns.domain(domain, cursor, state);
  visit_members(cursor, fcns, state);
}

}  // namespace

void visit_cm_bc_sti(ComponentModel const& model, VisitFcns const& fcns, boost::any const& state) {
  visit_instance(model, VisitCursor(model), fcns, state);
}

void visit_simple_recurse_sti(SymbolTableItem<ModelItem> const& entry, LookupVisitCursor const& cursor,
                              boost::any const& state) {
  auto const enter = [&](auto const& instance, UniquePathElement const& element) {
    visit_instance(instance, VisitCursor(cursor.owner(), entry, element, as_model(instance)), cursor.fcns(),
                   state);
  };
  entry.item().visit(
      [&]<class Model>(Instance<Model> const& one) {
        enter(one.instance(), MemberPathElement{entry.name()});
      },
      [&]<class Model>(InstanceArray<Model> const& array) {
        std::uint64_t number = 0;
        for (auto const& member : array.members())
          enter(member, ArrayMemberPathElement{number++, entry.name()});
      },
      [](auto const&) {});
}

void visit_simple_recurse_bc(BaseClassItem const& baseClass, RecurseVisitCursor const& cursor,
                             boost::any const& state) {
  if (auto const* typed = baseClass.getIf<TypedBaseClass>()) {
    visit_instance(typed->instance(), VisitCursor(cursor, *typed), cursor.fcns(), state);
  }
}

}  // namespace korvane::compiler::core
