/*
 * Checks how the result of translating an expression is reduced to what a caller can use: exactly
 * one expression, a list, the first one, or the first few, some possibly missing. One table runs
 * every form of result through all four conversions and compares values or error text. The
 * remaining tests cover printing and the record of named fields.
 */
#include "support/samples.hpp"

namespace test {
namespace {

// A missing value is written ~, the same mark that host_outputs takes as input.
std::string name_of(boost::optional<TypedExpression> const& value) {
  return value ? printed(value->expr()) : "~";
}

TEST(TranslatedExpr, CollapsesToWhatTheCallerNeeds) {
  auto const count = [](char const* found) {
    return std::string("IncorrectNumberOfExpressionsInList(1, ") + found + ") @3:7";
  };
  auto const few = [](char const* counts) {
    return std::string("InsufficientNumberOfReturnValues(") + counts + ") @3:7";
  };
  std::string const a_record = "InvalidFieldValueArray @3:7", missing = "UnsupportedTypeFromHostcalc(1) @3:7";
  struct Case {
    TranslatedExpr value;
    std::string only, list, first, firstTwo;
  };
  // Residuals are never cut short: three of them fail wherever one is wanted, with the actual
  // count in the error. Outputs of a call are cut to the first, or the first two. Assertions count
  // as zero expressions, yet unlike empty residuals they cannot become an empty list. A record is
  // refused in every column.
  for (Case const& row : std::vector<Case>{
           {{}, count("0"), "", few("1, 0"), few("2, 0")},
           {residuals("x"), "x", "x", "x", few("2, 1")},
           {residuals("x y z"), count("3"), "x y z", count("3"),
            "IncorrectNumberOfExpressionsInList(2, 3) @3:7"},
           {TranslatedEqnItems(checks("p")), count("0"), count("0"), few("1, 0"), few("2, 0")},
           {record({{"a", "x"}}), a_record, a_record, a_record, a_record},
           {Outputs(vars("x")), "x", "x", "x", few("2, 1")},
           {Outputs(vars("x y z")), "x", "x", "x", "x y"},
           {host_outputs("x ~ z"), "x", "x", "x", "x ~"},
           {host_outputs("~ y"), missing, missing, missing, "~ y"},
           {host_outputs("~"), missing, missing, missing, few("2, 1")},
       }) {
    SCOPED_TRACE(printed(row.value));
    auto const at = place(3, 7);
    auto const names = [](auto const& values) { return brf::join(values, " ", name_of); };
    EXPECT_EQ(outcome([&] { return name_of(to_typed_expression(row.value, at)); }), row.only);
    EXPECT_EQ(outcome([&] { return names(to_typed_expression_list(row.value, at).exprs()); }), row.list);
    EXPECT_EQ(outcome([&] { return name_of(first_typed_expression(row.value, at)); }), row.first);
    // Only this conversion passes missing outputs through, so "~ y" succeeds here and fails in the
    // other three. Too few outputs is still an error.
    EXPECT_EQ(outcome([&] { return names(to_opt_typed_expressions1(row.value, brf::Positive(2UL), at)); }),
              row.firstTwo);
  }
}

TEST(TranslatedExpr, Prints) {
  EXPECT_EQ(printed(TranslatedExpr(residuals("x"))), "{x : double}");
  EXPECT_EQ(printed(TranslatedExpr(record({}))), "{}");
  EXPECT_EQ(printed(TranslatedExpr(record({{"b", "x"}, {"a", "y"}}))), "{b=x : double, a=y : double}");
  EXPECT_EQ(printed(TranslatedExpr(Outputs(vars("x y")))), "x : double, y : double");
  // Missing outputs print as nothing but keep their separators, so five outputs give four commas.
  EXPECT_EQ(printed(TranslatedExpr(host_outputs("~ x ~ y ~"))), ", x : double, , y : double, ");
}

TEST(FieldValueArray, KeepsItsOrderAndItsFirstValues) {
  brf::HcId const a("a"), b("b"), c("c");
  FieldValueArray const original = record({{"b", "x"}, {"a", "y"}});
  FieldValueArray copy = original;
  // The rejected add must leave the stored value alone, which the lookup of b then confirms.
  EXPECT_EQ(raised([&] { copy.add(b, var("z")); }),
            "korvane::compiler::core::FieldValueArray::DuplicateField: FieldValueArray::DuplicateFieldb");
  EXPECT_EQ(copy.field(b), var("x"));

  copy.add(c, var("z"));
  // Names come back in the order of insertion, not sorted, with the new field last.
  EXPECT_EQ(copy.fieldNames(), (std::vector{b, a, c}));
  EXPECT_EQ(copy.field(c), var("z"));
  EXPECT_TRUE(copy.hasField(c));
  // Adding to the copy must not reach the original, even if the two share storage.
  EXPECT_FALSE(original.hasField(c));
  EXPECT_EQ(raised([&] { original.field(c); }),
            "korvane::compiler::core::FieldValueArray::UnknownField: FieldValueArray::UnknownFieldc");
}

}  // namespace
}  // namespace test
