/*
 * Checks how source ranges become the origins attached to expressions. The tagger keeps a growing
 * table of texts, and an origin refers to its file and two further texts by their numbers in that
 * table. State therefore builds up from call to call, and the expected numbers depend on the order
 * of the calls in a test.
 */
#include "korvane/range_tagging.hpp"

#include "support/samples.hpp"

namespace test {
namespace {

using kel::core::Origin;
using kel::core::Tag;
using Ranges = std::vector<brf::Range>;

constexpr brf::LineColumnRange line_two{{2, 1}, {2, 9}};

TEST(RangeTagger, NumbersEachTextOnceInTheOrderFileFirstSecond) {
  RangeTagger tagger;
  EXPECT_EQ(tagger.tag({u"f", u"g"}, on_line(2)), Origin(0, 1, 2, line_two));
  EXPECT_EQ(tagger.tag({u"f", u"g"}, on_line(2)), Origin(0, 1, 2, line_two));
  // Texts a.kvn, f and g already hold 0, 1 and 2, so only b.kvn is new and gets 3.
  EXPECT_EQ(tagger.tag({u"f", u"g"}, on_line(2, u"b.kvn")), Origin(3, 1, 2, line_two));
  EXPECT_EQ(tagger.tag({u"f", u"f"}, on_line(2, u"b.kvn")), Origin(3, 1, 1, line_two));
  // A file name and an ordinary text share one table, so a.kvn is 0 in both roles. The file of the
  // range's end is not recorded: the table still has four notes below.
  EXPECT_EQ(tagger.tag({u"a.kvn", u"f"}, brf::Range(place(2, 1), place(2, 9, u"c.kvn"))),
            Origin(0, 0, 1, line_two));
  // A place with length 8 covers columns 1 to 9, the same as line_two.
  EXPECT_EQ(tagger.tag({u"f", u"g"}, place(2, 1), 8), Origin(0, 1, 2, line_two));

  EXPECT_EQ(tagger.addString(lang::core::QuotedString(u"g")), 2U);
  EXPECT_EQ(tagger.note(3).string(), u"b.kvn");
  EXPECT_EQ(tagger.constructNotes().size(), 4U);
}

TEST(RangeTagger, AListOfRangesGivesAListOfOriginsEvenIfItHoldsOne) {
  RangeTagger tagger;
  auto const x = var("x").expr();
  auto const tagged = [&](RangeTaggingArgument const& ranges) { return tagger.tag({u"f", u"g"}, x, ranges); };
  EXPECT_THROW(tagged(Ranges()), lang::core::InvalidExpressions1);
  // The refusal comes before any text is numbered, so the table stays empty.
  EXPECT_EQ(tagger.constructNotes().size(), 0U);

  Origin const inner(0, 1, 2, line_two), outer(3, 1, 2, {{7, 1}, {7, 9}});
  EXPECT_EQ(tagged(on_line(2)), kel::core::Expression(Tag(x, inner)));
  EXPECT_EQ(tagged(Ranges{on_line(2)}), kel::core::Expression(Tag(x, kel::core::Origins(inner))));
  EXPECT_EQ(tagged(Ranges{on_line(2), on_line(7, u"b.kvn")}),
            kel::core::Expression(Tag(x, kel::core::Origins({inner, outer}))));
  EXPECT_EQ(default_range_tagging_fcn(x, on_line(2)), x);
}

}  // namespace
}  // namespace test
