// The walk that rebuilds a model with other values, for example to resolve the references in them:
//
//     transform_values(model, [](auto const& entry, LookupXformCursor const& at) {
//       auto const lookup = [&](ValueRef const& name) { return at.localLookup(name, LookupAccess::Inside); };
//       Expr const resolved = to_full_path(lookup, at.owner().path(), *init_value(entry.item()));
//       return with_init_value(entry.item(), resolved);
//     });
#pragma once

#include <functional>

#include "platform/frontend/cursor.hpp"

namespace korvane::compiler::core {

/// Its lookups see the model as it was.
using LookupXformCursor = LookupCursor;

using TransformValueFcn =
    std::function<ModelItem(SymbolTableItem<ModelItem> const&, LookupXformCursor const&)>;

/// The model with what `transform` gives in place of each item that has a value, in every instance on its own
/// and in the order of `visit_cm_bc_sti`. Raises brf::BadGet if a node's item becomes one that no domain has.
ComponentModel transform_values(ComponentModel const& model, TransformValueFcn const& transform);

}  // namespace korvane::compiler::core
