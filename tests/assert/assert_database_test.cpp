/*
 * Tests that the database holds an assertion until the values it needs are known, and that the
 * call which supplies the last of them raises the failure. The fixture's add and set return what
 * was raised as text, where "nothing" means that no exception came out. The order of the calls
 * therefore matters in each test, because the same assertion may fail in add or in set.
 */
#include "korvane/assert_database.hpp"

#include "platform/brf/stack_headroom.hpp"
#include "support/models.hpp"

namespace test {
namespace {

class Database : public Models {
 protected:
  using LookupFcn = AssertDatabase::LookupFcn;

  /// Every name but "lost" is an item of the component itself.
  static boost::optional<LRScalars> own_item(ValueRef const& reference) {
    // Stands for a reference that cannot be resolved.
    if (reference.id().id() == brf::HcId("lost")) return boost::none;
    return LRScalars{LRScalar(LookupPath(path_of(reference.id().id().view())))};
  }

  /// Each gives the failure that it raises.
  std::string add(EqnItems const& items, InstancePath const& path = {}, LookupFcn const& lookup = own_item) {
    VFDeclaratives const section(
        brf::transformed(items, [](EqnItem const& item) { return VFEqnItem(item); }));
    return raised([&] { database.add(section, path, lookup, {}, boost::none); });
  }
  std::string add(Source const& source) { return add(compiler.readEquations(source)); }
  std::string set(std::string_view path, std::string const& value,
                  boost::optional<std::u16string> const& description = boost::none,
                  ConversionType::Type conversion = ConversionType::Affine) {
    return raised([&] { database.set(path_of(path), evaluate(translate(value)), conversion, description); });
  }

  // Tests that reuse a path need this, since the first value set for a path stays in force.
  void start_anew() { database = AssertDatabase(compiler.core(), compiler.assertServices); }

  AssertDatabase database{compiler.core(), compiler.assertServices};
};

TEST_F(Database, AnAssertionIsTestedOnceWhenItsLastValueIsKnown) {
  EXPECT_EQ(set("a", "1"), "nothing");
  EXPECT_EQ(add("assert(a + b + c + b > 9, 'waited')"), "nothing");
  EXPECT_EQ(set("b", "2"), "nothing");
  // The sum is 1 + 2 + 3 + 2 = 8, not above 9, so the assertion fails as soon as c is known.
  EXPECT_EQ(set("c", "3"), "UserMessage \"waited\" @1:0");
  EXPECT_EQ(set("c", "3"), "nothing");
  // Both values are known, so add itself tests: 1 < 3 holds and 3 < 1 fails. Without a message of
  // its own, the failure has the default id and no text.
  EXPECT_EQ(add("assert(a < c); assert(c < a)"), "DefaultID \"\" @1:0");
}

TEST_F(Database, TheFirstValueOfAPathCountsForAllCopies) {
  // The value goes into a temporary copy, yet it counts for the original: the later 1 is ignored,
  // and 0 > 0 fails.
  AssertDatabase(database).set(path_of("a"), data2::core::Value(0.0), ConversionType::Affine, boost::none);
  EXPECT_EQ(set("a", "1"), "nothing");
  EXPECT_EQ(add("assert(a > 0, 'first')"), "UserMessage \"first\" @1:0");
}

TEST_F(Database, AnAffineValueIsConvertedAsItsDeclarationSays) {
  // As a temperature, 5 degC is 278.15 K and passes; as a difference it is 5 K and fails.
  add("assert(t > {100, 'K'}, 'level'); assert(dt > {100, 'K'}, 'difference')");
  EXPECT_EQ(set("t", "{5, 'degC'}"), "nothing");
  EXPECT_EQ(set("dt", "{5, 'degC'}", boost::none, ConversionType::Linear), "UserMessage \"difference\" @1:0");
}

TEST_F(Database, AnAssertionThatCannotBeResolvedIsDroppedAlone) {
  EXPECT_EQ(add(compiler.readEquations("assert(a > 0, 'no lookup')"), {}, LookupFcn()), "nothing");
  // Only the assertion that names "lost" goes; its neighbour from the same call is kept and fails
  // below.
  EXPECT_EQ(add("assert(a > 0 && lost > 0, 'dropped'); assert(a > 0, 'kept')"), "nothing");
  EXPECT_EQ(set("a", "0"), "UserMessage \"kept\" @1:0");
}

TEST_F(Database, ReadyAssertionsAreTestedOuterComponentsFirstThenInSourceOrder) {
  // All name the item at "s.^.t.a", each from a component on the way to it.
  UniquePath const item = path_of("s.^.t.a");
  struct {
    std::ptrdiff_t depth;
    std::uint32_t line;
  } const inOrder[] = {{0, 2}, {0, 9}, {0, 9}, {0, 10}, {1, 3}, {2, 2}, {3, 1}};
  // Scrambles the order of adding, but keeps 1 before 2: these two share depth and line, so the
  // order of adding decides between them.
  constexpr std::size_t added[] = {6, 3, 4, 1, 5, 2, 0};

  for (std::size_t first = 0; first < std::size(inOrder); ++first) {
    start_anew();
    for (std::size_t const i : added) {
      auto const place = item.begin() + inOrder[i].depth;
      // The component's path and this remainder together always make up the same item.
      LRScalar const found(LookupPath(UniquePath(InstancePath(place, item.end()))));
      std::string const text = "assert(a > " + std::to_string(i) + ", '" + std::to_string(i) + "')";
      add(compiler.readEquations({text, {}, inOrder[i].line}), InstancePath(item.begin(), place),
          [&](ValueRef const&) { return LRScalars{found}; });
    }
    std::string const number = std::to_string(first);
    EXPECT_EQ(set("s.^.t.a", number),
              "UserMessage \"" + number + "\" @" + std::to_string(inOrder[first].line) + ":0");
  }
}

TEST_F(Database, TheFirstFailureEndsTheTestsOfAValue) {
  add("assert(a > 0, 'one'); assert(a > 0, 'two'); assert(a > b, 'three')");
  EXPECT_EQ(set("a", "0"), "UserMessage \"one\" @1:0");
  // "two" was ready as well, but the failure of "one" used it up. "three" still waits for b.
  EXPECT_EQ(set("a", "0"), "nothing");
  EXPECT_EQ(set("b", "0"), "UserMessage \"three\" @1:0");
}

TEST_F(Database, AMessageWaitsForTheValuesItNamesAndShowsTheirDescriptions) {
  ValueRef const b(Ident(brf::HcId("b")), {}, {}, {}, {});
  EqnAssertion::MessageObject const message{
      {EqnAssertion::MemberText{{}, IdPath("a")}, EqnAssertion::RefText{{}, b}, std::u16string(u"text"),
       EqnAssertion::MemberText{{}, IdPath("c")}},
      brf::declare_message("test:database", "Four", "{0}, {1}, {2}, {3}")};
  add({EqnAssertion(compiler.read("a > 0"), message, boost::none, {})});
  // The predicate already fails here, but the message names b and c too, so the failure is held
  // back.
  EXPECT_EQ(set("a", "0", std::u16string(u"Area")), "nothing");
  EXPECT_EQ(set("a", "0", std::u16string(u"Ignored")), "nothing");
  EXPECT_EQ(set("c", "0"), "nothing");
  // a keeps its first description, and c, which was given none, appears by its path. The assertion
  // was built without a location, hence 0:0.
  EXPECT_EQ(set("b", "0", std::u16string(u"Breadth")), "Four \"Area, Breadth, text, c\" @0:0");
}

TEST_F(Database, AMessageThatCannotBeMadeIsRaisedInPlaceOfTheFailure) {
  EqnAssertion::MessageObject const message{{}, brf::MessageId("no:such:Message")};
  add({EqnAssertion(compiler.read("a > 0"), message, boost::none, {})});
  EXPECT_EQ(set("a", "0"), "MessageCatalogLoadFailed(no:such)");
}

TEST_F(Database, WantOfMemoryOrStackDoesNotPassForSuccess) {
  // The first two must reach the caller; other exceptions, even one that is not a std::exception,
  // are swallowed.
  std::pair<std::function<void()>, char const*> const cases[] = {
      {[] { throw std::bad_alloc(); }, "std::bad_alloc: std::bad_alloc"},
      {[] { throw brf::NestingTooDeep(); }, "NestingTooDeep"},
      {[] { throw std::runtime_error("other"); }, "nothing"},
      {[] { throw 1; }, "nothing"},
  };
  compiler.functions.declareHost("h");
  for (auto const& row : cases) {
    // The call on the left of the comma throws in each case; the constant only gives the lambda
    // its return type.
    compiler.host.evaluationFcn = [&](auto const&...) { return row.first(), lang::core::Constant(); };
    start_anew();
    auto const failing_lookup = [&](ValueRef const& name) { return row.first(), own_item(name); };
    EXPECT_EQ(add(compiler.readEquations("assert(a > 0)"), {}, failing_lookup), row.second);
    // The host function runs only once a is known, so its exception appears in set, while that of
    // the lookup appears in add.
    EXPECT_EQ(add("assert(h(a) > 0)"), "nothing");
    EXPECT_EQ(set("a", "0"), row.second);
  }
}

}  // namespace
}  // namespace test
