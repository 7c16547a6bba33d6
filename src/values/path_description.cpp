/*
 * Finds the source ranges along an instance path, and the description text of a reference. Each
 * lookup overload of resolve_id_description passes its search result and a way to fetch one entry
 * to describe_first. That hands the entry to the overload that reads the markup annotation.
 */
#include "korvane/path_description.hpp"

namespace korvane::compiler::core {
namespace {

// Gives a domain's entry the item type that the markup overload accepts.
SymbolTableItem<ModelItem> to_model_item_entry(SymbolTableItem<DomainItem> const& entry) {
  return entry.withItem(to_model_item(entry.item()));
}

template <class UniqueLookup>
boost::optional<std::u16string> describe_first(LRScalars const& found, UniqueLookup entry_at) {
  // Where a reference finds several scalars, the first one speaks for all of them.
  if (found.empty()) return boost::none;
  return resolve_id_description(entry_at(found.front().lookupPath().path()));
}

}  // namespace

std::vector<brf::Range> path_to_stack(InstancePath const& path, ComponentModel const& model) {
  std::vector<brf::Range> stack;
  InstancePath prefix;
  for (UniquePathElement const& element : path) {
    prefix.push_back(element);
    // A base class element adds no range but stays in the prefix, since the later lookups go
    // through it.
    if (element.is<BaseClassPathElement>()) continue;
    if (auto const& found = range(unique_lookup1(UniquePath(prefix), model)); found == brf::Range()) {
      // An element without a range discards the ranges gathered further out: r1, none, r3, r4
      // gives {r4, r3}.
      stack.clear();
    } else {
      // Inserting at the front puts the innermost range first.
      stack.insert(stack.begin(), found);
    }
  }
  return stack;
}

boost::optional<std::u16string> resolve_id_description(SymbolTableItem<ModelItem> const& item) {
  auto const* markup = item.annotations().markup().getIf<Markup>();
  if (!markup) return boost::none;
  auto const parts = markup->split();
  if (parts.empty()) return boost::none;
  return parts.front();
}

boost::optional<std::u16string> resolve_id_description(ComponentModel const& model,
                                                       ValueRef const& reference) {
  return describe_first(local_lookup(reference, model, LookupAccess::Unrestricted),
                        [&](UniquePath const& path) { return unique_lookup1(path, model); });
}

boost::optional<std::u16string> resolve_id_description(Domain const& domain, ValueRef const& reference) {
  return describe_first(
      local_lookup(reference, domain, LookupAccess::Unrestricted),
      [&](UniquePath const& path) { return to_model_item_entry(unique_lookup1(path, domain)); });
}

boost::optional<std::u16string> resolve_id_description(LookupCursor const& cursor,
                                                       ValueRef const& reference) {
  return describe_first(cursor.localLookup(reference, LookupAccess::Unrestricted),
                        [&](UniquePath const& path) { return cursor.uniqueLookup(path); });
}

}  // namespace korvane::compiler::core
