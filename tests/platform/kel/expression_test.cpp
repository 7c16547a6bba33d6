/*
 * Checks expression nodes from the outside: ids, text, order, hashes, fingerprints, tags, asserts
 * and events. The table from every_kind feeds the first two tests, which build it over different
 * operands and match the rows by position, so its order has to follow the ids. The later tests
 * work on small tables or single values of their own. Origin tags run through much of this: ==,
 * compare and fingerprint see them, while hash_value and the text pass over them.
 */
#include <gtest/gtest.h>

#include "build.hpp"
#include "platform/kel/output.hpp"
#include "platform/kel/tags.hpp"
#include "platform/kel/variable.hpp"

namespace kel::core::shorthand {
namespace {

using brf::Ordering;

// The tests of order rely on x sorting before y, and y before z.
Expression const x = var("x"), y = var("y"), z = var("z");

/// One expression of each kind in the order of the ids, with its text. Those with operands have `a` first.
std::vector<std::pair<Expression, std::string>> every_kind(Expression const& a) {
  // The text expected for the call shows the parameter and the body, but not the third argument.
  Function const twice({ValuePath("p")}, var("p") + var("p"), {num(2.0)});
  // Array elements are given down the columns, so 1, 3, 2, 4 in a 2x2 array is the matrix [1, 2;
  // 3, 4]. The texts hold for `a` = x; the tables over other operands use just the expressions.
  return {
      {array({2, 2}, {1, 3, 2, 4}), "[1, 2; 3, 4]"},
      {Colon(a, num(1), num(5)), "colon(x, 1, 5)"},
      {Eye(3), "eye(3)"},
      {UniformArray(a, {2, 3}), "uniform(x, 2x3)"},
      {Op(OpId::Add, {a, num(1), num(2)}), "x + 1 + 2"},
      {Accum(a, lang::core::accum::Id::Sum), "fold(x, +)"},
      {Extrema(a, lang::core::tmpl::Extremum::Min), "argmin(x)"},
      {Conditional(a, num(1), num(2)), "if x then 1 else 2 end"},
      {ArrayConditional(a, num(1), num(2)), "choose(x, 1, 2)"},
      {BlockIndex(a, {num(0), num(1)}), "block(x, 0, 1)"},
      {ArrayIndex(a, num(0)), "elements(x, 0)"},
      {ScalarIndex(a, num(0)), "x[0]"},
      {Extract(a, 1), "x{1}"},
      {Concatenate(0, {a, num(1)}), "[x; 1]"},
      {Join({a, num(1)}), "tuple(x, 1)"},
      {FunctionCall(twice, {a}), "(function(p) p + p)(x)"},
      {Reshape(a, {2, 3}), "reshape(x, 2x3)"},
      {Repmat(a, {2, 3}), "repmat(x, 2x3)"},
      {Conversion(a, DataType::Logical), "logical(x)"},
      {ToArray(a), "array(x)"},
      {Assertion(a, {must(num(true), u"fine")}), "checked(x, assert(true, 'fine'))"},
      {PathCall(brf::BasicHcIdPath<1>("pkg.f"), {a}), "pkg.f(x)"},
      {Tag(a, ChartTransition()), "transition(x)"},
      {Der(a), "der(x)"},
      {Integ(a), "integ(x)"},
      {Delay(a, num(1)), "delay(x, 1)"},
      {TransferFunction(a, num(1), num(2)), "transfer_function(x, 1, 2)"},
      {Edge(a), "edge(x)"},
      {Last(a), "last(x)"},
      {InitialEvent(), "initial_event"},
      {Update(a, num(1)), "update(x, 1)"},
      {Sample(a, num(0)), "sample(x, 0)"},
      {ValuePath("a.b"), "a.b"},
      {SubsystemValuePath{ValuePath("s.t").head(), ValuePath("v")}, "s/v"},
      {StartTime(), "start_time"},
      {Time(), "time"},
      {Dot(a, brf::HcId("m")), "x.m"},
  };
}

TEST(Expression, EveryKindHasItsIdAndText) {
  auto const kinds = every_kind(x), overConstant = every_kind(num(1));
  // A new kind changes this count and needs its row at the position of its id. The assertion ends
  // the test before the loop pairs ids with a table of the wrong length.
  ASSERT_EQ(kinds.size(), 37u);
  for (std::size_t id = 0; id < kinds.size(); ++id) {
    auto const& [expression, expected] = kinds[id];
    EXPECT_EQ(expression.id(), id);
    EXPECT_EQ(text(expression), expected);
    // Over a constant operand the kind alone decides: ids 0 to 22 can be evaluated, and from Der
    // (23) onwards they cannot.
    EXPECT_EQ(overConstant[id].first.isEvaluable(), id <= 22) << expected;
    // Over the variable x just the constant array (0) and Eye (2) are left, because the other
    // kinds up to 22 hold x.
    EXPECT_EQ(expression.isEvaluable(), id == 0 || id == 2) << expected;
  }
}

TEST(Expression, EveryKindIsComparedAndRebuiltThroughItsOperands) {
  // The three tables differ in the operand alone, so a difference between two rows must have come
  // up through the operands.
  auto const plain = every_kind(x), tagged = every_kind(at(1, x)), other = every_kind(y);
  for (std::size_t id = 0; id < plain.size(); ++id) {
    Expression const &a = plain[id].first, &b = tagged[id].first;
    // Kinds without operands, such as Eye or Time, ignore the argument of every_kind, so their
    // three rows are equal.
    bool const leaf = operands(a).empty();
    SCOPED_TRACE(plain[id].second);
    EXPECT_EQ(a == b, leaf);
    EXPECT_EQ(fingerprint(a) == fingerprint(b), leaf);
    EXPECT_EQ(compare(a, other[id].first), leaf ? Ordering::Equal : Ordering::Less);
    // The hash leaves origin tags out, so two unequal expressions may share it. Code that looks up
    // by hash still has to compare with ==.
    EXPECT_EQ(hash_value(a), hash_value(b));
    EXPECT_EQ(strip_tags(b, origin_tags), a);
    EXPECT_EQ(b.tags() & origin_tags, leaf ? no_tags : single_origin_tags) << "the original is unchanged";
    // Mapping operands to themselves has to give back the same node, not an equal copy, or
    // rebuilding would lose the sharing within a graph.
    EXPECT_EQ(map_operands(a, std::identity()).identity(), a.identity());
  }
}

TEST(Expression, IsOrderedByKindThenAttributesThenOperands) {
  // Operands compare like words: [x] < [x, y] < [x, y, z] < [x, z]. Attributes go first, so the
  // operator puts x + z before x - x, the message "a" with z precedes "b" with y, and tag 1 over y
  // precedes tag 2 over x. The bare x is last because the id of a value path (32) is above that of
  // a tag (22).
  Expressions const ascending = {num(1),
                                 num(1.0),
                                 Op(OpId::Add, x),
                                 x + y,
                                 Op(OpId::Add, {x, y, z}),
                                 x + z,
                                 x - x,
                                 Assertion(x, {must(y, u"a")}),
                                 Assertion(x, {must(z, u"a")}),
                                 Assertion(x, {must(y, u"b")}),
                                 at(1, y),
                                 at(2, x),
                                 x};
  for (std::size_t i = 0; i < ascending.size(); ++i) {
    for (std::size_t j = 0; j < ascending.size(); ++j) {
      // Comparing the positions gives the expected answer for each pair, including the reversed
      // pair and an element with itself.
      EXPECT_EQ(compare(ascending[i], ascending[j]), compare(i, j)) << i << " " << j;
      EXPECT_EQ(fingerprint(ascending[i]) == fingerprint(ascending[j]), i == j) << i << " " << j;
    }
  }
  EXPECT_EQ(Expression(Op(OpId::Add, Expressions{x, y})), x + y);
}

TEST(Expression, RefusesWhatItsKindCannotHold) {
  using Exact = lang::core::tmpl::Op<Expression, false>;
  EXPECT_THROW(Op(OpId::Subtract, {x, y, z}), lang::core::InvalidOpArity);
  EXPECT_THROW(Op(OpId::Not, x, y), lang::core::InvalidOpArity);
  EXPECT_THROW(Exact(OpId::Add, {x, y, z}), lang::core::InvalidOpArity);
  EXPECT_THROW(Op(OpId::Add, Expressions()), lang::core::InvalidExpressions1);
  EXPECT_THROW(ScalarIndex(x, Expressions()), lang::core::InvalidExpressions1);
  // The replacement list must have as many operands as the node it replaces them in.
  EXPECT_THROW(with_operands(x + y, Expressions{x}), std::invalid_argument);
  EXPECT_THROW(x.get<Constant>(), brf::BadGet);
}

TEST(Expression, TextHasTheParenthesesThatItNeeds) {
  // A right operand of equal rank keeps its parentheses, as in x - (y - z), while a left one drops
  // them. Power binds tighter than the minus before it, so -x .^ y needs none, but a negative base
  // or exponent does. A tag adds no text, yet the sum beneath it is still put in parentheses
  // before an index.
  std::pair<Expression, std::string> const cases[] = {
      {var("v1") - var("v2") - num(0.001) * at(1, var("R") * var("i")), "v1 - v2 - 0.001 * (R .* i)"},
      {x - (y - z), "x - (y - z)"},
      {(x + y) / -z, "(x + y) ./ -z"},
      {-(-x) + -(x * y), "-(-x) + -(x .* y)"},
      {Op(OpId::Power, num(-2.0), -x), "(-2) .^ (-x)"},
      {-Op(OpId::Power, x, y), "-x .^ y"},
      {Op(OpId::And, Op(OpId::Or, x, y), Op(OpId::Less, x + y, z)), "(x | y) & x + y < z"},
      {ScalarIndex(at(1, 2, x + y), num(0ul)), "(x + y)[0]"},
      {Op(OpId::Max, {x + y, y, z}), "max(x + y, y, z)"},
  };
  for (auto const& [expression, expected] : cases) EXPECT_EQ(text(expression), expected);
}

TEST(Tags, EachEqualityAgreesWithItsStripping) {
  struct Case {
    Expression a, b;
    bool ignoringOrigin, ignoringAnnotation;
  };
  // at(n, e) is an origin and goes in both comparisons. at(m, n, e) stays when origins are ignored
  // and goes when annotations are. The ChartTransition tag stays in both, so it still tells x from
  // its tagged form.
  Case const cases[] = {
      {at(1, at(2, x) + y), x + at(3, at(4, y)), true, true},
      {at(1, 2, at(3, x)), at(4, at(1, 2, x)), true, true},
      {at(1, 2, x), x, false, true},
      {at(1, 2, x), at(1, 3, x), false, true},
      {Assertion(x, {must(at(1, y))}), Assertion(x, {must(y)}), true, true},
      {Tag(x, ChartTransition()), x, false, false},
      {at(1, x), at(1, y), false, false},
  };
  detail::StripTagTypedVisitor<Origin> const strip;
  // Taken by value, because the loop strips its own a and b in place while the table is const.
  for (auto [a, b, ignoringOrigin, ignoringAnnotation] : cases) {
    SCOPED_TRACE(text(a));
    EXPECT_NE(a, b);
    EXPECT_EQ(equal_ignoring_origin(a, b), ignoringOrigin);
    EXPECT_EQ(strip(a) == strip(b), ignoringOrigin);
    EXPECT_EQ(equal_ignore_annotation(a, b), ignoringAnnotation);
    strip_annotation_inplace(a);
    strip_annotation_inplace(b);
    EXPECT_EQ(a == b, ignoringAnnotation);
  }
  // Skipping removes the tags on the outside and stops at the first other node, so the tag under
  // the minus stays.
  EXPECT_EQ(skip_tags(at(1, at(2, 3, -at(4, x)))), -at(4, x));
  EXPECT_EQ(skip_tags(at(1, at(2, 3, x)), single_origin_tags), at(2, 3, x));
}

TEST(Assert, HasTheProtocolOfItsFiveFields) {
  using brf::hash_combine;
  using namespace std::string_literals;
  brf::MessageId const id("a:b");
  brf::HcId const flag("f");
  Assert const original(at(1, x), AssertType::Warning, id, lang::core::QuotedString(u"\u20ac"), {flag});

  std::uint64_t expected = 0;
  // The hash folds the fields in this order, starting from 0. The predicate gives the hash of x
  // without its tag, Warning counts as 1, and the text and the flags are each folded from 0 first.
  for (auto const part : {x.hash(), 1ul, id.hash(), hash_combine(0, 0x20ac), hash_combine(0, flag.hash())}) {
    expected = hash_combine(expected, part);
  }
  EXPECT_EQ(hash_value(original), expected);
  // The fingerprint keeps the tag of the predicate. The type takes four bytes, high byte first,
  // and the text two bytes for its one UTF-16 unit. The suffix s keeps the zero bytes, and "f"
  // stands apart because \xac would otherwise read it as a further hex digit.
  EXPECT_EQ(fingerprint(original), fingerprint(at(1, x)) + "\0\0\0\1"s + "a:b" + "\x20\xac" + "f");

  Assert stripped = original;
  strip_annotation_inplace(stripped);
  EXPECT_EQ(stripped, Assert(x, original.report()));
  // Stripping the copy in place must not reach the predicate of the original.
  EXPECT_EQ(original.pred(), at(1, x));
  EXPECT_TRUE(equal_ignore_annotation(stripped, original));
}

TEST(Assertion, NodesOfOneGroupShareItsPredicates) {
  Vector<Assert> const asserts = {must(at(1, y), u"first"), must(num(true), u"second", AssertType::Warning)};
  AssertGroup const group(asserts);
  Assertion const a(num(1), group), b(num(2), group);
  // Equal addresses show that both nodes use the storage of the group instead of copies.
  EXPECT_EQ(a.predicates().data(), b.predicates().data());
  EXPECT_EQ(a.reports().data(), b.reports().data());
  EXPECT_EQ(a.asserts(), asserts);
  EXPECT_EQ(Expression(a), Expression(Assertion(num(1), asserts)));
  // The value 1 is constant, but the first predicate holds the variable y, and predicates count as
  // operands.
  EXPECT_FALSE(Expression(a).isEvaluable());
  EXPECT_EQ(strip_tags(a, origin_tags).get<Assertion>().asserts().front(), must(y, u"first"));
}

TEST(Output, IndentsEventsAndAssertions) {
  // The arguments are the condition, the equations, the nested events and the event that follows
  // as elsewhen.
  Event const nested(z, {}, {}, boost::none);
  Event const event(x, {Equation(x - Last(y), {})}, {nested}, Event(y, {}, {}, boost::none));
  std::ostringstream stream;
  output(stream, event, 1);
  output(stream << '\n', must(x, u"low", AssertType::Warning), 2);
  // One level is two spaces. The elsewhen branch shares the `end` of the event it belongs to, and
  // an equation prints as its residual == 0.
  EXPECT_EQ(stream.str(),
            "  when x\n    x - last(y) == 0\n    when z\n    end\n  elsewhen y\n  end\n"
            "    assert(x, 'low', action = warning)");
}

TEST(FunctionChecker, DerivativeHasARowPerResultElementAndAColumnPerArgumentElement) {
  using lang::core::ArrayType, lang::core::TupleType, lang::core::Type;
  // The Int result has 2 * 3 = 6 elements and the argument 4, which gives 6x4. The Logical scalar
  // gives 1x4, and both become Double.
  Type const result = TupleType({ArrayType(DataType::Int, {2, 3}), ArrayType(DataType::Logical, {})});
  Type const expected = TupleType({ArrayType(DataType::Double, {6, 4}), ArrayType(DataType::Double, {1, 4})});
  EXPECT_TRUE(FunctionChecker::expDerivativeType(result, ArrayType(DataType::Int, {4, 1})) == expected);
}

TEST(SecondaryVariableFactoryBuilder, StartsAfterTheGreatestNumberTaken) {
  // One builder sees the names in turn, so the numbers build up: tmp12 gives 13, and tmp3 after it
  // leaves 13. Names that are not exactly tmp and digits change nothing. The last two are passed
  // over too: one more than 18446744073709551615 does not fit 64 bits, nor does the longer number.
  std::pair<char const*, std::size_t> const steps[] = {{"tmp", 0},
                                                       {"tmp7x", 0},
                                                       {"xtmp7", 0},
                                                       {"a.tmp7", 0},
                                                       {"tmp0", 1},
                                                       {"tmp12", 13},
                                                       {"tmp3", 13},
                                                       {"tmp18446744073709551615", 13},
                                                       {"tmp99999999999999999999999", 13}};
  SecondaryVariableFactoryBuilder builder{ValuePath("tmp")};
  for (auto const& [name, next] : steps) {
    builder(ValuePath(name));
    EXPECT_EQ(builder.nextIndex(), next) << name;
  }
}

}  // namespace
}  // namespace kel::core::shorthand
