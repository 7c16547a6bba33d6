/*
 * Checks how message texts are filled from a catalog, how failures carry their causes, and how
 * source ranges join. The one message, Sample, is declared with its sentence here and raised
 * through brf::error or formatted by its identifier.
 */
#include <gtest/gtest.h>

#include "platform/brf/exception.hpp"
#include "support/raised.hpp"

namespace {

using qx::i18n::MessageCatalog;
using test::raised;

constexpr std::string_view catalog = "test:brf";
BRF_MESSAGE(Sample, (long, std::string, brf::AnyText), "{2} {x} {1}{} {0}, {0}");

TEST(Message, FillsEachHoleOnce) {
  auto const failure = brf::error<Sample>(-7, "{0}", std::u16string(u"\u20ac"));
  EXPECT_EQ(failure.id().string(), "test:brf:Sample");
  // The {0} that arrives as argument 1 is not filled again, {x} and {} stay as text, and the real
  // {0} is filled in both places.
  EXPECT_STREQ(failure.what(), "\u20ac {x} {0}{} -7, -7");
}

TEST(Message, WithoutASentenceShowsItsIdentifierAndHoles) {
  EXPECT_EQ(brf::Message(brf::MessageId("no:such:Key"), {1L, std::string("a")}).text(), u"no:such:Key(1, a)");
}

TEST(Catalog, TellsItsFailuresApart) {
  auto const format = [](char const* id) { brf::format_message(brf::MessageId(id), {u"a"}); };
  EXPECT_EQ(raised([&] { format("a:b c"); }), "InvalidMessageIdentifier(a:b c)");
  EXPECT_THROW(format("test:Sample"), qx::i18n::MessageID::badMessageIDException);
  EXPECT_THROW(format("test:other:Sample"), MessageCatalog::MessageCatalogLoadFailed);
  EXPECT_THROW(format("test:brf:Other"), MessageCatalog::MessageNotFound);
  try {
    format("test:brf:Sample");
    // Reached only if nothing was thrown; without it a missing exception would pass unnoticed.
    ADD_FAILURE();
  } catch (MessageCatalog::IncorrectHoleCount const& failure) {
    EXPECT_EQ(failure.expected, 3);
    EXPECT_EQ(failure.found, 1);
  }
}

TEST(Exception, KeepsACopyOfEachCauseWithItsKindAndFrames) {
  auto failure = brf::error<Sample>(1, "a", std::string("b"));
  brf::PreFormattedMessageException cause(brf::MessageId("my:Cause"), u"too hot", {{{}, u"", 4, 2}});
  cause.addObject(u"heater");
  failure.addCause(cause);
  // Added after addCause, so it must be absent from the text expected below.
  cause.addObject(u"later");

  EXPECT_EQ(raised([&] { throw failure; }), "Sample(1, a, b) <- Cause \"too hot\" @4:2 in heater");
}

TEST(Range, TheHullSpansBothWithinOneFile) {
  auto const lines = [](char16_t const* file, std::uint32_t first, std::uint32_t last) {
    return brf::Range({brf::FileName(file), {first, 9}}, {brf::FileName(file), {last, 1}});
  };
  brf::Range const range = lines(u"a", 3, 5);
  EXPECT_TRUE(range + lines(u"a", 1, 4) == lines(u"a", 1, 5));
  EXPECT_TRUE(range + lines(u"a", 7, 8) == lines(u"a", 3, 8));
  EXPECT_TRUE(range + lines(u"b", 1, 9) == range);
  EXPECT_TRUE(brf::Range() + range + brf::Range() == range);
}

}  // namespace
