// A process-wide table of answers that any thread reads without a lock.
#pragma once

#include <array>
#include <atomic>
#include <memory>

#include "platform/brf/protocol.hpp"

namespace units2::core {

/// Entries are never changed or released, so an instance must be a static. `Key` follows the value protocol.
template <class Key, class Value>
class Memo {
 public:
  /// The answer for `key`, from `compute()` the first time. Threads that ask at once may each compute it,
  /// but all get the same object. Nothing is kept when `compute` raises.
  template <class Compute>
  Value const& get(Key const& key, Compute compute) {
    Bucket& bucket = buckets_[brf::hash_value(key) * spread >> (hash_bits - bucket_bits)];
    if (Entry const* known = find(bucket.load(std::memory_order_acquire), key)) return known->value;
    return insert(bucket, key, compute);
  }

 private:
  static constexpr int hash_bits = 64;
  static constexpr int bucket_bits = 12;
  /// 2^64 over the golden ratio: the product's high bits, which choose the bucket, depend on all of the hash,
  /// also where only its low bits differ, as they do between nearby numbers.
  static constexpr std::uint64_t spread = 0x9e3779b97f4a7c15;

  struct Entry {
    Key key;
    Value value;
    Entry const* next;
  };
  using Bucket = std::atomic<Entry const*>;

  static Entry const* find(Entry const* entry, Key const& key) {
    while (entry && !brf::equal(entry->key, key)) entry = entry->next;
    return entry;
  }

  template <class Compute>
  [[gnu::noinline]] static Value const& insert(Bucket& bucket, Key const& key, Compute compute) {
    std::unique_ptr<Entry> entry(new Entry{key, compute(), nullptr});
    while (!bucket.compare_exchange_weak(entry->next, entry.get(), std::memory_order_acq_rel)) {
      if (Entry const* rival = find(entry->next, key)) return rival->value;
    }
    return entry.release()->value;
  }

  std::array<Bucket, std::size_t{1} << bucket_bits> buckets_{};
};

}  // namespace units2::core
