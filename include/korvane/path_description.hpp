// What messages say about the items of a model. The failures of the model's lookups pass through.
#pragma once

#include "korvane/vocabulary.hpp"
#include "platform/frontend/cursor.hpp"
#include "platform/frontend/lookup.hpp"

namespace korvane::compiler::core {

/// The ranges of the named items along `path`, innermost first, back to the first item without a range.
KORVANE_API std::vector<brf::Range> path_to_stack(InstancePath const& path, ComponentModel const& model);

/// The first part of the item's markup.
KORVANE_API boost::optional<std::u16string> resolve_id_description(SymbolTableItem<ModelItem> const& item);

/// The description of the first item that `reference` denotes; none if it denotes nothing.
KORVANE_API boost::optional<std::u16string> resolve_id_description(ComponentModel const& model,
                                                                   ValueRef const& reference);
KORVANE_API boost::optional<std::u16string> resolve_id_description(Domain const& domain,
                                                                   ValueRef const& reference);

/// The same from where a walk stands, be it with a LookupVisitCursor or a LookupXformCursor.
KORVANE_API boost::optional<std::u16string> resolve_id_description(LookupCursor const& cursor,
                                                                   ValueRef const& reference);

}  // namespace korvane::compiler::core
