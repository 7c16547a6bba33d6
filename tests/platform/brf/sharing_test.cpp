/*
 * Checks the containers that share storage between copies, and the release of reference-counted
 * chains. Copies must stay cheap, yet a change to one must not reach another, even after a failed
 * growth or with several threads at work. The chain test then pits recursion against the stack
 * limit, both on the calling thread and on a new one.
 */
#include <thread>

#include <boost/smart_ptr/intrusive_ptr.hpp>
#include <gtest/gtest.h>

#include "platform/brf/identifier.hpp"
#include "platform/brf/sequence_map.hpp"
#include "platform/brf/stack_headroom.hpp"
#include "support/raised.hpp"

namespace {

using Texts = brf::SharedVector<std::string>;

/// Counts the copies and moves made of it, and fails the one that exhausts its budget.
struct Counted {
  Counted(int* transfersMade, int transfersAllowed) : transfers(transfersMade), budget(transfersAllowed) {}
  Counted(Counted const& other) : transfers(other.transfers), budget(other.budget) {
    if (++*transfers > budget) throw std::runtime_error("budget");
  }
  int* transfers;
  int budget;
};

TEST(SharedVector, CopyingCopiesNoElementAndAppendingTakesAmortisedConstantTime) {
  constexpr int count = 10'000;
  int transfers = 0;
  brf::SharedVector<Counted> vector;
  // The budget allows three transfers per element. Doubling from a capacity of 1 would need 1 + 2
  // + ... + 8192 = 16383 for growth and 10000 for insertion, 26383 in total, while growth by a
  // fixed step would exceed 30000.
  for (int i = 0; i < count; ++i) vector.push_back({&transfers, 3 * count});

  int const before = transfers;
  auto const copy = vector;
  EXPECT_EQ(transfers, before);
  EXPECT_EQ(copy.data(), vector.data());
}

TEST(SharedVector, ChangesReachOneCopyOnly) {
  Texts original{"a", "b"};
  // Spare capacity makes an append in place possible, which is where a write into storage still
  // shared by the copies would show.
  original.reserve(10);
  Texts pushed = original, edited = original, doubled = original;
  // The argument refers to an element of the vector itself, so it must outlive any reallocation.
  pushed.push_back(pushed.front());
  edited.edit()[1] = "c";
  doubled.append(doubled);
  doubled.append(doubled);

  EXPECT_EQ(brf::join(original, ""), "ab");
  EXPECT_EQ(brf::join(pushed, ""), "aba");
  EXPECT_EQ(brf::join(edited, ""), "ac");
  EXPECT_EQ(brf::join(doubled, ""), "abababab");
}

TEST(SharedVector, FailedGrowthChangesNothing) {
  int transfers = 0;
  // Filling the vector uses three of the four transfers. Growth needs four more, so it fails
  // partway and has to leave the old storage in place.
  brf::SharedVector<Counted> vector(3, {&transfers, 4});
  auto const* const elements = vector.data();

  EXPECT_EQ(test::raised([&] { vector.push_back({&transfers, 4}); }), "std::runtime_error: budget");
  // The byte count for this many elements exceeds size_t; if it wrapped around, a far too small
  // block would be allocated.
  EXPECT_THROW(vector.reserve(SIZE_MAX / sizeof(Counted) + 2), std::bad_array_new_length);
  EXPECT_EQ(vector.size(), 3);
  EXPECT_EQ(vector.data(), elements);
}

TEST(SequenceMap, KeepsTheOrderOfInsertionAndTheFirstValueOfAKey) {
  brf::SequenceMap<std::string, int> map;
  EXPECT_TRUE(map.insert("z", 1));
  auto const before = map;
  EXPECT_TRUE(map.insert("a", 2));
  EXPECT_FALSE(map.insert("z", 3));

  EXPECT_EQ(brf::join(map, " ", [](auto const& entry) { return entry.first; }), "z a");
  EXPECT_EQ(*map.find("z"), 1);
  EXPECT_EQ(*map.find("a"), 2);
  EXPECT_EQ(before.find("a"), nullptr);
}

TEST(Sharing, ThreadsInternAlikeAndChangeTheirOwnCopies) {
  std::vector<brf::SharedVector<brf::HcId>> lists(4, {brf::HcId("first")});
  std::vector<brf::SequenceMap<brf::HcId, int>> maps(lists.size(), brf::SequenceMap<brf::HcId, int>());
  {
    // The threads are joined when this block ends, so the checks after it read finished lists.
    // Each thread changes just its own list and map, though the lists start as copies of one
    // value.
    std::vector<std::jthread> threads;
    for (std::size_t t = 0; t < lists.size(); ++t) {
      threads.emplace_back([&, t] {
        for (int i = 0; i < 500; ++i) {
          lists[t].push_back(brf::HcId("name" + std::to_string(i)));
          maps[t].insert(lists[t].back(), i);
        }
      });
    }
  }
  for (auto const& list : lists) EXPECT_TRUE(list.size() == 501 && list == lists[0]);
  for (auto const& map : maps) EXPECT_TRUE(map.size() == 500 && map == maps[0]);
}

struct Link : brf::RefCounted<Link> {
  boost::intrusive_ptr<Link> next;
  std::shared_ptr<int> witness;
};

int length(Link const* link) {
  brf::check_stack_headroom();
  // volatile keeps the addition after the recursive call, so the compiler cannot turn the
  // recursion into a loop that needs no stack.
  int volatile const rest = link->next ? length(link->next.get()) : 0;
  return rest + 1;
}

TEST(LongChain, IsRefusedByAWalkAndReleasedWithoutOverflowOnAnyThread) {
  auto const check = [] {
    auto const witness = std::make_shared<int>();
    boost::intrusive_ptr<Link> chain;
    for (int i = 1; i <= 1'000'000; ++i) {
      // The empty braces initialise the RefCounted base. The new link holds the previous chain, so
      // the chain grows at its head.
      chain = new Link{{}, chain, witness};
      if (i == 1000) {
        EXPECT_EQ(length(chain.get()), i);
      }
    }
    EXPECT_EQ(test::raised([&] { length(chain.get()); }), "NestingTooDeep");
    chain.reset();
    // Each link held a copy of the witness, so a count of 1 shows that the whole million was
    // released.
    EXPECT_EQ(witness.use_count(), 1);
  };
  check();
  std::thread(check).join();
}

}  // namespace
