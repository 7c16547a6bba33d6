/*
 * Checks how a component path, with a derivation for each of its elements and a list of names,
 * turns into either a value path or a container path. The helpers flatten a result, or the
 * exception raised, into one string that starts with the alternative, so each case is a single
 * comparison. The later tests cover the function object that keeps its results, the form of names
 * while logging is off, and prefixing a finished path.
 */
#include "korvane/disambiguated_path.hpp"

#include "platform/brf/host.hpp"
#include "platform/frontend/sample_model.hpp"
#include "support/translation.hpp"

namespace test {
namespace {

using Derivations = Expressions<DerivationElement>;
using Names = brf::BasicHcIdPath<0>;

DerivationElement const plain;
DerivationElement const hidden{.kind = DerivationKind::Private};
DerivationElement const of_three{.arraySize = lang::core::ArraySize(1, 3)};

std::string shown(DisambiguatedPath const& path) {
  return (path.is<lang::core::ValuePath>() ? "value " : "container ") + qx::i18n::to_string(to_string(path));
}

std::string converted(char const* path, Derivations const& derivations, char const* names,
                      bool privateLevels = true) {
  return outcome(
      [&] { return shown(disambiguate_path(path_of(path), derivations, Names(names), privateLevels)); });
}

TEST(DisambiguatePath, OnlyALastNamedMemberIsAValue) {
  EXPECT_EQ(converted("", {}, ""), "container ");
  EXPECT_EQ(converted("x", {plain}, "X"), "value X");
  // The index counts from zero in the path and from one in the result, so [1] prints as (2). The
  // unnamed level ^ uses up a derivation but no name.
  EXPECT_EQ(converted("a[1].^.x", {of_three, plain, plain}, "A.X"), "value A(2).X");
  EXPECT_EQ(converted("a.b[2]", {of_three, of_three}, "A.B"), "container A.B(3)");
  // Even private unnamed levels vanish here, because no named member follows them.
  EXPECT_EQ(converted("a.^.^", {plain, hidden, hidden}, "A"), "container A");
}

TEST(DisambiguatePath, UnnamedLevelsShowOnlyBeforeAPrivateMember) {
  EXPECT_EQ(converted("^.^.x", {plain, plain, hidden}, "X"), "value private.private.X");
  EXPECT_EQ(converted("^.^.x", {plain, plain, hidden}, "X", false), "value X");
  EXPECT_EQ(converted("^.a.x", {plain, plain, hidden}, "A.X"), "value A.X");
  // Each ^ stands before a private named member, so both are shown; in the case above, the member
  // after ^ is public and the level is dropped.
  EXPECT_EQ(converted("^.a.^.x", {plain, hidden, plain, hidden}, "A.X"), "value private.A.private.X");
}

TEST(DisambiguatePath, RefusesArgumentsThatDoNotCoverThePath) {
  std::string const missing = "std::invalid_argument: disambiguate_path: missing ";
  EXPECT_EQ(converted("a.x", {plain}, "A.X"), missing + "derivation element");
  EXPECT_EQ(converted("a.x", {plain, plain}, "A"), missing + "name");
  // The name and the derivation are present, but plain has no array size to go with the index.
  EXPECT_EQ(converted("a[0]", {plain}, "A"), missing + "array size");
}

TEST(DisambiguatePath, RemembersTheFirstSuccessForAPath) {
  DisambiguatePath const convert;
  // A failure must not be kept: the same path converts on the next call, once a name is supplied.
  EXPECT_THROW(convert(path_of("x"), {plain}, Names(), false), std::invalid_argument);
  EXPECT_EQ(shown(convert(path_of("x"), {plain}, Names("first"), false)), "value first");
  // The path alone finds the earlier result, so the new name is ignored.
  EXPECT_EQ(shown(convert(path_of("x"), {plain}, Names("second"), false)), "value first");
  EXPECT_EQ(shown(convert(path_of("y"), {plain}, Names("second"), false)), "value second");
}

TEST(DisambiguatePath, EncodesIndicesInNamesWhileLoggingIsOff) {
  // The switch outlives this test, so it has to be turned on again at the end. EXPECT checks do
  // not return early, so a failed one still reaches that line.
  logging2::core::set_derived_data_logging(false);
  EXPECT_EQ(converted("a[1].x", {of_three, plain}, "A.X"), "value A_2.X");
  EXPECT_EQ(converted("a.b[2]", {plain, of_three}, "A.B"), "container A.B_3");
  EXPECT_EQ(converted("", {}, ""), "container ");
  logging2::core::set_derived_data_logging(true);
}

TEST(DisambiguatedPath, APrefixKeepsTheAlternative) {
  lang::core::ValuePath const value("a.b.x");
  // head() drops the last member and yields a container path: top.x gives top, and a.b.x gives
  // a.b.
  auto const prefix = lang::core::ValuePath("top.x").head();
  EXPECT_EQ(shown(prefix + DisambiguatedPath(value)), "value top.a.b.x");
  EXPECT_EQ(shown(prefix + DisambiguatedPath(value.head())), "container top.a.b");
}

}  // namespace
}  // namespace test
