#include "platform/frontend/model_transform.hpp"

#include "platform/brf/stack_headroom.hpp"

namespace korvane::compiler::core {
namespace {

using Entry = SymbolTableItem<ModelItem>;

DomainItem to_domain_item(ModelItem const& item) {
  if (auto const* parameter = item.getIf<Parameter>()) return *parameter;
  return item.get<Variable_>();
}

class ValueTransform {
 public:
  explicit ValueTransform(TransformValueFcn const& transform) : transform_(transform) {}

  ComponentModel rebuilt(ComponentModel const& component, VisitCursor const& cursor) const {
    brf::check_stack_headroom();
    auto baseClass = rebuiltBaseClass(component, cursor);
    SymbolTable<ModelItem> items;
    for (auto const& entry : component.symbolTable()) items.add(entry.withItem(rebuiltItem(entry, cursor)));
    return {component.name(), std::move(baseClass), std::move(items), component.declaratives()};
  }

  Domain rebuilt(Domain const& domain, VisitCursor const& cursor) const {
    SymbolTable<DomainItem> items;
    for (auto const& entry : domain.asModel().symbolTable()) {
      items.add(entry.withItem(to_domain_item(rebuiltItem(entry, cursor))));
    }
    return {domain.name(), std::move(items)};
  }

 private:
  boost::optional<BaseClassItem> rebuiltBaseClass(ComponentModel const& component,
                                                  VisitCursor const& cursor) const {
    if (!component.hasBaseClass()) return boost::none;
    auto const* typed = component.baseClass().getIf<TypedBaseClass>();
    if (!typed) return component.baseClass();
    return BaseClassItem(TypedBaseClass(rebuilt(typed->instance(), VisitCursor(cursor, *typed))));
  }

  ModelItem rebuiltItem(Entry const& entry, VisitCursor const& owner) const {
    if (init_value(entry.item())) return transform_(entry, {owner, entry});
    auto const enter = [&](auto const& instance, UniquePathElement const& element) {
      return rebuilt(instance, VisitCursor(owner, entry, element, as_model(instance)));
    };
    return entry.item().visit(
        [&]<class Model>(Instance<Model> const& one) -> ModelItem {
          return Instance<Model>(enter(one.instance(), MemberPathElement{entry.name()}));
        },
        [&]<class Model>(InstanceArray<Model> const& array) -> ModelItem {
          std::uint64_t number = 0;
          return InstanceArray<Model>(array.size(),
                                      brf::transformed(array.members(), [&](Model const& member) {
                                        return enter(member, ArrayMemberPathElement{number++, entry.name()});
                                      }));
        },
        [&](auto const&) { return entry.item(); });
  }

  TransformValueFcn const& transform_;
};

}  // namespace

ComponentModel transform_values(ComponentModel const& model, TransformValueFcn const& transform) {
  return ValueTransform(transform).rebuilt(model, VisitCursor(model));
}

}  // namespace korvane::compiler::core
