/*
 * Builds component models and domains, and reads or replaces the init values of their items. A
 * domain keeps its own table and also a model made from it, so that lookups written for models
 * work on domains too. The contents of a model sit in Data behind data_, and the accessors return
 * references into it.
 */
#include "platform/frontend/model.hpp"

#include "platform/brf/share.hpp"
#include "platform/frontend/messages.hpp"

namespace korvane::compiler::core {
namespace {

SymbolTable<ModelItem> to_model_items(SymbolTable<DomainItem> const& domainItems) {
  SymbolTable<ModelItem> items;
  for (auto const& entry : domainItems) items.add(entry.withItem(to_model_item(entry.item())));
  return items;
}

}  // namespace

struct ComponentModel::Data {
  brf::HcId name;
  boost::optional<BaseClassItem> baseClass;
  SymbolTable<ModelItem> symbolTable;
  VFDeclaratives declaratives;
};

ComponentModel::ComponentModel(brf::HcId const& name, SymbolTable<ModelItem> symbolTable,
                               VFDeclaratives declaratives)
    : ComponentModel(name, boost::none, std::move(symbolTable), std::move(declaratives)) {}

ComponentModel::ComponentModel(brf::HcId const& name, boost::optional<BaseClassItem> baseClass,
                               SymbolTable<ModelItem> symbolTable, VFDeclaratives declaratives)
    : data_(brf::share(Data{name, std::move(baseClass), std::move(symbolTable), std::move(declaratives)})) {}

brf::HcId const& ComponentModel::name() const { return data_->name; }
SymbolTable<ModelItem> const& ComponentModel::symbolTable() const { return data_->symbolTable; }
VFDeclaratives const& ComponentModel::declaratives() const { return data_->declaratives; }
bool ComponentModel::hasBaseClass() const { return data_->baseClass.has_value(); }
// Ask hasBaseClass first, since value() throws when there is none.
BaseClassItem const& ComponentModel::baseClass() const { return data_->baseClass.value(); }

ComponentModel const* ComponentModel::baseModel() const {
  // A base class of another kind counts as none here, so a climb through the bases stops at it.
  auto const* typed = hasBaseClass() ? baseClass().getIf<TypedBaseClass>() : nullptr;
  return typed ? &typed->instance() : nullptr;
}

// The model is made from the table before the table is moved away. This relies on asModel_ being
// declared before symbolTable_, as members are initialized in the order of their declaration.
Domain::Domain(brf::HcId const& name, SymbolTable<DomainItem> symbolTable)
    : asModel_(name, to_model_items(symbolTable)), symbolTable_(brf::share(std::move(symbolTable))) {}

template <class Model>
InstanceArray<Model>::InstanceArray(lang::core::ArraySize const& size, Members members)
    : size_(size), members_(std::move(members)) {
  // Later code indexes the members by numbers computed from the size, so the two must agree: a
  // size of 2 by 3 needs six members.
  if (size_.numElements() != members_.size()) {
    throw brf::error<frontend_msg::MemberCountMismatch>(lang::core::to_user_string(size_),
                                                        static_cast<long>(members_.size()));
  }
}

// The constructor's body is visible only in this file, so a further kind of model needs its own
// line here.
template class InstanceArray<ComponentModel>;
template class InstanceArray<Domain>;

ModelItem to_model_item(DomainItem const& item) {
  return item.visit([](auto const& kind) { return ModelItem(kind); });
}

Expr const* init_value(ModelItem const& item) {
  return item.visit([](std::derived_from<ValueItem> auto const& kind) { return &kind.initValue(); },
                    [](auto const&) -> Expr const* { return nullptr; });
}

ModelItem with_init_value(ModelItem item, Expr const& initValue) {
  item.visit([&]<class Kind>(Kind& kind) {
    // Assigns only the ValueItem part, so a parameter keeps its conversion and its evaluation
    // state. Items without a value come back unchanged.
    if constexpr (std::derived_from<Kind, ValueItem>) static_cast<ValueItem&>(kind) = ValueItem(initValue);
  });
  return item;
}

}  // namespace korvane::compiler::core
