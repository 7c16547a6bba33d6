/*
 * Checks how literals, units, matrices, records, operators and the selection of outputs translate
 * in value position. Texts and hand-built nodes go through the fixture's translator.
 * expect_outcomes evaluates the result at a point, while expect_built prints the expression before
 * evaluation, which is where folding shows. Where a text holds several mistakes, the one reported
 * tells the order of the checks.
 */
#include "platform/kel/tags.hpp"
#include "value_fixture.hpp"

namespace test {
namespace {

// This exception is not a message with a place, so no "@" follows. It arises for a matrix row
// without elements and for a sum without operands.
std::string const empty_list = "lang::core::InvalidExpressions1: a list of at least one element was expected";

class ValueOperations : public ValueTranslation {};

TEST_F(ValueOperations, LiteralsAreDoublesAndTextHasNoValue) {
  EXPECT_EQ(printed(translate("2")), "2 : double");
  EXPECT_EQ(printed(translate("true")), "true : logical");
  EXPECT_EQ(printed(translate("[]")), "[] : 0x0 double");
  expect_outcomes({{"1.5e3", "1500"}, {"-Inf", "-Inf"}, {"1 + 'abc'", "InvalidUseOfString @1:5"}});
}

TEST_F(ValueOperations, UnitsAreBoundAndExtracted) {
  // Without a keyword, a conversion gives the same result as 'affine', offset included: 0 degC is
  // 273.15 K. With 'linear' only the scale counts, so 20 degC gives 20, as a temperature
  // difference needs.
  expect_outcomes({{"{2, 'km'}", "{2, 'km'}"},
                   {"{{30, 'degC'} - {20, 'degC'}, 'K'}", "CannotBindUnit({double, 'degC'}, K) @1:1"},
                   {"value({30, 'degC'} - {20, 'degC'}, 'K', 'linear')", "10"},
                   {"value({2, 'km'}, 'm')", "2000"},
                   {"value({0, 'degC'}, 'K')", "273.15"},
                   {"value({0, 'degC'}, 'K', 'affine')", "273.15"},
                   {"value({20, 'degC'}, 'K', 'linear')", "20"},
                   {"1 + value(len, 's')",
                    "CannotExtractValue({double, 'm'}, s) @1:5 <- IdentifierType(len, {double, 'm'})"}});
}

TEST_F(ValueOperations, TheKeywordIsCheckedFirstThenTheUnitThenTheOperand) {
  // The places tell the checks apart: an unknown keyword is reported at its own column, 20, an
  // unknown unit at the start of the whole expression, and the operand at column 7.
  expect_outcomes({{"value(nope, 'ell', 'cubic')", "InvalidConversionType(cubic) @1:20"},
                   {"value(nope, 'ell', 'linear')", "UnknownUnit(ell) @1:1"},
                   {"value(nope, 'm', 'linear')", "InvalidFunctionOrValue(nope) @1:7"},
                   {"{nope, 'ell'}", "UnknownUnit(ell) @1:1"}});
  // A blank before the keyword or a second word after it raises std::bad_cast, not the
  // InvalidConversionType message that an unknown single word such as 'cubic' gets.
  for (char const* text :
       {"value(len, 'm', ' linear')", "value(len, 'm', 'linear x')", "value(len, 'm', '')"}) {
    EXPECT_THROW(translate(text), std::bad_cast) << text;
  }
}

TEST_F(ValueOperations, MatricesTakeEveryValueOfAReferenceAndTheFirstOfACall) {
  // both fills two columns, so with 3 the row is as wide as row below it; none fills no column.
  // divide(7, 2) has the outputs 3 and 1, but a matrix takes only the 3.
  expect_outcomes({{"[1, 2; 3, 4]", "[1, 2; 3, 4]"},
                   {"[{1, 'km'}, {5, 'm'}]", "{[1000, 5], 'm'}"},
                   {"[both, 3; row]", "[1, 2, 3; 10, 20, 30]"},
                   {"[none, 1, ref.both]", "[1, 1, 2]"},
                   {"[divide(7, 2), 9]", "[3, 9]"},
                   {"[1; none]", empty_list},
                   {"[if 2 < 3 then end]", empty_list},
                   {"[1, {a = 2}]", "InvalidFieldValueArray @1:5"},
                   {"-[1, 2; 3]", "ConcatenationSizes(1x2, 1x1) @1:2"}});
  // A matrix of one element is built as that element, so no layer of brackets is left.
  expect_built({{"[[x]]", "x"}});
}

TEST_F(ValueOperations, RecordsKeepTheOrderWritten) {
  expect_outcomes({{"{b = {1, 'm'}, a = divide(7, 2)}", "b = {1, 'm'}; a = 3"},
                   {"{a = 1, b = 2, a = nope}", "InvalidFunctionOrValue(nope) @1:20"},
                   {"{a = {b = 1}}", "InvalidFieldValueArray @1:6"}});
  // Here every field translates, so the repeated name is what fails. In the table above, the
  // unknown nope in the repeated field is reported before the repetition.
  EXPECT_THROW(translate("{a = 1, b = 2, a = 3}"), FieldValueArray::DuplicateField);
}

TEST_F(ValueOperations, OperatorsComputeWithUnits) {
  expect_outcomes({{"{1, 'km'} - len", "{997, 'm'}"},
                   {"len / dur", "{1.5, 'm/s'}"},
                   {"len ^ (1 + one)", "{9, 'm^2'}"},
                   {"[1, 2; 3, 4] * [1; 1]", "[3; 7]"},
                   {"{1, 'km'} > len && ~(dur == 0)", "true"},
                   {"nope + gone", "InvalidFunctionOrValue(nope) @1:1"}},
                  {{"len", "3"}, {"dur", "2"}});
  EXPECT_EQ(printed(translate("der(len)")), "der(len) : {double, 'm/s'}");
  EXPECT_EQ(outcomeOf(OpExpr(OpExprType::Add, Exprs(), column(1))), empty_list);
}

TEST_F(ValueOperations, OnlyAnExponentThatCanBeEvaluatedIsFolded) {
  // Only the exponent is folded, never the base: (1 + 2) .^ (1 + 2) keeps its base and gets the
  // exponent 3. An exponent with a variable stays as written. One whose evaluation fails, such as
  // inv(0), makes the translation itself fail.
  expect_built({{"(1 + 2) .^ (1 + 2)", "(1 + 2) .^ 3"},
                {"2 .^ (x + 1)", "2 .^ (x + 1)"},
                {"1 + x .^ inv(0)", "SingularMatrix @1:0"}});
}

TEST_F(ValueOperations, AnIndexSelectsOneOutputOfACall) {
  // The node holds the number of outputs asked for and the index, from 0, of the one taken. 7
  // divided by 2 gives quotient 3 at index 0 and remainder 1 at index 1; three outputs are more
  // than divide has.
  Expr const call = read("divide(7, 2)");
  EXPECT_EQ(outcomeOf(MRVIndex(call, 2, 0, column(5))), "3");
  EXPECT_EQ(outcomeOf(MRVIndex(call, 2, 1, column(5))), "1");
  EXPECT_EQ(outcomeOf(MRVIndex(call, 3, 0, column(5))), "InsufficientNumberOfReturnValues(3, 2) @1:5");
}

TEST_F(ValueOperations, ATransitionIsItsConditionAndItsPreconditionInOneTag) {
  // Must come before the translation, since the last check reads the tag of the joined condition.
  tagOrigins();
  TransitionExpr const transition(read("  x > 1"), read("on"), column(30));
  auto const value = to_typed_expression(translator()(Expr(transition), 1), {});
  EXPECT_EQ(printed(value), "transition(x > 1 & on) : logical");

  // The outer tag is skipped to reach the transition, whose first operand is the conjunction. Its
  // origin begins at column 3, where the condition starts after two blanks, not at the
  // transition's own column 30.
  auto const& both = kel::core::operands(kel::core::skip_tags(value.expr())).front();
  EXPECT_EQ(both.get<kel::core::Tag>().data().get<kel::core::Origin>().range().begin.column, 3U);
}

TEST_F(ValueOperations, AModeChartEquationHasNoValue) {
  ModechartEqnExpr const equation(read("if on then 1 else 2 end").get<IfExpr>(), column(7));
  EXPECT_EQ(outcomeOf(equation), "InvalidModechartEqnExpr @1:7");
}

}  // namespace
}  // namespace test
