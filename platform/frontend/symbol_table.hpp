// The named items of a component or a domain.
#pragma once

#include <boost/iterator/transform_iterator.hpp>

#include "platform/brf/sequence_map.hpp"
#include "platform/brf/shared_optional.hpp"
#include "platform/frontend/markup.hpp"

namespace korvane::compiler::core {

struct NoMarkup {};

using MarkupVariant = brf::TaggedUnion<Markup, NoMarkup>;

/// What a declaration says of its item for the reader's sake. Copies share it.
class ItemAnnotations {
 public:
  ItemAnnotations() = default;
  explicit ItemAnnotations(Markup markup) : markup_(MarkupVariant(std::move(markup))) {}

  MarkupVariant const& markup() const;

 private:
  brf::SharedOptional<MarkupVariant> markup_;
};

/// An item with its declaration's name, source range and annotations.
template <class Item>
class SymbolTableItem : public Located {
 public:
  SymbolTableItem(brf::HcId const& name, Item item, brf::Range const& range = {},
                  ItemAnnotations annotations = {})
      : Located(range), name_(name), item_(std::move(item)), annotations_(std::move(annotations)) {}

  brf::HcId const& name() const { return name_; }
  Item const& item() const { return item_; }
  ItemAnnotations const& annotations() const { return annotations_; }

  /// The same declaration of another item.
  template <class Other>
  SymbolTableItem<Other> withItem(Other item) const {
    return {name_, std::move(item), range(), annotations_};
  }

 private:
  brf::HcId name_;
  Item item_;
  ItemAnnotations annotations_;
};

template <class Item>
brf::Range const& range(SymbolTableItem<Item> const& entry) {
  return entry.range();
}

namespace detail {

brf::MessageException duplicate_item(brf::HcId const& name, brf::Location const& location);

}  // namespace detail

/// Keeps the order of declaration and finds a name by hash. Copies share the entries until one changes.
template <class Item>
class SymbolTable {
 public:
  using Entry = SymbolTableItem<Item>;

  SymbolTable() = default;
  SymbolTable(std::initializer_list<Entry> entries) {
    for (auto const& entry : entries) add(entry);
  }

  /// Raises a located DuplicateItem for a name that is present.
  void add(Entry const& entry) {
    if (!entries_.insert(entry.name(), entry)) throw detail::duplicate_item(entry.name(), entry.location());
  }

  /// Null for an absent name.
  Entry const* find(brf::HcId const& name) const { return entries_.find(name); }

  std::size_t size() const { return entries_.size(); }
  auto begin() const { return boost::make_transform_iterator(entries_.begin(), EntryOf()); }
  auto end() const { return boost::make_transform_iterator(entries_.end(), EntryOf()); }

 private:
  struct EntryOf {
    Entry const& operator()(std::pair<brf::HcId, Entry> const& named) const { return named.second; }
  };

  brf::SequenceMap<brf::HcId, Entry> entries_;
};

}  // namespace korvane::compiler::core
