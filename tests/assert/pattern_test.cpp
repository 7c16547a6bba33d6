/*
 * Checks which expressions a pattern such as id1 > lit2 matches and what its placeholders catch.
 * Most tests hand rows of pattern, target and expected catches to expect_matches, which tries each
 * target in two forms. matched() turns the result into text, so that catches, a failed match and
 * an exception can all be compared as strings.
 */
#include "assert/pattern.hpp"

#include "platform/frontend/parse.hpp"
#include "support/translation.hpp"

namespace test {
namespace {

struct Row {
  char const* pattern;
  char const* target;
  std::string holes;
};

// A row with an empty string expects a match that caught nothing, which is not the same as no
// match.
std::string const no_match = "no match";

std::string matched(char const* pattern, Expr const& target) {
  return outcome([&] {
    auto const holes = match_assert_pattern(str_to_astexpr(pattern), target);
    return holes ? brf::join(*holes, "; ", printed<HoleValue>) : no_match;
  });
}

/// Each target is tried as it is parsed, and again with its calls and dotted names resolved.
void expect_matches(std::vector<Row> const& rows) {
  Compiler compiler;
  compiler.functions.declareHost("host.f");
  compiler.functions.define("own", {"a"}, "let b = a in b end");
  for (Row const& row : rows) {
    SCOPED_TRACE(std::string(row.pattern) + " against " + row.target);
    EXPECT_EQ(matched(row.pattern, str_to_astexpr(row.target)), row.holes);
    EXPECT_EQ(matched(row.pattern, compiler.read(row.target)), row.holes);
  }
}

TEST(Pattern, PlaceholdersCatchNamesAndLiterals) {
  // Catches are listed by number, from 0, not by place: id1 > lit2 leaves hole 0 empty, and lit1 <
  // id0 lists x first. id and lit without a number match but catch nothing.
  expect_matches({{"id1 > lit2", "a.b > 5", "<empty>; a.b; 5"},
                  {"lit1 < id0", "-{5, 'm'} < x", "x; {-5, 'm'}"},
                  {"id == lit", "x == 'on'", ""},
                  {"id0", "5", no_match},
                  {"id0", "-x", no_match},
                  {"id0", "a(k).b", no_match},
                  {"lit0", "x", no_match},
                  {"lit0", "1 + 2", no_match},
                  {"lit0", "{x, 'm'}", no_match}});
}

TEST(Pattern, PlaceholdersOfOneNumberCatchEqualPieces) {
  // id0 and id00 share a number. Equal means the same text and sign: +2 equals 2, but 2.0 does
  // not, nor does -0 equal 0. id0 + lit0 would need one piece that is both a name and a literal.
  expect_matches({{"id0 + id00", "a.b + a.b", "a.b"},
                  {"id0 + id0", "a.b + a.c", no_match},
                  {"id + id", "x + y", ""},
                  {"lit0 * lit0", "2 * +2", "2"},
                  {"lit0 * lit0", "2 * 2.0", no_match},
                  {"lit0 * lit0", "0 * -0", no_match},
                  {"id0 + lit0", "x + 1", no_match}});
}

TEST(Pattern, OtherNamesMatchOnlyThemselves) {
  // A placeholder is the whole name, in lower case, with nothing but digits behind id or lit: idx,
  // id1a, Id1 and a.id1 stand for themselves.
  expect_matches({{"idx + id1a + Id1 + a.id1", "idx + id1a + Id1 + a.id1", ""},
                  {"idx", "x", no_match},
                  {"Id1", "x", no_match},
                  {"a.id1", "a.x", no_match},
                  {"a.x", "b.x", no_match},
                  {"a.x", "x", no_match},
                  {"a(2).x(lit0)", "a(2).x(3)", "3"},
                  {"a(2).x", "a(3).x", no_match},
                  {"a(2).x", "a.x", no_match},
                  {"a.x", "a.x(1)", no_match}});
}

TEST(Pattern, CallsAndSubscriptsAreNamesWithArguments) {
  // The number of arguments has to agree, and id0 alone does not catch a call. A named argument
  // gets no match even against the same text, as the last row shows.
  expect_matches({{"id0(lit1)", "sin(3)", "sin; 3"},
                  {"id0(lit1)", "host.f(3)", "host.f; 3"},
                  {"id0(lit1)", "own(3)", "own; 3"},
                  {"id0(lit1)", "a.b(3)", "a.b; 3"},
                  {"abs(id0)", "abs(x)", "x"},
                  {"abs(id0)", "sin(x)", no_match},
                  {"id0", "sin(3)", no_match},
                  {"id0(lit)", "x", no_match},
                  {"id0(:, end)", "x(:, end)", "x"},
                  {"id0(:)", "x(1)", no_match},
                  {"id0(lit)", "x(1, 2)", no_match},
                  {"id0(lit)", "host.f(1, n = 2)", no_match},
                  {"id0(lit, n = 2)", "host.f(1, n = 2)", no_match}});
}

TEST(Pattern, EverythingElseIsComparedAsWritten) {
  // The last row is an exception: an if expression gets no match even against the same text.
  expect_matches({{"time > 5", "time > 5", ""},
                  {"time > 5", "time > 5.0", no_match},
                  {"time > 5", "time >= 5", no_match},
                  {"'a'", "'b'", no_match},
                  {"{id0, 'm*s'}", "{x, 'm*s'}", "x"},
                  {"{id0, 'm*s'}", "{x, 's*m'}", no_match},
                  {"value(id0, 'K', 'linear')", "value(x, 'K', 'linear')", "x"},
                  {"value(id0, 'K', 'linear')", "value(x, 'K', 'affine')", no_match},
                  {"value(id0, 'K')", "value(x, 'K', 'affine')", no_match},
                  {"value(id0, 'K')", "value(x, 'm')", no_match},
                  {"[id0, 1; lit1, 2]", "[x, 1; 3, 2]", "x; 3"},
                  {"[id0, 1]", "[x; 1]", no_match},
                  {"if c then 1 else 2 end", "if c then 1 else 2 end", no_match}});
}

TEST(Pattern, AMissingOperandOrAnAttributeIsNoMatch) {
  Expr const x = str_to_astexpr("x");
  EXPECT_EQ(matched("id + id", OpExpr(OpExprType::Add, x, {})), no_match);

  Ident const name(brf::HcId("x"));
  // With an attribute behind it, x is no longer the plain name, so neither id nor x may match.
  ValueRef const attribute(name, {}, ValueRefTail(AttributeTail{name}), {}, {});
  EXPECT_EQ(matched("id", attribute), no_match);
  EXPECT_EQ(matched("x", attribute), no_match);
}

TEST(Pattern, TheNumberOfAPlaceholderIsLimited) {
  // The holes run from 0 to the highest number, so id65535 gives 65536 of them.
  EXPECT_EQ(match_assert_pattern(str_to_astexpr("id65535"), str_to_astexpr("x")).value().size(), 65536U);
  // Where unsigned long has 64 bits, 2^64 - 1 still converts and is refused by the limit; one more
  // makes stoul itself throw.
  expect_matches(
      {{"id65536", "x", "std::length_error: the number of a placeholder is above 65535"},
       {"id18446744073709551615", "x", "std::length_error: the number of a placeholder is above 65535"},
       {"id18446744073709551616", "x", "std::out_of_range: stoul"}});
}

}  // namespace
}  // namespace test
