/*
 * Checks how one output is selected from a call with several return values, with and without a
 * cache. Each use names a call, an index and a count, and a callback translates the call and logs
 * that it did. The log shows when a cached translation was reused.
 */
#include "korvane/multiple_return_values.hpp"

#include "platform/frontend/parse.hpp"
#include "platform/frontend/to_string.hpp"
#include "support/samples.hpp"

namespace test {
namespace {

class ReturnValues : public testing::Test {
 protected:
  /// Like a host's, h yields as many outputs as are wanted. Like a name of several values, rods yields a
  /// list.
  TranslatedExpr translate(Expr const& call, unsigned long wanted) {
    // Logged before anything can throw, so failed translations are counted too.
    translations += printed(call) + "/" + std::to_string(wanted) + " ";
    std::string_view const name = call.get<Variable>().id().id().view();
    if (name == "f") return Outputs(vars("f1 f2"));
    // Takes the first 2 * wanted - 1 characters: 1 gives "x", 2 gives "x ~" and 3 gives "x ~ z".
    if (name == "h") return host_outputs(std::string_view("x ~ z").substr(0, 2 * wanted - 1));
    if (name == "record") return record({{"a", "x"}});
    if (name == "rods") return residuals("r1 r2 r3");
    throw std::runtime_error("no translation");
  }

  /// Without a cache, by the default resolution.
  std::string output(char const* call, std::uint64_t index, std::uint64_t count, MRVCache* cache = nullptr) {
    // MRVIndex takes the count before the index, the reverse of this helper, and both are
    // integers, so a swap would still compile.
    MRVIndex const use(str_to_astexpr(call), count, index, on_line(3));
    auto const callback = [this](Expr const& expr, unsigned long wanted) { return translate(expr, wanted); };
    return outcome([&] {
      return printed(
          (cache ? resolve_mrvindex(use, callback, *cache) : default_resolve_mrvindex(use, callback)).expr());
    });
  }

  std::string translations;
};

TEST_F(ReturnValues, BothResolutionsSelectAlike) {
  MRVCache shared;
  // The null pointer selects the default resolution. In the second round all rows share one cache,
  // so earlier entries must not change a later result or error.
  for (MRVCache* cache : {static_cast<MRVCache*>(nullptr), &shared}) {
    EXPECT_EQ(output("f(a)", 1, 2, cache), "f2");
    EXPECT_EQ(output("h(a)", 0, 2, cache), "x");
    EXPECT_EQ(output("h(a)", 1, 2, cache), "UnsupportedTypeFromHostcalc(2) @3:1");
    EXPECT_EQ(output("f(a)", 0, 3, cache), "InsufficientNumberOfReturnValues(3, 2) @3:1");
    EXPECT_EQ(output("record(a)", 0, 1, cache), "InvalidFieldValueArray @3:1");
    EXPECT_EQ(output("rods(a)", 0, 2, cache), "IncorrectNumberOfExpressionsInList(2, 3) @3:1");
    EXPECT_EQ(output("f(a)", 1, 1, cache), "std::out_of_range: MRVIndex: rvIndex is not below numRvs");
    EXPECT_EQ(output("f(a)", 0, 0, cache),
              "brf::Positive<unsigned long>::NonPositiveValueFound: "
              "non-positive value found where a positive value was expected.");
  }
}

TEST_F(ReturnValues, ACacheSparesTheTranslationOfAnEqualCall) {
  output("f(a)", 0, 2);
  output("f(a)", 1, 2);
  EXPECT_EQ(std::exchange(translations, ""), "f(a)/2 f(a)/2 ");

  MRVCache cache;
  EXPECT_EQ(output("f(a)", 0, 2, &cache), "f1");
  // The leading blanks move the call to another column, but it still counts as equal and is not
  // translated again.
  EXPECT_EQ(output("  f(a)", 1, 2, &cache), "f2");
  EXPECT_EQ(output("f(b)", 0, 1, &cache), "f1");
  EXPECT_EQ(output("broken(a)", 0, 1, &cache), "std::runtime_error: no translation");
  EXPECT_EQ(translations, "f(a)/2 f(b)/1 broken(a)/1 ");
  // The entries are f(a) and f(b); the call that threw leaves none.
  EXPECT_EQ(cache.size(), 2U);
}

TEST_F(ReturnValues, ACachedCallWithTooFewOutputsIsTranslatedAgain) {
  MRVCache cache;
  EXPECT_EQ(output("h(a)", 0, 2, &cache), "x");
  EXPECT_EQ(output("h(a)", 2, 3, &cache), "z");
  EXPECT_EQ(output("h(a)", 0, 3, &cache), "x");
  EXPECT_EQ(output("h(a)", 0, 2, &cache), "x");
  // The third output needs a new translation with three outputs. That one then also serves the
  // later uses, including the one that wants only two.
  EXPECT_EQ(translations, "h(a)/2 h(a)/3 ");
}

}  // namespace
}  // namespace test
