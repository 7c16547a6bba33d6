// Components and domains, as far as their own items need them. Everything else includes
// "platform/frontend/model.hpp".
#pragma once

#include "platform/frontend/declaratives.hpp"
#include "platform/frontend/symbol_table.hpp"

namespace korvane::compiler::core {

class BaseClassItem;
class DomainItem;
class ModelItem;

/// An elaborated component. Immutable; copies share it, and any thread may read it.
class ComponentModel {
 public:
  ComponentModel(brf::HcId const& name, SymbolTable<ModelItem> symbolTable, VFDeclaratives declaratives = {});
  ComponentModel(brf::HcId const& name, boost::optional<BaseClassItem> baseClass,
                 SymbolTable<ModelItem> symbolTable, VFDeclaratives declaratives = {});

  brf::HcId const& name() const;

  /// Its own, without those of the base class.
  SymbolTable<ModelItem> const& symbolTable() const;
  VFDeclaratives const& declaratives() const;

  bool hasBaseClass() const;

  /// Raises boost::bad_optional_access when there is none.
  BaseClassItem const& baseClass() const;

  /// Null unless there is a base class and it is typed.
  ComponentModel const* baseModel() const;

 private:
  struct Data;

  std::shared_ptr<Data const> data_;
};

/// The parameters and variables of a node. Immutable; copies share it, and any thread may read it.
class Domain {
 public:
  Domain(brf::HcId const& name, SymbolTable<DomainItem> symbolTable);

  brf::HcId const& name() const { return asModel_.name(); }
  SymbolTable<DomainItem> const& symbolTable() const { return *symbolTable_; }

  /// The same items as a model's, which is how lookups and walks see a node.
  ComponentModel const& asModel() const { return asModel_; }

 private:
  ComponentModel asModel_;
  std::shared_ptr<SymbolTable<DomainItem> const> symbolTable_;
};

/// For code that treats subcomponents and nodes alike.
inline ComponentModel const& as_model(ComponentModel const& component) { return component; }
inline ComponentModel const& as_model(Domain const& domain) { return domain.asModel(); }

/// A base class that is named, but not elaborated.
struct UntypedBaseClass {};

class TypedBaseClass {
 public:
  explicit TypedBaseClass(ComponentModel instance) : instance_(std::move(instance)) {}

  ComponentModel const& instance() const { return instance_; }

 private:
  ComponentModel instance_;
};

class BaseClassItem : public brf::TaggedUnion<UntypedBaseClass, TypedBaseClass> {
 public:
  using TaggedUnion::TaggedUnion;
};

}  // namespace korvane::compiler::core
