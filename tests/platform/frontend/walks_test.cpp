/*
 * Checks the walks over expression trees: visiting variables, collecting free names, picking the
 * `let` declarations that an expression needs, and rewriting references to full paths. The
 * rewriting tests look names up in the model of `plant()` through `in_top`, which puts "top"
 * before each path found. Names bound by a `let` must hide those of the model, and what is not
 * found must stay as it was. Results are compared as text, except where the identity of a node
 * matters.
 */
#include <set>

#include <gtest/gtest.h>

#include "platform/frontend/full_path.hpp"
#include "platform/frontend/to_string.hpp"
#include "platform/frontend/used_ids.hpp"
#include "platform/frontend/visit_variables.hpp"
#include "sample_model.hpp"
#include "support/raised.hpp"

namespace test {
namespace {

using Cases = std::initializer_list<std::pair<char const*, char const*>>;

std::string written(Expr const& expr) { return qx::i18n::to_string(to_string(expr)); }

/// Rewritten in a plant that is the subcomponent "top".
Expr in_top(Expr const& expr) {
  // Built on the first call and shared by the later ones; being static, it can be used in the
  // lambda without a capture.
  static auto const model = plant();
  return to_full_path([](ValueRef const& name) { return local_lookup(name, model, LookupAccess::Inside); },
                      path_of("top"), expr);
}

std::string used_ids(Expr const& expr) {
  UsedIds const ids(expr);
  // The set sorts the names, so the expected texts do not depend on the order in which `UsedIds`
  // yields them.
  return brf::join(std::set<brf::HcId>(ids.begin(), ids.end()), " ", &brf::HcId::view);
}

// `n(e)` is a full path variable after `in_top`, so the `variable` callback never gets `n` itself.
TEST(VisitVariables, GoesBelowAReferenceOnlyWhenAsked) {
  Expr const expr =
      in_top(str_to_astexpr("if a(b) then assert(c, action = d); n(e) else stop(f) + g.i(h) end"));
  std::string seen;
  VariableVisitFcns fcns{.variable = [&](Variable const& variable, VariableRecursion const& recurse) {
    seen += variable.id().id().string() + " ";
    // Without this call the walk does not enter the subscripts or arguments, which is why `f` in
    // `stop(f)` is missing from the results.
    if (variable.id().id().view() != "stop") recurse(variable);
  }};
  // No callback is set for full path variables here, and the walk goes through `top.n` by itself
  // to reach `e`.
  visit_variables(expr, fcns);
  EXPECT_EQ(std::exchange(seen, ""), "a b c d e stop i h ");

  // Once this callback is set it decides about going deeper; it does not recurse, so `e` is no
  // longer seen.
  fcns.fullPathVariable = [&](FullPathVariable const& variable, auto const&) {
    seen += text(variable.paths()[0]) + " ";
  };
  visit_variables(expr, fcns);
  EXPECT_EQ(seen, "a b c d top.n stop i h ");
}

// A called function counts as a name, but the name of an argument does not. The declarations of a
// `let` see each other whatever their order: in "let a = b; [b, ~] = c in a(d) end" the `b` in the
// first is the one declared second, so only `c` and `d` are free. Outside its `let` a name is free
// again.
TEST(UsedIds, AreTheFreeNames) {
  for (auto const& [source, names] : Cases{
           {"1 + time", ""},
           {"f(a, name = b) + c(d).e", "a b c d f"},
           {"if a then assert(b, action = c); d else {value = e} end", "a b c d e"},
           {"let a = b; [b, ~] = c in a(d) end", "c d"},
           {"let a = 1 in a end + a", "a"},
           {"let a = 1 in let a = 2; b = 3 in b end + a + b end", "b"},
       }) {
    EXPECT_EQ(used_ids(str_to_astexpr(source)), names) << source;
  }
  EXPECT_EQ(used_ids(reference("a(i)")), "a i");
  // In a reference with a dotted path only the names in subscripts count.
  EXPECT_EQ(used_ids(reference("a.b(i)")), "i");
}

// The needed declarations are followed through their values and given once each, in the order of
// the `let`. "a + d" needs `a`, which uses `c`; `c` and `d` come from one declaration, which uses
// `e`, so the result is "a d e". The cycle of `f` and `g` ends because neither is taken twice. For
// a name declared twice, like `h`, both declarations are given.
TEST(UsedLetDecls, FollowUsesAndKeepTheirOrder) {
  Expr const let =
      str_to_astexpr("let a = c; b = 1; [~, c, d] = e; e = 2; f = g; g = f; h = 1; h = b in 0 end");
  UsedLetDecls const used(let.get<LetExpr>().declarations());
  for (auto const& [source, needed] :
       Cases{{"x", ""}, {"a + d", "a d e"}, {"x(g)", "f g"}, {"h", "b h h"}, {"let a = b in a end", "b"}}) {
    // A declaration of several names is shown by its last one, which must not be a `~`.
    auto const lastName = [](IdListValuePair const& declaration) {
      return declaration.idents().back()->id().view();
    };
    EXPECT_EQ(brf::join(used(str_to_astexpr(source)), " ", lastName), needed) << source;
  }
}

// Each name in the chain uses the next, so asking for the first gives all declarations. The last
// one needs only itself; if each of the 100,000 queries for it went over the whole list, that
// would take ten billion steps.
TEST(UsedLetDecls, CostNoMoreThanTheyGive) {
  constexpr std::size_t count = 100'000;
  auto const name = [](std::size_t i) { return Ident(brf::HcId("a" + std::to_string(i))); };
  Declarations chain;
  for (std::size_t i = 0; i < count; ++i) chain.push_back({{name(i)}, Variable(name(i + 1)), {}});
  UsedLetDecls const used(chain);
  EXPECT_EQ(used(Variable(name(0))).size(), count);
  for (std::size_t i = 0; i < count; ++i) ASSERT_EQ(used(Variable(name(count - 1))).size(), 1u);
}

// Names of arguments, unknown functions and names bound by a `let` stay, but their subscripts and
// arguments are still rewritten. `pipes.area` has no subscript and so becomes a list with one path
// per pipe. A `let` hides only the first name of a path: `d` in `pipes(1).d` is still the member.
TEST(ToFullPath, RewritesEveryFreeReference) {
  for (auto const& [source, rewritten] : Cases{
           {"n > 0 && unknown(n, key = n)", "top.n > 0 && unknown(top.n, key = top.n)"},
           {"n(n(1), :, end)", "top.n(top.n(1), :, end)"},
           {"pipes(2).d(n) + heater.port.p", "top.pipes(2).d(top.n) + top.heater.port.p"},
           {"pipes.area", "[top.pipes(1).area, top.pipes(2).area]"},
           {"[{n, 'm'}; value(n, 'm')]", "[{top.n, 'm'}; value(top.n, 'm')]"},
           {"if n then assert(n, action = n); 1 elseif n then n else {value = n} end",
            "if top.n then assert(top.n, action = top.n); 1 elseif top.n then top.n else {value = top.n} "
            "end"},
           {"n(key = n)", "n(key = top.n)"},
           {"let a = n in a(n) end", "let a = top.n in a(top.n) end"},
           {"let a = n; n = 1 in n end + n", "let a = n; n = 1 in n end + top.n"},
           {"let pipes = 1 in pipes(n).d end", "let pipes = 1 in pipes(top.n).d end"},
           {"let d = 1 in pipes(1).d end", "let d = 1 in top.pipes(1).d end"},
       }) {
    EXPECT_EQ(written(in_top(str_to_astexpr(source))), rewritten);
  }
  EXPECT_EQ(written(in_top(reference("heater.coil.d(n)"))), "top.heater.coil.d(top.n)");
}

TEST(ToFullPath, KeepsTheSourceAndWhatDoesNotChange) {
  Expr const source = str_to_astexpr("  heater.coil.d(n)");
  Expr const rewritten = in_top(source);
  auto const& variable = rewritten.get<FullPathVariable>();
  // The path keeps the steps into base classes that the printed form leaves out: `heater` comes
  // from the base class of the plant, and `d` from that of the pipe.
  EXPECT_EQ(text(variable.paths().front()), "top.^.heater.coil.^.d");
  EXPECT_EQ(Expr(*variable.originalVariable()), source);
  EXPECT_TRUE(variable.range() == expr_range(source));
  // Rewriting twice is harmless, since a full path is not looked up again and does not get a
  // second "top".
  EXPECT_TRUE(in_top(rewritten).isSameNode(rewritten));

  Expr const unknown = str_to_astexpr("let n = x.y in f(n) + heater end");
  // If nothing in a tree changes, the same node is returned and not an equal copy.
  EXPECT_TRUE(in_top(unknown).isSameNode(unknown));
}

// Which pipe is meant would depend on the value of `n`, so no fixed path exists, and the error
// points at the reference at column 5.
TEST(ToFullPath, RefusesAPathThatDependsOnAValue) {
  EXPECT_EQ(raised([] { in_top(str_to_astexpr("1 + pipes(n).d")); }), "PathIndexNotLiteral(pipes(n).d) @1:5");
}

// A plain name, a dotted reference and one output of a function each have a callback of their own.
// The last gets the output number counting from 1: the stored index 1 arrives as 2 and gives
// "top.f2".
TEST(ToFullPath, AsksTheCallbackThatFitsTheName) {
  auto const at = [](std::string const& path) { return LRScalar(LookupPath(UniquePath(path_of(path)))); };
  auto const rewritten = [&](Expr const& expr) {
    return written(to_full_path([&](Variable const&) { return at("simple"); },
                                [&](ValueRef const&) { return LRScalars{at("dotted")}; },
                                [&](unsigned long number, brf::HcId const& id, auto const&) {
                                  return at(id.string() + std::to_string(number));
                                },
                                path_of("top"), expr));
  };
  EXPECT_EQ(rewritten(str_to_astexpr("a + a.b")), "top.simple + top.dotted");
  EXPECT_EQ(rewritten(MRVIndex(str_to_astexpr("f"), 3, 1, {})), "top.f2");
}

// The loop adds one level at a time, so building the tree needs no deep stack; only the walks
// descend into it.
TEST(Walks, DeepNestingIsAnError) {
  Expr deep = str_to_astexpr("n");
  for (int i = 0; i < 1'000'000; ++i) deep = OpExpr(OpExprType::LogicalNot, deep, {});
  EXPECT_EQ(raised([&] { visit_variables(deep, {}); }), "NestingTooDeep");
  EXPECT_EQ(raised([&] { UsedIds{deep}; }), "NestingTooDeep");
  EXPECT_EQ(raised([&] { in_top(deep); }), "NestingTooDeep");
}

}  // namespace
}  // namespace test
