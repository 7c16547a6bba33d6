/*
 * Checks the text layer: identifiers and dotted paths, conversion between UTF-8 and UTF-16, and
 * number texts. Each test pairs accepted input with input that must be refused, and compares the
 * failure by its key and arguments. The strict conversions throw on malformed text, while the
 * lossy ones drop the broken units and carry on.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "platform/brf/identifier.hpp"
#include "platform/brf/number_string.hpp"
#include "support/raised.hpp"

namespace {

using test::raised;

TEST(Identifier, IsCheckedAloneAndInAPath) {
  // The template argument is the least number of identifiers, not the exact one: 1 accepts three
  // parts, and 0 accepts the empty path.
  EXPECT_EQ(brf::BasicHcIdPath<1>("_a.B2.c").string(), "_a.B2.c");
  EXPECT_TRUE(brf::BasicHcIdPath<0>("").empty());

  for (std::string const text : {"", "2a", "a b", "a.b", "\u00e9"}) {
    EXPECT_EQ(raised([&] { brf::HcId{text}; }), "InvalidIdentifier(" + text + ")");
  }
  // The trailing dot leaves an empty second identifier, which is what the failure reports.
  EXPECT_EQ(raised([] { brf::BasicHcIdPath<1>("a."); }), "InvalidIdentifier()");
  EXPECT_EQ(raised([] { brf::BasicHcIdPath<2>("a"); }), "IdPathTooShort(2, 1)");
  EXPECT_EQ(test::said([] { brf::BasicHcIdPath<3>("a.b"); }),
            "IdPathTooShort \"The number of identifiers in a path must be at least 3, but it is 2.\"");
}

TEST(Utf, ConvertsValidTextAndRefusesTheRest) {
  EXPECT_EQ(qx::i18n::to_ustring("a\u00e9\u20ac\U0001f600"), u"a\u00e9\u20ac\U0001f600");
  EXPECT_EQ(qx::i18n::to_string(u"a\u00e9\u20ac\U0001f600"), "a\u00e9\u20ac\U0001f600");

  // In order: a continuation byte alone, a sequence cut short, an overlong form, an encoded
  // surrogate, and a value above U+10FFFF.
  for (char const* text : {"\x80", "a\xc3", "\xc0\xaf", "\xed\xa0\x80", "\xf4\x90\x80\x80"}) {
    EXPECT_EQ(raised([&] { qx::i18n::to_ustring(text); }), "InvalidUtf8");
  }
  for (char16_t const* text : {u"\xd800", u"\xdc00z", u"\xd800z"}) {
    EXPECT_EQ(raised([&] { qx::i18n::to_string(text); }), "InvalidUtf16");
  }
}

TEST(Utf, LossyConversionLosesOnlyWhatIsBroken) {
  // The byte e9 announces two continuation bytes that do not follow. It alone is dropped, and the
  // apostrophe after it survives.
  EXPECT_EQ(brf::to_ustring_lossy("a\xffz caf\xe9' \u20ac"), u"az caf' \u20ac");
  EXPECT_EQ(brf::to_string_lossy(u"a\xd800z"), "az");
}

TEST(NumberString, GivesTheNearestDouble) {
  // The exponent has to be combined with the digits before deciding on overflow: 1 with 400 zeros
  // and e-10 is 1e390, still infinite, while the last case is 1e-391, which rounds to 0.
  std::vector<std::pair<std::string, double>> const cases = {{"1.5e3", 1500},
                                                             {".5", 0.5},
                                                             {"2.", 2},
                                                             {"-0", -0.0},
                                                             {"true", 1},
                                                             {"false", 0},
                                                             {"-Inf", -INFINITY},
                                                             {"NaN", NAN},
                                                             {"5e-324", 5e-324},
                                                             {"1e999", INFINITY},
                                                             {"-1e-999", -0.0},
                                                             {"0.001e+999", INFINITY},
                                                             {"1" + std::string(400, '0') + "e-10", INFINITY},
                                                             {"0." + std::string(400, '0') + "1e10", 0}};
  // brf::equal is used because == would reject NaN and would not tell -0.0 from 0.0.
  for (auto const& [text, number] : cases)
    EXPECT_TRUE(brf::equal(brf::NumberString(text).number(), number)) << text;
}

TEST(NumberString, AcceptsRectangularArraysAndNothingElse) {
  for (std::string const text : {"[]", "[1, -Inf; true, 1e+21]"}) {
    brf::NumberString const array(text);
    // The array text is valid, so construction succeeds and just the request for a single number
    // fails.
    EXPECT_EQ(raised([&] { array.number(); }), "InvalidNumberText(" + text + ")");
  }
  // These fail in the constructor. The last one has rows of two elements and one, so it is not
  // rectangular.
  for (std::string const text :
       {"", ".", "-", "--1", "1e", "1 ", "0x10", "inf", "[", "[;]", "[1,]", "[1, 2; 3]"}) {
    EXPECT_EQ(raised([&] { brf::NumberString{text}; }), "InvalidNumberText(" + text + ")");
  }
}

}  // namespace
