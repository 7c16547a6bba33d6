/*
 * Checks that expression text is parsed into the right tree, printed back in its shortest form,
 * and given true source ranges and error positions. Text goes through `str_to_astexpr`, and the
 * result is turned into a string again by `printed`, `tree` or `spans`, so that each case is a
 * pair of texts. Nodes that the parser does not produce are built by hand and only printed. Errors
 * are compared as the text that `test::raised` makes of them. The last tests use very deep trees,
 * where a walk may end in an error but must not exhaust the stack.
 */
#include <random>

#include <gtest/gtest.h>

#include "platform/frontend/children.hpp"
#include "platform/frontend/parse.hpp"
#include "platform/frontend/to_string.hpp"
#include "support/raised.hpp"

namespace korvane::compiler::core {
namespace {

using Cases = std::initializer_list<std::pair<char const*, char const*>>;

// The inner `to_string` gives UTF-16 text, and the outer one turns it into a narrow string that
// can be compared with the literals of the cases.
std::string printed(Expr const& expr) { return qx::i18n::to_string(to_string(expr)); }

std::string repeated(std::string_view piece, std::size_t count) {
  std::string text;
  while (count-- > 0) text += piece;
  return text;
}

/// The operators by their numbers: "14(a, 8(b, c))".
std::string tree(Expr const& expr) {
  // Anything but an operator ends the descent and is printed as it is. The grouping shows in full
  // even where the printed text needs no parentheses, so "a - b - c" becomes "15(15(a, b), c)".
  auto const* op = expr.getIf<OpExpr>();
  if (!op) return printed(expr);
  return std::to_string(static_cast<int>(op->opType())) + "(" + brf::join(op->operands(), ", ", tree) + ")";
}

// The end lies one column past the last character: "x == 1" starting at 7:1 has six characters and
// gives "7:1-7:7".
std::string span(brf::Range const& range) {
  auto const at = [](brf::Location const& location) {
    return std::to_string(location.lineColumn().line) + ":" + std::to_string(location.lineColumn().column);
  };
  return at(range.begin()) + "-" + at(range.end());
}

/// The ranges of an expression and of all below it, parents first.
std::string spans(Expr const& expr) {
  std::string text = span(expr_range(expr));
  for_each_child(expr, [&](Expr const& child) { text += " " + spans(child); });
  return text;
}

// The number is the index of the alternative that the expression holds. Similar texts can differ
// in it: `value` alone is a variable, 4, but `value(x, 'km')` is 8, and braces give 7 or 10
// depending on what is in them. Each text must already have the printer's spacing, since it has to
// come back unchanged. In "(end) - 1" the parentheses stay because a bare `end` at the start of a
// branch would close the `if`; after "1 +" an operand is due, so there it needs none.
TEST(ExprText, EachFormReadsAsItsAlternativeAndPrintsBack) {
  std::pair<char const*, int> const cases[] = {
      {"time", 0},
      {"end", 1},
      {"1.5e-3", 2},
      {".5", 2},
      {"2.", 2},
      {"Inf", 2},
      {"NaN", 2},
      {"'it''s 5 µm'", 3},
      {"''", 3},
      {"a.b(2).in", 4},
      {"x(1, :, end - 1)", 4},
      {"f()", 4},
      {"f(x, name = 2, end = 3)", 4},
      {"value", 4},
      {"{x + 1, 'm/s'}", 7},
      {"value(x, 'km')", 8},
      {"value(x, 'K', 'linear')", 8},
      {"[1, -2; x]", 9},
      {"[]", 9},
      {"{value = 1, priority = {2, 'm'}}", 10},
      {"{}", 10},
      {"if c then a elseif d then b; b2 elseif e then else f end", 11},
      {"if c then assert(p); assert(p, 'why'); assert(p, action = 1); assert(p, '', action = a) end", 11},
      {"if c then (end) - 1 else 1 + end end", 11},
      {"der(x + y)", 12},
      {"let a = 1; [p, ~] = f(a); [~] = g in a + p; x == a end", 13},
      {"let in end", 13},
      {"true", 14},
      {"false", 14},
  };
  for (auto const& [text, id] : cases) {
    Expr const expr = str_to_astexpr(text);
    EXPECT_EQ(expr.id(), id) << text;
    EXPECT_EQ(printed(expr), text);
  }
}

// Binary operators group to the left, even powers. A prefix minus takes in a power that follows
// it, so "-h ^ i" is 7(3(h, i)), but as the right operand of a power it takes only the next
// operand: "a ^ -b ^ c" is 3(3(a, 7(b)), c). In "2.*x" the dot belongs to the operator, giving 9
// and not the 8 of a plain `*`. In "1e+2+1" the first plus belongs to the exponent and only the
// second one adds.
TEST(ExprText, OperatorsBindAndGroup) {
  for (auto const& [text, expected] : Cases{
           {"a || b && c | d & e == f + g * -h ^ i",
            "27(a, 26(b, 25(c, 24(d, 22(e, 14(f, 8(g, 7(3(h, i)))))))))"},
           {"~a .^ b ./ c - d ~= e & f | g && h || i",
            "27(26(25(24(23(15(11(5(1(a, b)), c), d), e), f), g), h), i)"},
           {"a<b<=c>d>=e", "21(20(19(18(a, b), c), d), e)"},
           {"a - b - c", "15(15(a, b), c)"},
           {"a ^ b ^ c", "3(3(a, b), c)"},
           {"a ^ -b ^ c", "3(3(a, 7(b)), c)"},
           {"2.*x/+3.^1./der(y)", "11(10(9(2, x), 6(1(3, 1))), 0(y))"},
           {"1e+2+1", "14(1e+2, 1)"},
       }) {
    EXPECT_EQ(tree(str_to_astexpr(text)), expected) << text;
  }
}

// Parentheses stay where the tree would change without them. "(a + b) * (c * d)" keeps both pairs,
// since without the second the product would group to the left, and "(-a) ^ -b" keeps the first,
// since "-a ^ -b" negates the whole power. The printer also drops an empty `else` branch and the
// brackets around a single name in a `let`.
TEST(ExprText, OnlyNeededParenthesesArePrinted) {
  for (auto const& [text, expected] : Cases{
           {"((a)+(b*c))", "a + b * c"},
           {"(a + b) * (c * d)", "(a + b) * (c * d)"},
           {"(-a) ^ (-b)", "(-a) ^ -b"},
           {"-(a ^ (-(b ^ c)))", "-a ^ -(b ^ c)"},
           {"(-a) * (-(b * c))", "-a * -(b * c)"},
           {"(if a then b; else end) + (let [x] = (1); in x; end)", "if a then b end + let x = 1 in x end"},
       }) {
    EXPECT_EQ(printed(str_to_astexpr(text)), expected);
  }
}

TEST(ExprText, AnyTreeOfOperatorsReadsBackEqual) {
  // The fixed seed gives the same trees in every run, so a failure can be repeated.
  std::mt19937 random(1);
  // A lambda cannot name itself in its own initializer when its type is deduced, hence the
  // `std::function`.
  std::function<Expr(int)> const grow = [&](int depth) -> Expr {
    // The numbers 0 to 27 are drawn; one without an operator yields a leaf, so branches also end
    // before the depth is used up.
    auto const* op = find_operator(static_cast<OpExprType>(random() % 28));
    // The leaf "2." ends in a dot, which would merge with a following `*` into `.*` if the printer
    // left out the space.
    if (depth == 0 || !op) return str_to_astexpr(random() % 2 ? "x" : "2.");
    // The operands are grown in separate statements, which fixes the order in which they draw
    // random numbers. As arguments of one call their order would be up to the compiler.
    Exprs operands{grow(depth - 1)};
    if (!op->isPrefix()) operands.push_back(grow(depth - 1));
    return OpExpr(op->type, operands, {});
  };
  for (int i = 0; i < 5000; ++i) {
    Expr const expr = grow(4);
    // Trees are compared and not texts, because a lost pair of parentheses would go unnoticed in
    // text: (a + b) * c wrongly printed as "a + b * c" would read and print as "a + b * c" again.
    ASSERT_EQ(tree(str_to_astexpr(printed(expr))), tree(expr));
  }
}

TEST(ExprText, AlternativesWithoutASourceFormArePrinted) {
  Expr const x = str_to_astexpr("x");
  brf::HcId const a("a"), b("b");
  brf::BasicHcIdPath<1> const path("p.f");
  // This path prints as "a(2).b": steps into a base class are left out, and the stored number 1 is
  // shown counting from 1.
  UniquePath const unique(InstancePath{BaseClassPathElement(), ArrayMemberPathElement{1, a},
                                       BaseClassPathElement(), MemberPathElement{b}});
  ParenSubs const subs({Subscript(x), Subscript::colon()});
  ValueRef const ref = *to_valueref(str_to_astexpr("a(1, 2).b(x)").get<Variable>());
  EqnAssertion::MessageObject const message{
      {std::u16string(u"t"), EqnAssertion::MemberText{{}, path}, EqnAssertion::RefText{{}, ref}},
      brf::MessageId("m:n:o")};
  // A literal that carries its own sign is treated like a prefix minus, so it gets parentheses to
  // the left of a power but not to the right: "(-2) ^ -2".
  Expr const negative = NumberLiteral(brf::NumberString("-2"));

  // Some forms print differently from how they are stored. `MRVIndex(x, 3, 1)` becomes "output(x,
  // 2, 3)", with the index raised by one and put before the count. Named arguments are sorted, so
  // `b, a` comes out as "a = ..., b = ...". A variable with two paths becomes a bracketed list, a
  // local function shows only its own name, and an operator that has no spelling or no operands
  // falls back to "operator" and its number.
  std::pair<Expr, char const*> const cases[] = {
      {FullPathVariable({unique}, subs, x.get<Variable>(), {}), "a(2).b(x, :)"},
      {FullPathVariable({unique, unique}, {}, {}, {}), "[a(2).b, a(2).b]"},
      {RelativePathVariable(unique, {}, {}), "a(2).b"},
      {ref, "a(1, 2).b(x)"},
      {ValueRef(Ident(a), {}, ValueRefTail(AttributeTail{Ident(b)}), {}, {}), "a.b"},
      {ObjectRef(lang::core::tmpl::Expressions1<IdValueIndices>(ref.leadingPath()), {}), "a(1, 2)"},
      {ConcreteValueExpr(data2::core::Value(2.5, units2::core::Expr("m"))), "{2.5, 'm'}"},
      {MRVIndex(x, 3, 1, {}), "output(x, 2, 3)"},
      {TransitionExpr(x, Time(), {}), "transition(x, time)"},
      {ModechartEqnExpr(IfExpr(x, {EqnAssertion(x, message, {}, {})}, {}, {}, {}), {}),
       "modechart(if x then assert(x, message('m:n:o', 't', p.f, a(1, 2).b(x))) end)"},
      {NativeFunctionCall(path, {x}, {{b, x}, {a, Time()}}, {}), "p.f(x, a = time, b = x)"},
      {HostcalcFunctionCall(path, {}, {}, {}), "p.f()"},
      {HostcalcFunctionCall::enumMember(path, {}), "p.f"},
      {KorvaneFunctionCall(path, {x, x}, {}), "p.f(x, x)"},
      {KorvaneLocalFunctionCall(path, a, {x}, {}), "a(x)"},
      {OpExpr(OpExprType::Power, negative, negative, {}), "(-2) ^ -2"},
      {OpExpr(OpExprType::Add, Exprs{x, x, x}, {}), "x + x + x"},
      {OpExpr(OpExprType::Add, Exprs(), {}), "operator14()"},
      {OpExpr(static_cast<OpExprType>(2), x, x, {}), "operator2(x, x)"},
  };
  for (auto const& [expr, expected] : cases) EXPECT_EQ(printed(expr), expected);
}

TEST(ExprText, TheContextChoosesTheSpelling) {
  // The variable stands for the path `mass` but was written as `c(n).m`; text for the user shows
  // what was written.
  Expr const resolved = FullPathVariable({UniquePath(MemberPathElement{brf::HcId("mass")})}, {},
                                         str_to_astexpr("c(n).m").get<Variable>(), {});
  EXPECT_EQ(to_user_string(resolved), u"c(n).m");
  // The first callback replaces the quoted unit and the second every identifier, including the
  // name of an argument. Punctuation and numbers stay as they are.
  ToStringContext const masked([](auto const&) { return u"U"; }, [](auto const&) { return u"I"; });
  EXPECT_EQ(to_string(str_to_astexpr("{a.b(n = 1), 'm'}"), masked), u"{I.I(I = 1), 'U'}");
}

// Parentheses count towards the range of the expression around them but not of the one inside: in
// "(a + b) * (c)" the product spans 1:1-1:14 and `c` only 1:12-1:13. Columns count characters and
// not bytes, so 'µ' with its quotes takes three, 2:4-2:7. A "\r\n" is one line break, and a tab is
// one column.
TEST(ExprText, RangesAreTrue) {
  for (auto const& [text, expected] : Cases{
           {"(a + b) * (c)", "1:1-1:14 1:2-1:7 1:2-1:3 1:6-1:7 1:12-1:13"},
           {" -der(x)\r\n\t+ 'µ' + a.b(2)",
            "1:2-2:16 1:2-2:7 1:2-1:9 1:3-1:9 1:7-1:8 2:4-2:7 2:10-2:16 2:14-2:15"},
           {"let a = [1] in\n  {a, 'm'} end ", "1:1-2:15 1:9-1:12 1:10-1:11 2:3-2:11 2:4-2:5"},
       }) {
    EXPECT_EQ(spans(str_to_astexpr(text)), expected) << text;
  }
}

TEST(ExprText, ASectionIsReadFromItsPlaceInAFile) {
  EqnItems const items = str_to_eqn_items("x == 1;\n assert(x > 0, 'low');", brf::FileName(u"m.kvn"), 7);
  ASSERT_EQ(items.size(), 2);
  EXPECT_EQ(span(expr_range(items[0].get<Expr>())), "7:1-7:7");
  auto const& assertion = items[1].get<EqnAssertion>();
  EXPECT_EQ(span(assertion.range()), "8:2-8:22");
  EXPECT_EQ(assertion.location().fileName().path(), u"m.kvn");
  // An assertion that gives only a text gets this general message id.
  EXPECT_EQ(assertion.message().get<EqnAssertion::PreformattedMessage>().id.view(),
            "korvane:assert:UserMessage");
  // A blank section is valid and has no items, whereas a blank expression is an error.
  EXPECT_TRUE(str_to_eqn_items(" ").empty());
  // The `end` that would close a section belongs to the surrounding file, so within the section's
  // text it is a syntax error.
  EXPECT_EQ(test::raised([] { str_to_eqn_items("a == 1 end"); }),
            "SyntaxError(';' or the end of the input, 'end') @1:8");
}

// The position is that of the first character that cannot continue the text. For "1e" the number
// ends after the 1, so the error is at the `e`, 1:2. In "'it''" the doubled quote stands for a
// quote within the text, which therefore is still open at the end of the line, 1:6. After a named
// argument only further named ones may follow, and `assert` is not an expression by itself.
TEST(ExprText, BadTextSaysWhatWasExpected) {
  for (auto const& [text, expected] : Cases{
           {"", "SyntaxError(an expression, the end of the input) @1:1"},
           {"a +\n  * b", "SyntaxError(an expression, '*') @2:3"},
           {"a = 1", "SyntaxError(an operator or the end of the input, '=') @1:3"},
           {"1e", "SyntaxError(an operator or the end of the input, 'e') @1:2"},
           {"2 * µ", "SyntaxError(an expression, 'µ') @1:5"},
           {"(a", "SyntaxError(')', the end of the input) @1:3"},
           {"f(a b)", "SyntaxError(',' or ')', 'b') @1:5"},
           {"f(a,)", "SyntaxError(an expression, ')') @1:5"},
           {"f(n = 1, 2)", "SyntaxError(a name, '2') @1:10"},
           {"f(n = 1).x", "SyntaxError(an operator or the end of the input, '.') @1:9"},
           {"[1 'a']", "SyntaxError(',', ';' or ']', the text 'a') @1:4"},
           {"{1, m}", "SyntaxError(a text in quotes, 'm') @1:5"},
           {"'it''\n'", "SyntaxError(a closing quote, the end of the line) @1:6"},
           {"'", "SyntaxError(a closing quote, the end of the line) @1:2"},
           {"1 + '\xff'", "InvalidUtf8 @1:5"},
           {"if a b end", "SyntaxError('then', 'b') @1:6"},
           {"if a then b", "SyntaxError(';', 'elseif', 'else' or 'end', the end of the input) @1:12"},
           {"let time = 1 in 2 end", "SyntaxError(a name, 'time') @1:5"},
           {"let in assert(p, q) end", "SyntaxError(a text in quotes or 'action', 'q') @1:18"},
           {"assert(p)", "SyntaxError(an expression, 'assert') @1:1"},
       }) {
    EXPECT_EQ(test::raised([source = text] { str_to_astexpr(source); }), expected) << text;
  }
}

// Each pair opens and closes one level of a different construct, so that every recursive route
// through the parser is measured against the stack.
TEST(ExprText, NestingIsReadUntilTheStackRunsShort) {
  for (auto const& [open, close] : Cases{{"1 - (1 - ", ")"},
                                         {"f(", ")"},
                                         {"-", ""},
                                         {"[", "]"},
                                         {"{a = ", "}"},
                                         {"if c then ", " end"},
                                         {"let a = ", " in a end"}}) {
    std::string const deep = repeated(open, 500) + "x" + repeated(close, 500);
    EXPECT_EQ(printed(str_to_astexpr(deep)), deep);
    // Nothing closes these levels, so a parser that got to the end would report a syntax error.
    // The expected error shows that it gave up on the way down.
    std::string const tooDeep = repeated(open, 1'000'000);
    EXPECT_EQ(test::raised([&] { str_to_astexpr(tooDeep); }), "NestingTooDeep") << open;
  }
}

// The text has no parentheses, yet the sum groups to the left and makes a tree a million operators
// deep. Reading it, hashing it and releasing it at the end of the test must therefore work without
// one stack frame per level.
TEST(ExprText, ASumOfAMillionTermsIsReadAndReleased) {
  std::string const text = repeated("1+", 1'000'000) + "1";
  Expr const sum = str_to_astexpr(text);
  Expr const again = str_to_astexpr(text);
  EXPECT_EQ(hash_value(sum), hash_value(again));
  // Printing and comparing may either succeed or give up with an error; both are accepted, but a
  // crash is not. The printed length is four characters for each "1 + " and one for the last term,
  // 4'000'001.
  for (std::string const& outcome :
       {test::raised([&] { EXPECT_EQ(to_string(sum).size(), 4'000'001); }),
        test::raised([&] { EXPECT_EQ(compare(sum, again), brf::Ordering::Equal); }),
        test::raised([&] { EXPECT_TRUE(sum == again); })}) {
    EXPECT_TRUE(outcome == "nothing" || outcome == "NestingTooDeep") << outcome;
  }
}

}  // namespace
}  // namespace korvane::compiler::core
