/*
 * Checks what plain, grouped and subscripted names translate to, and with which message and place
 * the others are refused. Most tests pass a table of texts to expect_outcomes, which gives the
 * values at a point or the failure; the rest build expression nodes and pass them to outcomeOf.
 * Symbols and groups a table relies on are set up before it runs.
 */
#include "platform/frontend/errors.hpp"
#include "platform/frontend/parse.hpp"
#include "value_fixture.hpp"

namespace test {
namespace {

class ValueNames : public ValueTranslation {};

// A name alone may stand for zero or several values, but an operand needs one. The message then
// holds the count needed and the count found: (1, 0) for none and (1, 2) for both.
TEST_F(ValueNames, NamesGiveTheirValues) {
  expect_outcomes({{"len", "{3, 'm'}"},
                   {"both", "1; 2"},
                   {"ref.both", "1; 2"},
                   {"none", ""},
                   {"ref.none", ""},
                   {"1 + ref.none", "IncorrectNumberOfExpressionsInList(1, 0) @1:5"},
                   {"1 + both", "IncorrectNumberOfExpressionsInList(1, 2) @1:5"}},
                  {{"len", "3"}});
  EXPECT_EQ(printed(translate("time")), "time : {double, 's'}");
}

TEST_F(ValueNames, SubscriptsKnowTheEndOfTheirOwnDimension) {
  // m is 2x3, and a single subscript counts its six elements column by column: 1, 4, 2, 5, 3, 6.
  // So m(end - 1) is the fifth, 3, while end is 2 in m(end, 1) and 3 in m(1, end).
  define("m", "{[1, 2, 3; 4, 5, 6], 'V'}");
  // Nested subscripts have an end each. In row(end - picks(end)) the inner end is 2 and picks(2)
  // is 1, the outer end is 3, and so row(2) gives 20.
  define("picks", "[3, 1]");
  // No position of an empty array is valid. Its end is 0, so even e(end) is refused, as subscript
  // 0 of 0.
  define("e", "[]");
  expect_outcomes({{"m()", "{[1, 2, 3; 4, 5, 6], 'V'}"},
                   {"m(:)", "{[1; 4; 2; 5; 3; 6], 'V'}"},
                   {"row(:)", "[10; 20; 30]"},
                   {"m(end - 1)", "{3, 'V'}"},
                   {"m(end, 1)", "{4, 'V'}"},
                   {"m(1, end)", "{3, 'V'}"},
                   {"m(:, 2)", "{[2; 5], 'V'}"},
                   {"m(2, :)", "{[4, 5, 6], 'V'}"},
                   {"row(end - picks(end))", "20"},
                   {"row(end / picks(end) - end + 1)", "10"},
                   {"row(let k = end in max(k - 1, 1) end)", "20"},
                   {"row(x)", "30"},
                   {"1 + end", "EndOutsideSubscript @1:5"},
                   {"1 + row(4)", "InvalidSubscript(4, 3) @1:5 <- IdentifierType(row(4), [10, 20, 30])"},
                   {"e(1)",
                    "InvalidSubscript \"The subscript 1 is not a whole number from 1 to the number of "
                    "positions it selects from, which is 0.\" @1:1 <- IdentifierType(e(1), [])"},
                   {"e(end)", "InvalidSubscript(0, 0) @1:1 <- IdentifierType(e(end), [])"}},
                  {{"x", "3"}});
}

// rows stands for row and two, and the subscript applies to row alone. With none there is no first
// value to select from, so the name is refused as unknown instead of for its count.
TEST_F(ValueNames, SubscriptsOnAReferenceTakeItsFirstValue) {
  expect_outcomes({{"rows(end)", "30"},
                   {"ref.rows(2)", "20"},
                   {"rows()", "[10, 20, 30]"},
                   {"ref.rows()", "[10, 20, 30]"},
                   {"1 + none(1)", "InvalidFunctionOrValue(none(1)) @1:5"},
                   {"1 + ref.none(1)", "InvalidFunctionOrValue(ref.none(1)) @1:5"}});
}

TEST_F(ValueNames, AnAttributeTailIsLeftToTheLookup) {
  ValueRefTail const tail(AttributeTail{Ident(brf::HcId("nominal"))});
  EXPECT_EQ(outcomeOf(ValueRef(Ident(brf::HcId("both")), {}, tail, {}, {})), "1; 2");
}

TEST_F(ValueNames, WhatNamesNoValueIsRefused) {
  // One unknown symbol is enough to refuse the group, and the message names the group, not the
  // symbol.
  group("lost", {"one", "gone"});
  expect_outcomes({{"1 + nope(2)", "InvalidFunctionOrValue(nope(2)) @1:5"},
                   {"1 + lost", "InvalidFunctionOrValue(lost) @1:5"},
                   {"nope(a = 1)", "InvalidFunctionOrValue(nope(a = 1)) @1:1"},
                   {"row(1, b = 2, a = 3)", "NamedArgumentsInVariableReference @1:8"}});

  // The leading blank shows that the place is that of the name, column 2, and not the start of the
  // text.
  EXPECT_EQ(outcomeOf(str_to_astexpr(" a.two")), "NonLocalValue(a.two) @1:2");

  UniquePath const path(UniquePathElement(MemberPathElement{brf::HcId("two")}));
  EXPECT_EQ(outcomeOf(RelativePathVariable(path, {}, column(3))), "InvalidRelativePathVariable @1:3");

  Expressions1<IdValueIndices> const motor(IdValueIndices(Ident(brf::HcId("motor"))));
  EXPECT_EQ(outcomeOf(ObjectRef(motor, column(4))), "InvalidReferenceToContainerAsValue(motor) @1:4");
}

TEST_F(ValueNames, AFailedLookupIsPlacedOnTheVariablesLineUnlessItHasAPlace) {
  auto const fail = [](Ident const& ident) -> boost::optional<TypedExpression> {
    // A failure that brings a frame keeps it, here 1:40. One with an empty stack gets the line of
    // the variable, 2, with column 0.
    brf::Stack const frames = ident.id().view() == "placed" ? to_stack({column(40)}) : brf::Stack();
    throw brf::PreFormattedMessageException(brf::MessageId("client:Broken"), u"broken", frames);
  };
  auto const failing = compiler.translator({.lookupIdentFcn = fail});
  expect_cases({{"1 +\n  y", "Broken \"broken\" @2:0"}, {"1 +\n  placed", "Broken \"broken\" @1:40"}},
               [&](std::string const& text) { return printed(failing(read(text), 1)); });
}

}  // namespace
}  // namespace test
