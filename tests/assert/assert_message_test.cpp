/*
 * Tests how a failed assertion gets its message id and text: from its own message, from the first
 * friendly record whose pattern matches the predicate, or from the default id. Each test adjusts
 * the fixture's services and then calls resolve, which gives "id: text" or the exception as text.
 * The sentences come from a catalogue that the constructor fills.
 */
#include "korvane/assert_message.hpp"

#include "platform/frontend/parse.hpp"
#include "platform/frontend/to_string.hpp"
#include "support/translation.hpp"

namespace test {
namespace {

using Mode = VariableStringMode;

class AssertMessages : public Translation {
 protected:
  // The digit at the end of a pattern name such as id1 or lit2 is the hole it fills. The sentences
  // for records therefore start at {1}, and Plain has no holes so that a mismatch can be provoked.
  AssertMessages() {
    for (auto const& [key, sentence] : Cases{{"Plain", "It failed."},
                                             {"Three", "{0}, {1} and {2}."},
                                             {"Above", "{1} must be above {2}."},
                                             {"Other", "{1} is wrong."}}) {
      qx::i18n::MessageCatalog::add(qx::i18n::MessageID("test:messages:" + key), sentence);
    }
  }

  void addRecord(char const* pattern, std::string const& key) {
    services.friendlyAssertRecords.emplace_back(str_to_astexpr(pattern),
                                                brf::MessageId("test:messages:" + key));
  }

  /// Describes every reference but "hidden".
  void describeReferences() {
    services.resolveIdDescriptionFcn = [](ValueRef const& reference) {
      // make_optional keeps the text only if its first argument is true. The angle brackets show
      // in the results which names were described.
      return boost::make_optional(reference.id().id().view() != "hidden", u"<" + to_string(reference) + u">");
    };
  }

  /// "id: text" of an assertion at 4:2.
  std::string resolve(Expr const& predicate, EqnAssertion::Message const& message,
                      Mode mode = Mode::Path) const {
    // A fixed place, so that an error raised at the assertion ends in "@4:2".
    brf::Location const begin({}, {4, 2});
    return outcome([&] {
      auto const [id, text] =
          resolve_assert_message({predicate, message, {}, {begin, begin}}, services, mode);
      return id.string() + ": " + qx::i18n::to_string(text);
    });
  }

  AssertLocalServices services{{.messageFormatterFcn = brf::format_message}};
  Expr const anything = str_to_astexpr("x > 0");
};

EqnAssertion::MessageArgument member(char const* path) { return EqnAssertion::MemberText{{}, IdPath(path)}; }

EqnAssertion::MessageArgument reference(char const* text) {
  return EqnAssertion::RefText{{}, *to_valueref(str_to_astexpr(text).get<Variable>())};
}

TEST_F(AssertMessages, PreformattedAndDefaultMessagesNeedNoFormatter) {
  // With the formatter emptied, a call to it would throw, so passing shows that none is made.
  services.messageFormatterFcn = {};
  // Does not match "x > 0", whose right side is a literal, so the default id is still expected
  // below.
  addRecord("id > id", "Plain");
  EXPECT_EQ(resolve(anything, EqnAssertion::PreformattedMessage{u"{0} as it is", brf::MessageId("my:id")}),
            "my:id: {0} as it is");
  EXPECT_EQ(resolve(anything, {}), "korvane:assert:DefaultID: ");
}

TEST_F(AssertMessages, ReferencesAreAlwaysDescribedAndPathsOnRequest) {
  brf::MessageId const id("test:messages:Three");
  EqnAssertion::MessageObject const known{{std::u16string(u"90\u00b0"), member("a.b"), reference("c(2).d")},
                                          id};
  EqnAssertion::MessageObject const unknown{{member("x"), member("a.hidden"), reference("c.hidden(1)")}, id};
  // With no description function, even Description mode falls back on the names as written.
  EXPECT_EQ(resolve(anything, known, Mode::Description), "test:messages:Three: 90\u00b0, a.b and c(2).d.");

  describeReferences();
  // Path mode leaves the member "a.b" as a path but still describes the reference.
  EXPECT_EQ(resolve(anything, known, Mode::Path), "test:messages:Three: 90\u00b0, a.b and <c(2).d>.");
  EXPECT_EQ(resolve(anything, known, Mode::Description),
            "test:messages:Three: 90\u00b0, <a.b> and <c(2).d>.");
  // Where the function gives no description, the name itself fills the hole.
  EXPECT_EQ(resolve(anything, unknown, Mode::Description),
            "test:messages:Three: <x>, a.hidden and c.hidden(1).");
}

TEST_F(AssertMessages, TheCataloguesFailuresBecomeMessagesAtTheAssertion) {
  auto const with_one_argument = [&](std::string const& id) {
    return resolve(anything, EqnAssertion::MessageObject{{member("x")}, brf::MessageId(id)});
  };
  // In turn: an id with too few parts, a message missing from a known catalogue, an unknown
  // catalogue, and three holes for one argument.
  expect_cases({{"test:Short", "InvalidMessageID(test:Short) @4:2"},
                {"test:messages:Missing", "MessageNotFound(Missing, test:messages) @4:2"},
                {"test:no:such:Plain", "MessageCatalogLoadFailed(test:no:such) @4:2"},
                {"test:messages:Three", "IncorrectHoleCount(test:messages, Three, 3, 1) @4:2"}},
               with_one_argument);

  // An exception of the formatter's own passes through unchanged and gets no location.
  services.messageFormatterFcn = [](auto const&, auto const&) -> std::u16string {
    throw std::range_error("mine");
  };
  EXPECT_EQ(with_one_argument("test:messages:Plain"), "std::range_error: mine");
}

TEST_F(AssertMessages, TheFirstRecordThatMatchesGivesTheMessage) {
  // "a.b > 0" also fits the next pattern, so this record wins only by coming first.
  addRecord("id1 > 0", "Other");
  addRecord("id1 > lit2", "Above");
  addRecord("id < lit", "Plain");
  addRecord("id == lit2", "Three");
  addRecord("id1 ~= lit", "Plain");
  // A sign becomes part of the literal: +3 shows as 3, and the minus moves inside the braces.
  // Holes that no pattern name fills show as <empty>. In the "~=" case id1 fills hole 1, which
  // makes two arguments for a sentence without holes.
  expect_cases({{"a.b > 0", "test:messages:Other: a.b is wrong."},
                {"x > +3", "test:messages:Above: x must be above 3."},
                {"x > -{2.5, 'm/s'}", "test:messages:Above: x must be above {-2.5, 'm/s'}."},
                {"x < 3", "test:messages:Plain: It failed."},
                {"x == 'it''s'", "test:messages:Three: <empty>, <empty> and it's."},
                {"x ~= 1",
                 "IncorrectHoleCount \"The number of holes of the message 'Plain' of the catalogue "
                 "'test:messages' is 0, but that of the arguments given is 2.\" @4:2"},
                {"x > y", "korvane:assert:DefaultID: "}},
               [&](std::string const& text) { return resolve(str_to_astexpr(text), {}); });
}

TEST_F(AssertMessages, FullPathsAreMatchedAsTheyWereWritten) {
  addRecord("id1 > lit2", "Above");
  addRecord("id1(lit) > lit", "Other");
  describeReferences();
  auto const above_one = [&](brf::SharedOptional<Variable> const& written) {
    // Differs from every written form, so a match on the resolved path would show up in the text.
    UniquePath const path(UniquePathElement(MemberPathElement{brf::HcId("resolved")}));
    return resolve(
        OpExpr(OpExprType::Greater, FullPathVariable({path}, {}, written, {}), str_to_astexpr("1"), {}), {});
  };
  // Subscripts inside the path belong to id1, but one at the end needs the pattern id1(lit). A
  // subscript that is not a literal, as in a(k).b, matches neither.
  expect_cases({{"a(2).b", "test:messages:Above: <a(2).b> must be above 1."},
                {"a.b(3)", "test:messages:Other: <a.b> is wrong."},
                {"a(k).b", "korvane:assert:DefaultID: "}},
               [&](std::string const& text) { return above_one(str_to_astexpr(text).get<Variable>()); });
  // Without a written form nothing can match, although the path is there.
  EXPECT_EQ(above_one({}), "korvane:assert:DefaultID: ");
}

}  // namespace
}  // namespace test
