/*
 * Checks the sorting of declarations in a let and in a function, so that each comes after those it
 * uses. The fixture builds both from short texts at known places, so that errors can be compared
 * with line and column. The sorting of a let gives the sorted let and the order as old indexes;
 * for a function the result is compared as a whole. Duplicate names and cycles are reported
 * instead of an order, and for a function the place of its name ends the list.
 */
#include "korvane/dependency_order.hpp"

#include <numeric>

#include "platform/frontend/parse.hpp"
#include "platform/frontend/to_string.hpp"
#include "support/translation.hpp"

namespace test {
namespace {

class DependencyOrder : public Translation {
 protected:
  /// The declarations begin in column 1 of line 2.
  static LetExpr let_of(std::string const& declarations) {
    return str_to_astexpr("let\n" + declarations + " in 0 end").get<LetExpr>();
  }

  static void expect_orders(Cases const& cases) {
    expect_cases(cases, [](std::string const& declarations) {
      // The second result lists old indexes in their new order: "1 2 0" puts the declaration
      // written first at the end.
      return brf::join(sort_xform_LetExpr(let_of(declarations)).second, " ", printed<std::size_t>);
    });
  }

  /// The function "f", named at 9:1, with the outputs "y" and "z". Each item is a declaration or an
  /// assertion, on the line of its position; the host may not compute those that end in a blank.
  static VFKVNFunction function_of(std::vector<std::string> const& texts) {
    Expressions<VFFunctionEqnItem> items;
    for (std::string const& text : texts) {
      auto const line = static_cast<std::uint32_t>(items.size());
      auto const item =
          text.starts_with("assert")
              ? FunctionEqnItem(str_to_eqn_items(text).front().get<EqnAssertion>())
              : str_to_astexpr("let\n" + text + " in end", {}, line).get<LetExpr>().declarations().front();
      items.push_back(VFFunctionEqnItem(
          item, text.ends_with(' ') ? HOSTCALCEvaluation::Forbidden : HOSTCALCEvaluation::Allowed));
    }
    Ident const name(brf::HcId("f"), {{{}, {9, 1}}, {{}, {9, 2}}});
    VFKVNFunction::Outputs const outputs(Expressions<Ident>{Ident(brf::HcId("y")), Ident(brf::HcId("z"))});
    return VFKVNFunction(name, brf::BasicHcIdPath<0>("lib.f"), {}, {u"help"}, outputs,
                         {Ident(brf::HcId("u"))}, VFKVNFunction::Items(items), {{IdPath("lib")}},
                         brf::FileName(u"f.kvn"));
  }
};

// In "a = d + c; b = 1; c = 2; d = 3", a pulls c and d before it, in the order they were written
// and not in that of their use, and b keeps its place after a. Names from outside make no
// dependency, nor does ~ define one. The b inside the nested let is not the outer b, so the last
// case has no cycle.
TEST_F(DependencyOrder, ADeclarationFollowsThoseItUsesAndOtherwiseKeepsItsPlace) {
  expect_orders({{"", ""},
                 {"a = 1; b = a; c = outside", "0 1 2"},
                 {"b = a + 1; a = 2; c = b", "1 0 2"},
                 {"a = d + c; b = 1; c = 2; d = 3", "2 3 0 1"},
                 {"a = b + c; b = d; c = d; d = 1", "3 1 2 0"},
                 {"[~, ~] = f(q); [p, q] = g(1)", "1 0"},
                 {"a = v(k); k = 1", "1 0"},
                 {"a = if c then 1; assert(d) else 2 end; c = 1; d = 2", "1 2 0"},
                 {"a = let b = 1 in b end; b = a", "0 1"}});
}

TEST_F(DependencyOrder, OnlyTheOrderChanges) {
  auto const let = str_to_astexpr(" let b = a + 1; a = 2 in b; assert(a > 0) end").get<LetExpr>();
  LetExpr const sorted = sort_xform_LetExpr(let).first;
  // Equality of expressions does not see places, as the second text lacks the leading blank of the
  // first. So the range needs a check of its own.
  EXPECT_EQ(Expr(sorted), str_to_astexpr("let a = 2; b = a + 1 in b; assert(a > 0) end"));
  EXPECT_TRUE(sorted.range() == let.range());
}

// Declarations are checked in order for repeated names and for use of themselves, and the first
// mistake wins; where one declaration makes both, as in "a = 1; a = a", its use of itself is
// reported. A cycle through several declarations comes after all of these, as the last case shows.
TEST_F(DependencyOrder, TheFirstOffendingNameIsReported) {
  expect_orders({{"a = 1; a = 2", "DuplicateIdentifiersInLet(a) @2:8"},
                 {"[a, a] = f(x)", "DuplicateIdentifiersInLet(a) @2:5"},
                 {"a = a + 1", "CyclicDependencyInLetDeclarations(a) @2:1"},
                 {"[a, b] = f(b)", "CyclicDependencyInLetDeclarations(b) @2:5"},
                 {"a = 1; a = a", "CyclicDependencyInLetDeclarations(a) @2:8"},
                 {"a = 1; a = 2; b = b", "DuplicateIdentifiersInLet(a) @2:8"},
                 {"a = b; b = a; a = 1", "DuplicateIdentifiersInLet(a) @2:15"}});
}

// [b, c] = f(a) is one declaration, so b is named although a uses only c. A declaration that
// merely depends on a cycle, such as x, is left out. Of two separate cycles the first written is
// reported, but where one depends on the other, as {a, b} on {c, d}, it is the one depended on.
TEST_F(DependencyOrder, ACycleNamesAllThatItsDeclarationsDefine) {
  expect_orders({{"a = b; b = a", "CyclicDependencyInLetDeclarations(a, b) @2:1 @2:8"},
                 {"a = c; [b, c] = f(a)", "CyclicDependencyInLetDeclarations(a, b, c) @2:1 @2:9 @2:12"},
                 {"x = b; a = b; b = a", "CyclicDependencyInLetDeclarations(a, b) @2:8 @2:15"},
                 {"c = 1; a = b; b = a", "CyclicDependencyInLetDeclarations(a, b) @2:8 @2:15"},
                 {"a = b; b = a; c = d; d = c", "CyclicDependencyInLetDeclarations(a, b) @2:1 @2:8"},
                 {"a = b; b = a + c; c = d; d = c", "CyclicDependencyInLetDeclarations(c, d) @2:19 @2:26"}});
}

// a1 uses a2, and so on up to the last, which is 7. Sorting or translating with one nested call
// for each link would go 100,000 calls deep and could exhaust the stack.
TEST_F(DependencyOrder, AHundredThousandDeclarationsInReverseOrder) {
  constexpr std::size_t count = 100'000;
  std::string chain;
  for (std::size_t i = 1; i < count; ++i)
    chain += "a" + std::to_string(i) + " = a" + std::to_string(i + 1) + ";";
  chain += "a" + std::to_string(count) + " = ";

  auto const let = str_to_astexpr("let " + chain + "7 in a1 end").get<LetExpr>();
  std::vector<std::size_t> reversed(count);
  // Filling from the back puts 99,999 first and 0 last, which is the order expected.
  std::iota(reversed.rbegin(), reversed.rend(), 0);
  EXPECT_TRUE(sort_xform_LetExpr(let).second == reversed);
  EXPECT_EQ(printed(compiler.translator()(Expr(let), 1)), "{7 : double}");

  // Ending the chain with a1 closes it to a cycle. Only the key is compared, as the full text
  // would name every declaration.
  EXPECT_EQ(raised_key([&] { sort_xform_LetExpr(let_of(chain + "a1")); }),
            "CyclicDependencyInLetDeclarations");
}

TEST_F(DependencyOrder, AFunctionIsALetOfItsOutputsAndThenItsAssertions) {
  auto const function = function_of({"assert(u > 0)", "z = y", "y = u"});
  LetExpr const let = translate_function_to_let(function);
  // The body lists the outputs in the order of the function's signature, then the assertion,
  // although that was written first. The declarations are not sorted here: z = y still stands
  // before y = u.
  EXPECT_EQ(Expr(let), str_to_astexpr("let z = y; y = u in y; z; assert(u > 0) end"));
  EXPECT_TRUE(let.range() == brf::Range(function.name().location(), function.name().location()));
}

TEST_F(DependencyOrder, ASortedFunctionKeepsEachItemsSettingAndAllElse) {
  // Sorted declarations come first and assertions after them in their old order. The blank at the
  // end of a text stands for the item's setting, so z and the first assertion must take theirs
  // along to their new positions.
  EXPECT_TRUE(sort_function(function_of({"assert(u > 0) ", "z = y ", "assert(z > 1)", "y = a", "a = u"})) ==
              function_of({"a = u", "y = a", "z = y ", "assert(u > 0) ", "assert(z > 1)"}));
  EXPECT_TRUE(sort_function(function_of({"assert(u > 0)"})) == function_of({"assert(u > 0)"}));
}

TEST_F(DependencyOrder, AFunctionsErrorsEndAtItsName) {
  auto const failure = [](std::vector<std::string> const& items) {
    return raised([&] { sort_function(function_of(items)); });
  };
  EXPECT_EQ(failure({"y = 1", "z = z"}), "CyclicDependencyInFunction(z) @2:1 @9:1");
  EXPECT_EQ(failure({"y = z", "assert(u)", "z = y"}), "CyclicDependencyInFunction(y, z) @1:1 @3:1 @9:1");
  EXPECT_EQ(failure({"y = 1", "[z, y] = g(u)"}), "DuplicateIdentifiersInFunction(y) @2:5 @9:1");
}

}  // namespace
}  // namespace test
