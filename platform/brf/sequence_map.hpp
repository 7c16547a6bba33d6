// A map that keeps its entries in the order of insertion.
#pragma once

#include <unordered_map>
#include <vector>

#include <boost/smart_ptr/intrusive_ptr.hpp>

#include "platform/brf/protocol.hpp"
#include "platform/brf/ref_count.hpp"

namespace brf {

/// Copies share their entries until one of them changes. As a value it is the sequence of its entries.
template <class Key, class Value>
class SequenceMap {
 public:
  using value_type = std::pair<Key, Value>;

  std::size_t size() const { return data_->entries.size(); }
  bool empty() const { return data_->entries.empty(); }
  auto begin() const { return data_->entries.cbegin(); }
  auto end() const { return data_->entries.cend(); }

  /// Null for an absent key. Valid until the map changes.
  Value const* find(Key const& key) const {
    auto const found = data_->positions.find(key);
    return found == data_->positions.end() ? nullptr : &data_->entries[found->second].second;
  }

  /// Appends an entry, unless the key is present: then nothing changes and the result is false.
  bool insert(Key key, Value value) {
    if (find(key)) return false;
    Data& data = edit();
    data.entries.emplace_back(key, std::move(value));
    try {
      data.positions.emplace(std::move(key), data.entries.size() - 1);
    } catch (...) {
      data.entries.pop_back();
      throw;
    }
    return true;
  }

  /// Replaces the value of a present key, and otherwise appends an entry.
  void assign(Key key, Value value) {
    if (find(key)) {
      Data& data = edit();
      data.entries[data.positions.at(key)].second = std::move(value);
    } else {
      insert(std::move(key), std::move(value));
    }
  }

  friend bool operator==(SequenceMap const& a, SequenceMap const& b) { return brf::equal(a, b); }
  void stripAnnotation() {
    for (auto& entry : edit().entries) brf::strip_annotation_inplace(entry.second);
  }

 private:
  struct Data : RefCounted<Data> {
    std::vector<value_type> entries;
    std::unordered_map<Key, std::size_t, Hash> positions;
  };

  Data& edit() {
    if (!data_->unique()) data_ = new Data{{}, data_->entries, data_->positions};
    return *data_;
  }

  boost::intrusive_ptr<Data> data_ = new Data;
};

}  // namespace brf
