// Component models, with all the kinds of their items.
//
//     ComponentModel const pipe(HcId("pipe"), {{HcId("d"), Parameter(str_to_astexpr("{2, 'cm'}"))}});
//     ComponentModel const plant(HcId("plant"), {{HcId("pipes"), ComponentArray({pipe, pipe})}});
#pragma once

#include "platform/frontend/conversion.hpp"
#include "platform/frontend/model_handle.hpp"

namespace korvane::compiler::core {

/// What the items that have a value share.
class ValueItem {
 public:
  explicit ValueItem(Expr initValue) : initValue_(std::move(initValue)) {}

  Expr const& initValue() const { return initValue_; }

 private:
  Expr initValue_;
};

enum class EvaluationState : std::int32_t { Unevaluated = 0, Underway = 1, Evaluated = 2 };

class Parameter : public ValueItem {
 public:
  explicit Parameter(Expr initValue, Conversion conversion = {},
                     EvaluationState evaluated = EvaluationState::Unevaluated)
      : ValueItem(std::move(initValue)), conversion_(conversion), evaluated_(evaluated) {}

  Conversion const& conversion() const { return conversion_; }
  EvaluationState evaluated() const { return evaluated_; }

 private:
  Conversion conversion_;
  EvaluationState evaluated_;
};

class Variable_ : public ValueItem {
 public:
  using ValueItem::ValueItem;
};

class Input : public ValueItem {
 public:
  using ValueItem::ValueItem;
};

class Output : public ValueItem {
 public:
  using ValueItem::ValueItem;
};

/// An elaborated subcomponent or node.
template <class Model>
class Instance {
 public:
  explicit Instance(Model instance) : instance_(std::move(instance)) {}

  Model const& instance() const { return instance_; }

 private:
  Model instance_;
};

/// An array of them, in column-major order.
template <class Model>
class InstanceArray {
 public:
  using Members = lang::core::tmpl::Expressions<Model>;

  /// A row.
  explicit InstanceArray(Members members) : size_(1, members.size()), members_(std::move(members)) {}

  /// Raises MemberCountMismatch unless there are as many members as the size says.
  InstanceArray(lang::core::ArraySize const& size, Members members);

  lang::core::ArraySize const& size() const { return size_; }
  Members const& members() const { return members_; }

 private:
  lang::core::ArraySize size_;
  Members members_;
};

using TypedComponent = Instance<ComponentModel>;
using TypedNode = Instance<Domain>;
using ComponentArray = InstanceArray<ComponentModel>;
using NodeArray = InstanceArray<Domain>;

// The kinds that have no value and nothing to enter. Walks report them; no reference resolves to them.
struct UntypedInput {};
struct UntypedOutput {};
struct Component {};
struct Node {};
struct UndefinedItem {};
struct VFModechart {};
struct ModelItemTree {};
struct Intermediate {};
template <class Declared>
struct ForLoop {};

class ModelItem
    : public brf::TaggedUnion<Parameter, Variable_, Input, UntypedInput, Output, UntypedOutput, Component,
                              TypedComponent, Node, TypedNode, UndefinedItem, VFModechart, ModelItemTree,
                              Intermediate, ComponentArray, NodeArray, ForLoop<Component>, ForLoop<Node>,
                              ForLoop<TypedComponent>, ForLoop<TypedNode>> {
 public:
  using TaggedUnion::TaggedUnion;
};

class DomainItem : public brf::TaggedUnion<Parameter, Variable_> {
 public:
  using TaggedUnion::TaggedUnion;
};

ModelItem to_model_item(DomainItem const& item);

/// That of a parameter, variable, input or output; null for any other item.
Expr const* init_value(ModelItem const& item);

/// An item that has an init value, with another one.
ModelItem with_init_value(ModelItem item, Expr const& initValue);

/// Whether the item is an elaborated subcomponent or an array of them.
inline bool holds_components(ModelItem const& item) {
  return item.is<TypedComponent>() || item.is<ComponentArray>();
}

}  // namespace korvane::compiler::core
