/*
 * Interns texts: the constructor finds or adds a text in one table per character type, under that
 * table's mutex, and keeps only the entry's address, so equal texts end up with equal pointers.
 */
#include "platform/brf/table_string.hpp"

#include <memory_resource>
#include <mutex>
#include <ostream>
#include <unordered_map>

#include "platform/brf/immortal.hpp"

namespace brf {

template <class Char>
BasicTableString<Char>::BasicTableString(View text) {
  struct Table {
    std::mutex mutex;
    // Nothing is ever removed, so entries and texts can lie side by side, and need not pin the rest of the
    // heap.
    std::pmr::monotonic_buffer_resource entries;
    std::pmr::monotonic_buffer_resource rest;
    std::pmr::unordered_map<View, Entry const*> index{&rest};
  };
  static Table& table = immortal<Table>();

  // The empty text never enters the table; its null entry lets `equals` compare pointers here too.
  if (text.empty()) return;
  std::lock_guard const lock(table.mutex);
  if (auto const found = table.index.find(text); found != table.index.end()) {
    entry_ = found->second;
    return;
  }
  Char* const kept = std::pmr::polymorphic_allocator<Char>(&table.rest).allocate(text.size() + 1);
  *std::copy(text.begin(), text.end(), kept) = terminator;
  entry_ = new (table.entries.allocate(sizeof(Entry), alignof(Entry)))
      Entry{brf::hash_value(text), View(kept, text.size())};
  // The key must view the kept copy, since the caller's text may be gone before the next search.
  table.index.emplace(entry_->text, entry_);
}

template class BasicTableString<char>;
template class BasicTableString<char16_t>;

std::ostream& operator<<(std::ostream& stream, BasicTableString<char> const& text) {
  return stream << text.view();
}

}  // namespace brf
