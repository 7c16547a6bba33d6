// Finding the items of a model, by a reference as written or by an instance path.
#pragma once

#include "platform/frontend/lookup_result.hpp"
#include "platform/frontend/model.hpp"

namespace korvane::compiler::core {

/// How much a lookup may see. Models keep no item private, so both levels find the same.
enum class LookupAccess : std::int32_t {
  Inside = 2,        // what the component's own equations may name
  Unrestricted = 3,  // everything, for describing a model to its user
};

/// The items with a value that `reference` names in the model, whatever its tail. A name is sought in the
/// model, then up its base classes, and the first item of that name hides the others. A leading path goes
/// through subcomponents, nodes and arrays of them: to one member with subscripts, otherwise to all in order.
/// Raises a located NoSuchMember for subscripts that select none.
LRScalars local_lookup(ValueRef const& reference, ComponentModel const& model, LookupAccess access);
LRScalars local_lookup(ValueRef const& reference, Domain const& domain, LookupAccess access);

/// The item at `path`, valid as long as the model is; for a member of an array, that array.
/// Raises NoSuchItem.
SymbolTableItem<ModelItem> const& unique_lookup1(UniquePath const& path, ComponentModel const& model);
SymbolTableItem<DomainItem> const& unique_lookup1(UniquePath const& path, Domain const& domain);

/// The dotted name of the component that owns the item at `path`: "plant", "plant.pipes(2)". Base classes and
/// nodes go by the name of the component they belong to. Raises NoSuchItem.
std::u16string object_lookup1(UniquePath const& path, ComponentModel const& model);

}  // namespace korvane::compiler::core
