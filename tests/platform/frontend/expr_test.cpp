/*
 * Checks expressions as the parser delivers them: equality and order, evaluation at compile time,
 * access to children, references, assertion actions, error locations and markup. Most cases parse
 * a short text and compare the result with another expression or with its printed form. The table
 * from parents is shared by the tests that visit children and those that replace them, so one row
 * covers both for a kind of expression.
 */
#include <gtest/gtest.h>

#include "platform/frontend/children.hpp"
#include "platform/frontend/errors.hpp"
#include "platform/frontend/markup.hpp"
#include "platform/frontend/parse.hpp"
#include "platform/frontend/to_string.hpp"
#include "support/raised.hpp"

namespace korvane::compiler::core {
namespace {

using data2::core::Value;

Expr read(std::string_view text) { return str_to_astexpr(text); }
// The text must parse to a plain variable reference, since get asks for that alternative.
Variable variable(std::string_view text) { return read(text).get<Variable>(); }
std::string printed(Expr const& expr) { return qx::i18n::to_string(to_string(expr)); }

brf::BasicHcIdPath<1> const path("p.f");
UniquePath const unique(MemberPathElement{brf::HcId("u")});
brf::Location const somewhere({}, {3, 4});

// File, position, spacing and redundant parentheses must not count. Equality, hash and order are
// checked together because hashed and sorted containers rely on their agreement. The variable from
// which a full path was resolved is left out of the comparison as well.
TEST(Expr, IsAValueWhereverItWasWritten) {
  Expr const expr = read("let a = f(x, n = 1) in assert(a); a end");
  Expr const moved = str_to_astexpr("let a=f((x),n=1)\nin assert(a);a end", brf::FileName(u"other"));
  EXPECT_EQ(expr, moved);
  EXPECT_EQ(hash_value(expr), hash_value(moved));
  EXPECT_EQ(compare(expr, moved), brf::Ordering::Equal);
  EXPECT_EQ(Expr(FullPathVariable({unique}, {}, variable("x"), {})),
            Expr(FullPathVariable({unique}, {}, {}, {})));
}

TEST(Expr, EveryPartTellsExpressionsApart) {
  // Neighbouring texts mostly differ in one part only, such as a name, a unit or the position of
  // ~, so a comparison that forgets this part makes two entries equal.
  Exprs different = brf::transformed(std::array{"1",
                                                "1.0",
                                                "'1'",
                                                "x",
                                                "x()",
                                                "x(:)",
                                                "a.x",
                                                "a().x",
                                                "x(n = 1)",
                                                "x(m = 1)",
                                                "{1, 'm'}",
                                                "{1, 's'}",
                                                "value(x, 'K')",
                                                "value(x, 'K', 'linear')",
                                                "[1, 2]",
                                                "[1; 2]",
                                                "x + 1",
                                                "x - 1",
                                                "if c then x end",
                                                "if c then else x end",
                                                "let [a, ~] = x in end",
                                                "let [~, a] = x in end",
                                                "let in assert(p) end",
                                                "let in assert(p, '') end",
                                                "let in assert(p, action = 0) end"},
                                     read);
  // Further kinds of nodes, built directly; the pairs differ in the local name or in the output
  // index.
  different.append({HostcalcFunctionCall(path, {}, {}, {}), HostcalcFunctionCall::enumMember(path, {}),
                    KorvaneLocalFunctionCall(path, brf::HcId("a"), {}, {}),
                    KorvaneLocalFunctionCall(path, brf::HcId("b"), {}, {}), MRVIndex(Time(), 2, 0, {}),
                    MRVIndex(Time(), 2, 1, {})});
  for (Expr const& a : different) {
    for (Expr const& b : different) {
      // The addresses match only when both loops stand on the same element, so one check covers
      // equality with itself and difference from the 30 others. Both loops must therefore use
      // references, as copies would have other addresses.
      EXPECT_EQ(a == b, &a == &b) << a << " and " << b;
      EXPECT_EQ(compare(a, b) == brf::Ordering::Equal, &a == &b) << a << " and " << b;
    }
  }
}

TEST(Expr, OnlyLiteralsAndOperatorsHaveACompileTimeValue) {
  for (char const* known : {"true", "~(1 + 2 > 3) || false"}) {
    EXPECT_EQ(compiler_eval(read(known)).value(), read(known));
  }
  // One unknown part is enough to leave the whole without a value, even where the other operand is
  // a literal. Calls, units and arrays are not evaluated either, though 1 m > 0 could be decided.
  for (char const* unknown : {"1 > 0 && x", "time > 1", "der(1) > 0", "f(1)", "{1, 'm'} > 0", "[1]", "end"}) {
    EXPECT_FALSE(compiler_eval(read(unknown)).has_value()) << unknown;
  }
}

TEST(Expr, OperatorsMapToThoseOfTheTypedLayer) {
  EXPECT_EQ(to_data_op(OpExprType::Subtract), data2::core::op::Id::Subtract);
  EXPECT_EQ(test::raised([] { to_data_op(static_cast<OpExprType>(12)); }), "UnknownOperator(12)");
}

/// Expressions whose children are the variables a, b, c and so on, with the text that has 0 for each.
std::vector<std::pair<Expr, std::string>> parents() {
  Expr const a = read("a"), b = read("b");
  ParenSubs const subs({Subscript(a), Subscript::colon()});
  // Children are named a, b, c in the order of the visit. The zeros in each text are counted to
  // get the number of children, so no other 0 may appear there. The first output of MRVIndex,
  // index 0, is printed as 1 and keeps to this. The y in x(y) belongs to the original variable and
  // is no child, nor is the known index 1 in p(1).
  return {
      {read("p(a, :).q(b, n = c)"), "p(0, :).q(0, n = 0)"},
      {read("a + b"), "0 + 0"},
      {read("{a, 'm'}"), "{0, 'm'}"},
      {read("value(a, 'K', 'linear')"), "value(0, 'K', 'linear')"},
      {read("[a, b; c]"), "[0, 0; 0]"},
      {read("{m = a, n = b}"), "{m = 0, n = 0}"},
      {read("if a then b elseif c then assert(d, 't', action = e) else f end"),
       "if 0 then 0 elseif 0 then assert(0, 't', action = 0) else 0 end"},
      {read("let [p, ~] = a; q = b in c end"), "let [p, ~] = 0; q = 0 in 0 end"},
      {FullPathVariable({unique}, subs, variable("x(y)"), {}), "u(0, :)"},
      {RelativePathVariable(unique, subs, {}), "u(0, :)"},
      {*to_valueref(variable("p(1).q(a)")), "p(1).q(0)"},
      {MRVIndex(a, 2, 0, {}), "output(0, 1, 2)"},
      {TransitionExpr(a, b, {}), "transition(0, 0)"},
      {ModechartEqnExpr(IfExpr(a, {b}, {}, {}, {}), {}), "modechart(if 0 then 0 end)"},
      {NativeFunctionCall(path, {a}, {{brf::HcId("n"), b}}, {}), "p.f(0, n = 0)"},
      {HostcalcFunctionCall(path, {a}, {}, {}), "p.f(0)"},
      {KorvaneFunctionCall(path, {a}, {}), "p.f(0)"},
      {KorvaneLocalFunctionCall(path, brf::HcId("g"), {a}, {}), "g(0)"},
  };
}

TEST(Children, AreReachedInSourceOrder) {
  for (auto const& [parent, zeroed] : parents()) {
    std::string names;
    for_each_child(parent, [&](Expr const& child) { names += printed(child); });
    // Takes as many letters from the front of the alphabet as the text has zeros: three zeros
    // expect "abc". The longest row, the if expression, uses all six letters.
    EXPECT_EQ(names, std::string("abcdef", std::ranges::count(zeroed, '0'))) << parent;
  }
}

// Replacing children yields a new expression with the old source range and leaves the parent as it
// was. If the function returns each child unchanged, the parent node itself is reused.
TEST(Children, AreReplacedInACopy) {
  for (auto const& [parent, zeroed] : parents()) {
    std::string const before = printed(parent);
    Expr const mapped = map_children(parent, [](Expr const&) { return read("0"); });
    EXPECT_EQ(printed(mapped), zeroed);
    EXPECT_TRUE(expr_range(mapped) == expr_range(parent)) << parent;
    EXPECT_EQ(printed(parent), before);
    EXPECT_TRUE(map_children(parent, std::identity()).isSameNode(parent)) << parent;
  }
}

TEST(Children, ARebuiltExpressionIsLikeOneBuiltAnew) {
  // Here a is open and becomes 1, while 2 is closed and stays. The result must work out anew that
  // it is closed, as the parent it came from was not.
  Expr const mapped = map_children(read("a - 2"), [](Expr const& e) { return e.isClosed() ? e : read("1"); });
  EXPECT_EQ(mapped, read("1 - 2"));
  EXPECT_TRUE(mapped.isClosed());
}

// Arguments are allowed at the last name only, where they become the tail; a subscript further up,
// as in a(1).b, gives no pair. A name without arguments still splits, with an empty tail. Joining
// the two parts restores the reference.
TEST(References, OnlyAPathWithoutSubscriptsSplits) {
  auto const [ids, tail] = to_pathtailpair(variable("a.b.c(1, n = 2)")).value();
  EXPECT_EQ(ids.string(), "a.b.c");
  EXPECT_EQ(Expr(make_variable(ids, tail, {})), read("a.b.c(1, n = 2)"));
  EXPECT_EQ(Expr(hcidpath_to_variable(ids, {})), read("a.b.c"));
  EXPECT_FALSE(to_pathtailpair(variable("x")).value().second.has_value());
  EXPECT_FALSE(to_pathtailpair(variable("a(1).b")).has_value());
}

// Indices before the last name become values and so must be literals: i, a colon and even 1 + 1
// are refused. Those of the last name stay expressions in the tail and may be unknown, as in c(i,
// :). A named argument is no subscript.
TEST(References, AValueReferenceNeedsKnownIndices) {
  Variable const written = variable("a.b(2, 1).c(i, :)");
  ValueRef const ref = to_valueref(written).value();
  EXPECT_TRUE(ref.leadingPath() ==
              IdValueIndicesPath({IdValueIndices(Ident(brf::HcId("a"))),
                                  IdValueIndices(Ident(brf::HcId("b")), {{Value(2.0), Value(1.0)}})}));
  EXPECT_TRUE(parensubs_to_arguments(ref.tail()->get<ParenSubs>()) == *written.tail());
  EXPECT_TRUE(*ref.originalVariable() == written);
  EXPECT_TRUE(ref.range() == written.range());
  for (char const* text : {"a(i).b", "a(:).b", "a(1 + 1).b", "f(n = 1)"}) {
    EXPECT_FALSE(to_valueref(variable(text)).has_value()) << text;
  }
}

// The number may be int or double, and -0.0 counts as 0. A logical true is refused although it
// equals 1, and so are an empty value, an array and a number with a unit.
TEST(Assertion, AnActionIsZeroOneOrTwo) {
  using enum EqnAssertion::ActionType;
  EXPECT_EQ(EqnAssertion::toActionType(Value(-0.0), {}), None);
  EXPECT_EQ(EqnAssertion::toActionType(Value(1), {}), Warning);
  EXPECT_EQ(EqnAssertion::toActionType(Value(2.0), {}), Error);
  std::pair<Value, std::string> const refused[] = {
      {Value(3.0), "3"},
      {Value(1.5), "1.5"},
      {Value(true), "true"},
      {Value(), "[]"},
      {Value(lang::core::Array<double>({1, 2}, {1, 1})), "[1, 1]"},
      {Value(1.0, units2::core::Expr("m")), "{1, 'm'}"},
  };
  for (auto const& row : refused) {
    EXPECT_EQ(test::raised([&] { EqnAssertion::toActionType(row.first, somewhere); }),
              "InvalidAssertAction(" + row.second + ") @3:4");
  }
}

// An exception made without a location has no frame, but attaching an empty one adds @0:0.
// Building a stack from ranges leaves the empty one out, so three ranges give two frames. The hint
// stays when the stack is replaced.
TEST(SourceFrames, OnlyAttachingMakesOneForNowhere) {
  brf::Message const message(brf::MessageId("test:Oops"), {});
  EXPECT_EQ(test::raised([&] { throw make_msg_exe(message, {}); }), "Oops");
  auto failure = make_msg_exe(message, somewhere, u"try again");
  attach_stack_frame(failure, {});
  EXPECT_EQ(test::raised([&] { throw failure; }), "Oops @3:4 @0:0 <- Hint(try again)");
  failure.stack() = to_stack({{somewhere, {}}, {}, expr_range(read(" x"))});
  EXPECT_EQ(test::raised([&] { throw failure; }), "Oops @3:4 @1:2 <- Hint(try again)");
}

// Lines are trimmed, which also removes the \r, and blank ones are dropped, so no entry is empty.
TEST(Markup, SplitsIntoItsLines) {
  EXPECT_EQ(Markup(u" Spring rate \r\n\n in N/m").split(),
            (std::vector<std::u16string>{u"Spring rate", u"in N/m"}));
  EXPECT_TRUE(Markup(u" \n").split().empty());
}

}  // namespace
}  // namespace korvane::compiler::core
