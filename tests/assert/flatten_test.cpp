/*
 * Tests that nested sections, if equations and lets are flattened into a list of assertions, each
 * with the conditions under which it applies. The results are compared as text: effective prints
 * one assertion as a disjunction that is true wherever its branch is not taken, and predicates
 * joins these with two spaces. The conditions come from two places, the chain of enclosing
 * conditional sections and the guards of if equations.
 */
#include "assert/flatten.hpp"

#include "platform/frontend/parse.hpp"
#include "platform/frontend/to_string.hpp"
#include "support/translation.hpp"

namespace test {
namespace {

using Flattening = Translation;

VFDeclaratives section(std::string const& equations, VFConditionalSections const& conditionals = {}) {
  auto const to_item = [](EqnItem const& item) { return VFEqnItem(item); };
  return {brf::transformed(str_to_eqn_items(equations), to_item), conditionals};
}

/// The conditions that rule the assertion's branch out, outermost first, and its predicate: "P || ~Q || p".
std::string effective(FlatAssertion const& flat) {
  std::vector<Expr> terms;
  // A condition whose truth rules the branch out is printed as it is, otherwise negated: a then
  // branch under P gives "~P", its else branch "P".
  auto const term = [&](Expr const& condition, bool untakenWhen) {
    terms.push_back(untakenWhen ? condition
                                : OpExpr(OpExprType::LogicalNot, condition, expr_range(condition)));
  };
  std::vector<SectionBranch> outward;
  // The links lead from the innermost section outwards, so the loop below runs backwards to print
  // the outermost first.
  for (auto branch = flat.section; branch; branch = branch->section->around) outward.push_back(*branch);
  for (auto branch = outward.rbegin(); branch != outward.rend(); ++branch) {
    auto const& conditions = branch->section->conditions;
    // Conditions before the branch's own must be false, and its own true. An else branch has no
    // own condition, so its index equals the size. For P and Q, index 0 gives ~P, index 1 gives P
    // || ~Q, and index 2 gives P || Q.
    for (std::size_t k = 0; k < conditions.size() && k <= branch->index; ++k) {
      term(conditions[k], k < branch->index);
    }
  }
  for (Guard const& guard : flat.guards) term(guard.condition, guard.untakenWhen);
  terms.push_back(flat.predicate);
  return brf::join(terms, " || ", [](Expr const& expr) { return printed(expr); });
}

std::string predicates(VFDeclaratives const& declaratives) {
  return brf::join(flatten_assertions(declaratives), "  ", effective);
}

std::string flattened(std::string const& equations) { return predicates(section(equations)); }

TEST_F(Flattening, APredicateHoldsWhereItsBranchIsNotTaken) {
  // An assertion inside an if expression is not collected. A branch without assertions, such as
  // that of Q, still adds its condition to the branches after it.
  expect_cases({{"x == 1; assert(a); y == if P then 1; assert(hidden) else 2 end; assert(b)", "a  b"},
                {"if P then assert(a); assert(b) end", "~P || a  ~P || b"},
                {"if P then assert(a) elseif Q then x == 1 elseif R then assert(b) else assert(c) end",
                 "~P || a  P || Q || ~R || b  P || Q || R || c"},
                {"if P then if Q then assert(a) else assert(b) end; assert(c) end; assert(d)",
                 "~P || ~Q || a  ~P || Q || b  ~P || c  d"}},
               flattened);
}

TEST_F(Flattening, ALetKeepsTheDeclarationsThatThePredicateUses) {
  // u needs v, so both declarations stay, while w is left out. In the last case only the guard
  // uses P, so the let wraps the guard and not the predicate.
  expect_cases({{"let u = v; v = 1; w = 2 in assert(u); assert(w) end",
                 "let u = v; v = 1 in u end  let w = 2 in w end"},
                {"let u = 1 in let v = u in assert(v) end end", "let u = 1 in let v = u in v end end"},
                {"if P then let u = 1 in assert(u) end end", "~P || let u = 1 in u end"},
                {"let P = 1; u = 2 in if P then assert(a) end end", "~let P = 1 in P end || a"}},
               flattened);
}

TEST_F(Flattening, AGuardStaysOutsideTheLetsAfterIt) {
  // The guard's P is the outer one. Inside the let it would mean the declared 0, so it has to stay
  // in front. The same holds for n in the last case.
  expect_cases({{"if P then let P = 0 in assert(P) end end", "~P || let P = 0 in P end"},
                {"if P then let P = 0 in if P then assert(a) end end end", "~P || ~let P = 0 in P end || a"},
                {"if P then let u = 1 in let P = u in assert(P) end end end",
                 "~P || let u = 1 in let P = u in P end end"},
                {"if x(n) then y == 1 else let [m, n] = f(1) in assert(m) end end",
                 "x(n) || let [m, n] = f(1) in m end"}},
               flattened);
}

TEST_F(Flattening, EquationsComeBeforeConditionalSectionsAtEveryLevel) {
  // Used twice, inside the branch of P and at the top level, so c appears once with ~P || ~S and
  // once with ~S alone.
  VFConditionalSection const inner({str_to_astexpr("S"), section("assert(c)")});
  VFConditionalSection const outer({str_to_astexpr("P"), section("assert(b)", {inner})},
                                   {{str_to_astexpr("Q"), section("if T then assert(d) end")}},
                                   VFElseSection(section("assert(e)")));
  // For d, the section of Q gives P || ~Q, and the if equation inside it then adds ~T.
  EXPECT_EQ(predicates(section("assert(a)", {outer, inner})),
            "a  ~P || b  ~P || ~S || c  P || ~Q || ~T || d  P || Q || e  ~S || c");
}

TEST_F(Flattening, TheAssertionAndThePlaceOfItsPredicateStayAsWritten) {
  auto const flat =
      flatten_assertions(section("if P then let u = 1 in\n assert(u, 'text', action = 1) end end"));
  // Stops the test on a wrong count, since the lines below read flat[0].
  ASSERT_EQ(flat.size(), 1U);
  EXPECT_TRUE(EqnItem(flat[0].assertion) == str_to_eqn_items("assert(u, 'text', action = 1)")[0]);
  EXPECT_EQ(flat[0].assertion.location().lineColumn().line, 2U);
  EXPECT_TRUE(expr_range(flat[0].predicate) == expr_range(flat[0].assertion.predicate()));
}

}  // namespace
}  // namespace test
