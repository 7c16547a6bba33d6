// The value protocol of the five tagged types. Clients store hashes and fingerprints.
#include <boost/container_hash/hash.hpp>

#include "korvane/disambiguated_path.hpp"
#include "korvane/evaluated_expr.hpp"
#include "support/fingerprint.hpp"
#include "support/samples.hpp"

namespace korvane::compiler::core {

// A client's own types, in a namespace where lookup finds the protocol's functions too.
enum class Colour { Red = 7 };
// The constants 3 and 4 are markers: seeing them for a Circle proves that the functions of its
// base were chosen, not those of the protocol in the same namespace.
struct Shape {};
struct Circle : Shape {};
inline std::size_t hash_value(Shape const&) { return 3; }
inline int compare(Shape const&, Shape const&) { return 4; }

}  // namespace korvane::compiler::core

namespace test {
namespace {

using brf::hash_combine;
using brf::HcId;
using brf::Ordering;
using data2::core::Value;
using lang::core::AssertType;
using lang::core::ContainerPath;
using lang::core::ValuePath;
using Ranges = std::vector<brf::Range>;

// Fields go in exactly as listed; the order matters, since the tests below expect {b, a} and {a,
// b} to differ.
NamedValues named(std::vector<std::pair<char const*, double>> const& fields) {
  NamedValues values;
  for (auto const& [name, number] : fields) values.insert(HcId(name), Value(number));
  return values;
}

lang::core::ContainerPathElement level(char const* name, lang::core::PathElementIndex const& index = {}) {
  return lang::core::ContainerPathElement(lang::core::PathElementName(HcId(name)), index);
}

// Combines from left to right starting at 0, so fold({a, x}) is hash_combine(hash_combine(0, a),
// x) and an empty list gives 0. Tests nest it to spell out the expected structure of a hash.
std::uint64_t fold(std::initializer_list<std::uint64_t> hashes) {
  std::uint64_t seed = 0;
  for (std::uint64_t const hash : hashes) seed = hash_combine(seed, hash);
  return seed;
}

/// Eight bytes in one piece.
std::string word(char digit) { return std::string(15, '0') + digit + '|'; }

/// `make` gives distinct values in ascending order. It is called twice, so that equal values share nothing.
template <class T>
void expect_ascending(std::function<std::vector<T>()> const& make) {
  // Two separate calls keep a comparison from passing merely because both sides are the same
  // object or share storage.
  std::vector<T> const left = make(), right = make();
  for (std::size_t i = 0; i < left.size(); ++i) {
    for (std::size_t j = 0; j < right.size(); ++j) {
      SCOPED_TRACE(std::to_string(i) + " against " + std::to_string(j));
      // The position in the list is the expected rank, so comparing the indices gives the expected
      // answer for every pair, in both directions and on the diagonal.
      EXPECT_EQ(compare(left[i], right[j]), brf::compare(i, j));
      EXPECT_EQ(left[i] == right[j], i == j);
      EXPECT_EQ(equal_ignore_annotation(left[i], right[j]), i == j);
      // Checks two things at once: boost::hash agrees with hash_value for equal values, and no two
      // samples in the list collide.
      EXPECT_EQ(boost::hash<T>()(left[i]) == hash_value(right[j]), i == j);
    }
    // Works on a copy because stripping modifies its argument. The samples carry no annotations,
    // so the fingerprint must stay that of the untouched twin.
    T stripped = left[i];
    strip_annotation_inplace(stripped);
    EXPECT_EQ(fingerprint(stripped), fingerprint(right[i])) << i;
  }
}

TEST(ResultOrder, AssertionsComeAfterResidualsAndCompareFieldByField) {
  expect_ascending<TranslatedEqnItems>([]() -> std::vector<TranslatedEqnItems> {
    auto const p = var("p").expr();
    return {{},
            residuals("x"),
            residuals("x y"),
            residuals("y"),
            Asserts(),
            checks("p"),
            checks("p p"),
            Asserts{check(p, AssertType::Error, "a:b", u"", {HcId("f")})},
            Asserts{check(p, AssertType::Error, "a:b", u"z")},
            Asserts{check(p, AssertType::Error, "a:b", u"\uffe9")},
            Asserts{check(p, AssertType::Error, "a:bc")},
            Asserts{check(p, AssertType::Warning, "a:a")},
            checks("q")};
  });
}

// The alternative decides first, then the content. Records compare field by field in their stored
// order, name before value, so {a=x, b=y} precedes {a=z} despite being longer. A missing host
// output sorts before a present one, which puts "~ z" ahead of "x".
TEST(ResultOrder, TranslatedExpressions) {
  expect_ascending<TranslatedExpr>([]() -> std::vector<TranslatedExpr> {
    return {{},
            residuals("z"),
            TranslatedEqnItems(checks("p")),
            record({}),
            record({{"a", "x"}}),
            record({{"a", "x"}, {"b", "y"}}),
            record({{"a", "z"}}),
            record({{"ab", "x"}}),
            record({{"b", "y"}, {"a", "x"}}),
            Outputs(vars("x")),
            Outputs(vars("x x")),
            host_outputs("~"),
            host_outputs("~ z"),
            host_outputs("x"),
            host_outputs("x ~")};
  });
}

TEST(ResultOrder, EvaluatedExpressionsCompareTheirNumbersBeforeTheirUnits) {
  expect_ascending<EvaluatedExpr>([]() -> std::vector<EvaluatedExpr> {
    using Unit = units2::core::Expr;
    // 1 s precedes 2 m although s sorts after m, because the unit only breaks a tie between
    // numbers.
    return {Value(1.0, Unit("m")),       Value(1.0, Unit("s")), Value(2.0, Unit("m")),       named({}),
            named({{"a", 1}, {"b", 2}}), named({{"a", 2}}),     named({{"b", 2}, {"a", 1}}), NullValue()};
  });
}

TEST(ResultOrder, RangesCompareFileThenPositionThenEnd) {
  expect_ascending<RangeTaggingArgument>([]() -> std::vector<RangeTaggingArgument> {
    return {{},
            on_line(1),
            brf::Range(place(1, 1), place(1, 2, u"b.kvn")),
            on_line(2),
            on_line(1, u"b.kvn"),
            Ranges(),
            Ranges{on_line(1)},
            Ranges{on_line(1), on_line(3)},
            Ranges{on_line(2)}};
  });
}

TEST(ResultOrder, ContainerPathsCompareNameThenNumberThenSize) {
  // Size {1, 3} at number 0 comes before size {1, 2} at number 1, so the number is compared before
  // the size. The empty container path after ValuePath("z") shows that the alternative outranks
  // the content.
  expect_ascending<DisambiguatedPath>([]() -> std::vector<DisambiguatedPath> {
    return {{},
            ValuePath("z"),
            ContainerPath(),
            ContainerPath{level("a")},
            ContainerPath{level("a"), level("a")},
            ContainerPath{level("a", {0, {1, 3}})},
            ContainerPath{level("a", {1, {1, 2}})},
            ContainerPath{level("b")}};
  });
}

// Literal values catch a change in the hash function itself, which expectations computed with
// hash_combine would follow unnoticed. The value 0xbbddcb5b9bc10e60 appears three times because
// each of those is an empty list in alternative 1: the content folds to 0, and the type plays no
// part.
TEST(ResultHash, OfEmptyValues) {
  EXPECT_EQ(hash_value(TranslatedEqnItems()), 0xcb34c5ae03d8f098);
  EXPECT_EQ(hash_value(TranslatedEqnItems(Asserts())), 0xbbddcb5b9bc10e60);
  EXPECT_EQ(hash_value(TranslatedExpr()), 0xf7f700b40aaacbdc);
  EXPECT_EQ(hash_value(TranslatedExpr(record({}))), 0xc6bf1a65fce686ec);
  EXPECT_EQ(hash_value(TranslatedExpr(host_outputs("~"))), 0xf5220b4d519d5ff4);
  EXPECT_EQ(hash_value(EvaluatedExpr(named({}))), 0xbbddcb5b9bc10e60);
  EXPECT_EQ(hash_value(EvaluatedExpr(NullValue())), 0x9655e78b729fb15c);
  EXPECT_EQ(hash_value(RangeTaggingArgument(Ranges())), 0xbbddcb5b9bc10e60);
}

TEST(ResultHash, FoldsTheContentAndThenTheIndex) {
  auto const x = hash_value(var("x")), y = hash_value(var("y")), a = HcId("a").hash();
  // The list of residuals is hashed as the single member of its holder, hence the extra fold
  // around fold({x, y}). Outputs below are folded directly, without that level.
  EXPECT_EQ(hash_value(residuals("x y")), hash_combine(fold({fold({x, y})}), 0));
  EXPECT_EQ(hash_value(TranslatedExpr(record({{"a", "x"}}))), hash_combine(fold({fold({fold({a, x})})}), 1));
  EXPECT_EQ(hash_value(TranslatedExpr(Outputs(vars("x y")))), hash_combine(fold({x, y}), 2));
  // A missing output counts as 0 in its place, so its position still affects the hash.
  EXPECT_EQ(hash_value(TranslatedExpr(host_outputs("x ~ y"))), hash_combine(fold({x, 0, y}), 3));

  auto const p = var("p").expr();
  // The order is expression, type (Warning is 1), message id, text, ids. The text is folded by
  // UTF-16 code unit: 0x68 is h and 0xffe9 is taken whole.
  auto const assertion = fold({p.hash(), 1, brf::MessageId("a:b").hash(), fold({0x68, 0xffe9}), fold({a})});
  EXPECT_EQ(
      hash_value(TranslatedEqnItems(Asserts{check(p, AssertType::Warning, "a:b", u"h\uffe9", {HcId("a")})})),
      hash_combine(fold({assertion}), 1));

  Value const two(2.0);
  auto const value = fold({hash_value(two.data()), hash_value(two.unit())});
  EXPECT_EQ(hash_value(EvaluatedExpr(two)), hash_combine(value, 0));
  EXPECT_EQ(hash_value(EvaluatedExpr(named({{"a", 2}}))), hash_combine(fold({fold({a, value})}), 1));

  auto const range = hash_value(on_line(1));
  EXPECT_EQ(hash_value(RangeTaggingArgument(on_line(1))), hash_combine(range, 0));
  EXPECT_EQ(hash_value(RangeTaggingArgument(Ranges{on_line(1)})), hash_combine(fold({range}), 1));
}

TEST(ResultFingerprint, IsTheIndexAndThenTheContentWithoutCounts) {
  auto const x = fingerprint(var("x")), y = fingerprint(var("y")), range = fingerprint(on_line(1));
  auto const two = fingerprint(Value(2.0).data()) + fingerprint(Value(2.0).unit());
  auto const p = var("p").expr();
  // Each expected string starts with the index of the alternative as sixteen hexadecimal digits. A
  // default TranslatedExpr gives two such words, one for itself and one for the equation items
  // inside. Message ids and names appear as the hexadecimal of their bytes, so a:b is 613a62,
  // while a text gives one piece per code unit. A missing host output adds nothing, unlike in the
  // hash.
  Cases const cases = {
      {fingerprint(TranslatedEqnItems()), word('0')},
      {fingerprint(residuals("x y")), word('0') + x + y},
      {fingerprint(TranslatedEqnItems(Asserts())), word('1')},
      {fingerprint(TranslatedEqnItems(
           Asserts{check(p, AssertType::Warning, "a:b", u"abc", {HcId("f"), HcId("gh")})})),
       word('1') + fingerprint(p) + "00000001|613a62|0061|0062|0063|66|6768|"},
      {fingerprint(TranslatedExpr()), word('0') + word('0')},
      {fingerprint(TranslatedExpr(record({{"abc", "x"}}))), word('1') + "616263|" + x},
      {fingerprint(TranslatedExpr(Outputs(vars("x y")))), word('2') + x + y},
      {fingerprint(TranslatedExpr(host_outputs("x ~ y"))), word('3') + x + y},
      {fingerprint(EvaluatedExpr(Value(2.0))), word('0') + two},
      {fingerprint(EvaluatedExpr(named({}))), word('1')},
      {fingerprint(EvaluatedExpr(named({{"a", 2}}))), word('1') + "61|" + two},
      {fingerprint(EvaluatedExpr(NullValue())), word('2')},
      {fingerprint(RangeTaggingArgument(on_line(1))), word('0') + range},
      {fingerprint(RangeTaggingArgument(Ranges())), word('1')},
      {fingerprint(RangeTaggingArgument(Ranges{on_line(1)})), word('1') + range},
      {fingerprint(DisambiguatedPath(ValuePath("a.b"))), word('0') + fingerprint(ValuePath("a.b"))},
      {fingerprint(DisambiguatedPath(ContainerPath{level("ab", {3, {2, 4}})})),
       word('1') + "0061|0062|" + word('3') + word('5') + word('2') + word('4') + word('1') + word('1') +
           word('1')},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(cases[i].first, cases[i].second) << "case " << i;

  // A sink without a target throws when called. Even a default value reaches it, since the index
  // is written whatever the content.
  brf::Sink empty;
  EXPECT_THROW(incorporate_data(empty, TranslatedExpr()), std::bad_function_call);
}

TEST(ResultAnnotations, AreThoseOfAssertionsAlone) {
  // The tag wraps p without changing its meaning, so it is the only difference between annotated
  // and plain.
  kel::core::Expression const tagged = kel::core::Tag(var("p").expr(), kel::core::Origin(0, 0, 0, {}));
  TranslatedExpr const plain = TranslatedEqnItems(checks("p"));
  TranslatedExpr const annotated = TranslatedEqnItems(Asserts{check(tagged)});
  EXPECT_TRUE(equal_ignore_annotation(annotated, plain));

  TranslatedExpr copy = annotated;
  strip_annotation_inplace(copy);
  EXPECT_EQ(copy, plain);
  // Ordinary equality still sees the tag, and stripping the copy has left the source as it was.
  EXPECT_NE(annotated, plain);

  // The same tag inside a residual is not treated as an annotation: it survives stripping and
  // still counts when annotations are ignored.
  TranslatedEqnItems residual = TypedExpressionList(TypedExpression(var("p").type(), tagged));
  strip_annotation_inplace(residual);
  EXPECT_FALSE(equal_ignore_annotation(residual, residuals("p")));
}

TEST(EvaluatedExpr, PrintsEachAlternativeAndGivesOnlyAValue) {
  EvaluatedExpr const length = Value(2.0, units2::core::Expr("m"));
  EXPECT_EQ(printed(length), "{2, 'm'}");
  EXPECT_EQ(printed(EvaluatedExpr(named({{"b", 2}, {"a", 1}}))), "{b=2, a=1}");
  EXPECT_EQ(printed(EvaluatedExpr(named({}))), "{}");
  EXPECT_EQ(printed(EvaluatedExpr(NullValue())), "null");
  // A default EvaluatedExpr holds a default Value, so get succeeds; on another alternative it
  // throws and names the type that was expected.
  EXPECT_EQ(EvaluatedExpr().get<Value>(), Value());
  EXPECT_EQ(raised([] { EvaluatedExpr(NullValue()).get<Value>(); }),
            "brf::BadGet: bad get: expected data2::core::Value");
}

// True when the call compiles for an lvalue of T, which lets the test below assert that a const
// object is rejected.
template <class T>
concept Strippable = requires(T& value) {
  strip_annotation_inplace(value);
};

TEST(Protocol, LeavesOtherTypesToTheirOwnFunctions) {
  // An enumeration hashes to its underlying number, even with the protocol's functions in its own
  // namespace.
  EXPECT_EQ(boost::hash<Colour>()(Colour::Red), 7U);
  EXPECT_EQ(boost::hash<Ordering>()(Ordering::Greater), 2U);
  EXPECT_EQ(boost::hash<Circle>()(Circle()), 3U);
  EXPECT_EQ(compare(Circle(), Circle()), 4);
  static_assert(Strippable<TranslatedExpr> && !Strippable<TranslatedExpr const>);
}

}  // namespace
}  // namespace test
