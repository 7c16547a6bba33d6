/*
 * Checks that comparison, equality, hashing, fingerprints and annotation stripping agree across
 * scalars, strings, containers and nested unions. Order is tested on lists written in ascending
 * order, while hashes and fingerprints are pinned to literal results, so a change in how they are
 * computed shows up here. The last tests cover which alternative a union gives out and what
 * happens once it has lost its value.
 */
#include "platform/brf/protocol.hpp"

#include <cmath>

#include <boost/optional/optional.hpp>
#include <gtest/gtest.h>

#include "platform/brf/identifier.hpp"
#include "platform/brf/sequence_map.hpp"
#include "support/fingerprint.hpp"
#include "support/raised.hpp"

namespace {

BRF_USING_VALUE_PROTOCOL;
using brf::hash_combine, brf::Ordering, test::raised;
using Ints = std::vector<int>;

using test::fingerprint;

// Compares each pair in both directions, so the values must be strictly ascending and without
// duplicates. The result codes are 0 for equal, 1 for less and 2 for greater: positions 0 and 1
// give 1, and swapped they give 2.
template <class T>
void expect_ascending(std::vector<T> const& values) {
  for (std::size_t i = 0; i < values.size(); ++i) {
    for (std::size_t j = 0; j < values.size(); ++j) {
      SCOPED_TRACE(testing::Message() << typeid(T).name() << ": " << i << " and " << j);
      EXPECT_EQ(static_cast<int>(brf::compare(values[i], values[j])), i == j ? 0 : i < j ? 1 : 2);
      EXPECT_EQ(brf::equal(values[i], values[j]), i == j);
      EXPECT_EQ(equal_ignore_annotation(values[i], values[j]), i == j);
    }
  }
}

struct Annotated {
  int number = 0;
  std::string note;

  static auto fields(auto& self) { return std::tie(self.number, self.note); }
  // Leaves out note, whereas fields includes it, so two values can be unequal and still match
  // here.
  bool equalsIgnoringAnnotation(Annotated const& other) const { return number == other.number; }
  void stripAnnotation() { note.clear(); }
};

using Inner = brf::TaggedUnion<Ints, std::u16string>;
using Outer = brf::TaggedUnion<Inner, int>;

TEST(Protocol, OrdersEveryKindOfValue) {
  // This is a total order, unlike the built-in operators: -0.0 comes before 0.0, and NaN comes
  // after infinity and equals itself.
  expect_ascending<double>({-INFINITY, -2, -1, -0.0, 0.0, 5e-324, 1, INFINITY, NAN});
  expect_ascending<std::uint64_t>({0, 1, UINT64_MAX});
  // The byte 0x80 sorts before "a", as a signed char would, which differs from the order of
  // std::string itself.
  expect_ascending<std::string>({"", "\x80", "a", "ab", "b"});
  expect_ascending<std::u16string>({u"", u"a", u"ab", u"\u8000"});
  expect_ascending<brf::HcId>({brf::HcId("B"), brf::HcId("a"), brf::HcId("ab")});
  expect_ascending<boost::optional<int>>({boost::none, -1, 0});
  expect_ascending<Ints>({{}, {1}, {1, 9}, {2}});
  expect_ascending<std::pair<int, int>>({{0, 5}, {1, 0}, {1, 1}});
  // The alternative is compared before the content, so Inner precedes int, and a filled Ints
  // precedes an empty string.
  expect_ascending<Outer>({Inner(Ints{9}), Inner(std::u16string()), -1, 0});
}

TEST(Protocol, AllNaNsAreOneValue) {
  double const nan = std::nan("");
  EXPECT_TRUE(brf::equal(nan, -nan));
  EXPECT_EQ(hash_value(nan), hash_value(-nan));
  EXPECT_EQ(fingerprint(nan), fingerprint(-nan));
}

TEST(Protocol, HashesNeverChange) {
  // The result is not zero, so folding a zero element into the seed 0 differs from the hash of an
  // empty list, which is 0.
  EXPECT_EQ(hash_combine(0, 0), 0xe6546b64);
  EXPECT_EQ(hash_combine(1, 2), 0x5cfa8f1ece719af1);
  EXPECT_EQ(hash_value(Ints()), 0);
  EXPECT_EQ(hash_value(Ints{4, 5}), hash_combine(hash_combine(0, 4), 5));
  EXPECT_EQ(hash_value(std::pair(4, 5)), hash_combine(hash_combine(0, 4), 5));
  EXPECT_EQ(hash_value(boost::optional<int>()), 0);
  EXPECT_EQ(hash_value(boost::optional<int>(7)), 7);
  // The hash of the content comes first, then the index of the alternative; int is alternative 1
  // of Outer.
  EXPECT_EQ(hash_value(Outer(7)), hash_combine(7, 1));
  EXPECT_EQ(hash_value(brf::HcId("ab")), hash_value(std::string("ab")));
}

TEST(Protocol, FingerprintsNeverChange) {
  EXPECT_EQ(fingerprint(std::uint64_t{0x0102}), "0000000000000102|");
  EXPECT_EQ(fingerprint(Ints{1, -2}), "00000001|fffffffe|");
  EXPECT_EQ(fingerprint(brf::HcId("abc")), "616263|");
  EXPECT_EQ(fingerprint(brf::BasicTableString<char>()), "|");
  EXPECT_EQ(fingerprint(std::u16string(u"a\u20ac")), "0061|20ac|");
  // The empty optional adds nothing, not even a separator.
  EXPECT_EQ(fingerprint(std::vector<boost::optional<int>>{boost::none, 3}), "00000003|");
  // Each union writes its index as 64 bits before its content: 0 for Inner, then 1 for the string,
  // then the character.
  EXPECT_EQ(fingerprint(Outer(Inner(std::u16string(u"a")))), "0000000000000000|0000000000000001|0061|");

  brf::Sink empty;
  EXPECT_THROW(incorporate_data(empty, Outer()), std::bad_function_call);
}

TEST(Protocol, AnnotationsAreFoundAtAnyDepthAndStrippedFromOneCopyOnly) {
  using Map = brf::SequenceMap<int, brf::SharedVector<boost::optional<Annotated>>>;
  auto const make = [](int number, char const* note) {
    Map map;
    map.insert(1, {boost::none, Annotated{number, note}});
    return brf::TaggedUnion<int, Map>(map);
  };
  auto const original = make(1, "note");
  // The copy may share its vector storage with the original, so stripping has to detach it at each
  // level before clearing a note.
  auto copy = original;
  strip_annotation_inplace(copy);

  EXPECT_TRUE(copy == make(1, ""));
  EXPECT_TRUE(original == make(1, "note"));
  EXPECT_FALSE(original == copy);
  EXPECT_TRUE(equal_ignore_annotation(original, copy));
  EXPECT_FALSE(equal_ignore_annotation(original, make(2, "note")));
}

TEST(TaggedUnion, GivesOnlyTheAlternativeItHolds) {
  Outer value = 7;
  EXPECT_EQ(value.get<int>(), 7);
  EXPECT_EQ(value.getIf<Inner>(), nullptr);

  value = Inner(Ints{1, 2});
  // The source lies inside the union being assigned, so it must be copied before the old content
  // is destroyed.
  value = value.get<Inner>();
  EXPECT_EQ(value.get<Inner>().get<Ints>(), (Ints{1, 2}));
  EXPECT_EQ(raised([&] { value.get<int>(); }), "brf::BadGet: bad get: expected int");
}

TEST(TaggedUnion, RefusesToWorkWithoutAnAlternative) {
  struct Fragile {
    Fragile() = default;
    // Declaring this constructor suppresses the move constructor, so a move counts as a copy too.
    // The first copy succeeds and the second throws, which leaves the union without an alternative
    // during the assignment below.
    Fragile(Fragile const& other) : copies(other.copies + 1) {
      if (copies > 1) throw std::runtime_error("copied twice");
    }
    Fragile& operator=(Fragile const&) = default;
    std::uint64_t hash() const { return 0; }
    int copies = 0;
  };
  brf::TaggedUnion<int, Fragile> broken;
  EXPECT_EQ(raised([&] { broken = Fragile(); }), "std::runtime_error: copied twice");

  EXPECT_EQ(raised([&] { decltype(broken){broken}; }), "std::logic_error: bad visit");
  EXPECT_EQ(raised([&] { decltype(broken){std::move(broken)}; }), "std::logic_error: bad visit");
  EXPECT_EQ(raised([&] { hash_value(broken); }), "std::logic_error: invalid visit");
}

}  // namespace
