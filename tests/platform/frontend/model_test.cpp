/*
 * Checks the tree of models, components, nodes and arrays: building it, finding items in it,
 * visiting it and rewriting it. In a path, ^ steps into a base class and [i] selects an array
 * member counted from 0, while references and object names count from 1. A local lookup turns a
 * written reference into such paths, a unique lookup follows one path to its item, and the visit
 * and the transform hand their callbacks a cursor with the current path. Most cases run on the
 * same sample plant.
 */
#include <gtest/gtest.h>

#include "platform/frontend/full_path.hpp"
#include "platform/frontend/instance_path.hpp"
#include "platform/frontend/model_transform.hpp"
#include "platform/frontend/model_visit.hpp"
#include "sample_model.hpp"
#include "support/raised.hpp"

namespace test {
namespace {

using brf::HcId;
using Entry = SymbolTableItem<ModelItem>;
using Lines = std::vector<std::string>;

// Gives the paths of all matches, separated by spaces, or an empty string if there is none.
template <class Model>
std::string found(std::string_view name, Model const& model) {
  return brf::join(local_lookup(reference(name), model, LookupAccess::Inside), " ",
                   [](LRScalar const& item) { return text(item.lookupPath().path()); });
}

/// The path, the object name and the lines of the ranges.
template <class Cursor>
std::string place(Cursor const& cursor) {
  std::string result = text(cursor.path()) + " in " + qx::i18n::to_string(cursor.objectName());
  // One line number for each range, with the innermost place first.
  for (auto const& range : cursor.ranges()) result += " @" + std::to_string(range.begin().lineColumn().line);
  return result;
}

TEST(Model, RefusesWhatCannotBe) {
  EXPECT_EQ(raised([] {
              SymbolTable<ModelItem>{entry("a", parameter(), 1), entry("a", Node(), 2)};
            }),
            "DuplicateItem(a) @2:1");
  EXPECT_EQ(raised([] { ComponentArray({2, 2}, {pipe()}); }), "MemberCountMismatch(2x2, 1)");
  std::string const two_of_three =
      "MemberCountMismatch \"The number of members, 2, does not fit an array of size 1x3.\"";
  EXPECT_EQ(said([] { ComponentArray({1, 3}, {pipe(), pipe()}); }), two_of_three);
}

TEST(Model, OnlyAWhenClauseIsNoEquationItem) {
  Expr const x = str_to_astexpr("x");
  EXPECT_TRUE(to_eqn_item(EqnItem(x)).value().get<Expr>().isSameNode(x));
  EXPECT_FALSE(to_eqn_item(WhenClause(WhenBranch(x, {}))));
}

// A reference finds values only, so a component, a port or a member of a plain value gives
// nothing. An item of the model itself comes before one of its base class: n resolves to n and not
// to ^.n. An array without a subscript stands for all its members, hence the two paths for
// pipes.d.
TEST(LocalLookup, ResolvesThroughBaseClassesSubcomponentsAndNodes) {
  std::pair<char const*, char const*> const cases[] = {
      {"n", "n"},
      {"n(2)", "n"},
      {"heater.coil.area", "^.heater.coil.area"},
      {"heater(1).coil.d", "^.heater.coil.^.d"},
      {"heater.port.p", "^.heater.port.p"},
      {"pipes(2).area", "pipes[1].area"},
      {"pipes.d", "pipes[0].^.d pipes[1].^.d"},
      {"mode", ""},
      {"heater", ""},
      {"heater.port", ""},
      {"heater.n", ""},
      {"n.d", ""},
      {"d", ""},
  };
  for (auto const& [name, paths] : cases) EXPECT_EQ(found(name, plant()), paths) << name;
  EXPECT_EQ(found("rho", fluid()), "rho");
}

// In a 2x3 array the member at (row, column) is (row - 1) + 2 * (column - 1), so (1, 3) is 0 + 4 =
// 4. Extra subscripts of 1 are harmless, and a single one counts through all members.
TEST(LocalLookup, SubscriptsSelectInColumnMajorOrder) {
  ComponentModel const grid(
      HcId("grid"), {entry("g", NodeArray({2, 3}, {6, fluid()})), entry("none", NodeArray({0, 3}, {})),
                     entry("one", TypedNode(fluid()))});
  std::pair<char const*, char const*> const cases[] = {
      {"g(2, 1).p", "g[1].p"}, {"g(1, 3).p", "g[4].p"}, {"g(2, 3, 1, 1, 1, 1, 1).p", "g[5].p"},
      {"g(6).p", "g[5].p"},    {"none.p", ""},
  };
  for (auto const& [name, paths] : cases) EXPECT_EQ(found(name, grid), paths) << name;

  // Each subscript is held against its own dimension. The formula alone would turn (3, 1) into 2,
  // which is another existing member.
  EXPECT_EQ(raised([&] { found("g(3, 1).p", grid); }), "NoSuchMember(g, 2x3, 3, 1) @1:1");
  for (auto const* name : {"g(0).p", "g(7).p", "g(1.5).p", "g(NaN).p", "g(1, 4).p", "g(1, 1, 2).p",
                           "one(2).p", "none(1, 1).p"}) {
    EXPECT_EQ(raised_key([&] { found(name, grid); }), "NoSuchMember") << name;
  }
}

// Unlike a local lookup, this one follows the path literally: heater without ^ is not found, and
// pipes needs its index. The owner is the nearest component, so base classes and the port leave no
// trace in the object name.
TEST(UniqueLookup, FindsTheItemAndItsOwner) {
  struct Case {
    char const* path;
    std::uint64_t kind;
    std::u16string object;
  };
  Case const cases[] = {
      {"n", 2, u"plant"},
      {"^.n", 0, u"plant"},
      {"^.heater", 7, u"plant"},
      {"^.heater.port.p", 1, u"plant.heater"},
      {"^.heater.coil.^.d", 0, u"plant.heater.coil"},
      {"pipes[1]", 14, u"plant"},
      {"pipes[1].area", 0, u"plant.pipes(2)"},
  };
  auto const model = plant();
  for (auto const& c : cases) {
    UniquePath const path(path_of(c.path));
    EXPECT_EQ(unique_lookup1(path, model).item().id(), c.kind) << c.path;
    EXPECT_EQ(object_lookup1(path, model), c.object) << c.path;
  }
  EXPECT_TRUE(unique_lookup1(UniquePath(path_of("p")), fluid()).item().is<Variable_>());

  // The message uses the notation of a reader of the model: [2] turns into (3), and the name of
  // the model comes first.
  EXPECT_EQ(raised([&] { unique_lookup1(UniquePath(path_of("pipes[2].area")), model); }),
            "NoSuchItem(plant.pipes(3).area)");
  for (auto const* path : {"heater", "^", "^.^.n", "n.n", "n[0]", "pipes.area", "^.heater[0].coil"}) {
    EXPECT_EQ(raised_key([&] { unique_lookup1(UniquePath(path_of(path)), model); }), "NoSuchItem") << path;
  }
}

TEST(InstancePath, ShallowestComesFirstThenFewestBaseClasses) {
  // Names count towards depth, ^ does not, so ^.^ still precedes a. At equal depth fewer base
  // classes win, which puts ^.a behind a[10], and indices compare as numbers, 2 before 10.
  Lines const sorted = {"", "^", "^.^", "a", "b", "a[2]", "a[10]", "^.a", "a.^", "a.a"};
  for (std::size_t i = 0; i < sorted.size(); ++i) {
    for (std::size_t j = 0; j < sorted.size(); ++j) {
      // The difference is 1, 0 or -1 for after, same and before, so all pairs are tried in both
      // directions.
      EXPECT_EQ(shallowest_first_minimize_base_cmp(path_of(sorted[i]), path_of(sorted[j])), (i > j) - (i < j))
          << sorted[i] << " with " << sorted[j];
    }
  }
}

// The expected lines fix the order: a component is announced first, then come its base classes,
// then its own items. Inside the coil the ranges are @22 @11, its own line before that of the
// heater around it.
TEST(ModelVisit, GivesEachPathObjectNameAndRanges) {
  Lines seen;
  VisitFcns const fcns{.item =
                           [&](Entry const& item, LookupVisitCursor const& cursor, boost::any const& state) {
                             seen.push_back(place(cursor));
                             // Descent depends on the item callback: without this call the
                             // contents of the item would not be visited. The component and domain
                             // callbacks only take note.
                             visit_simple_recurse_sti(item, cursor, state);
                           },
                       .baseClass = visit_simple_recurse_bc,
                       .component = [&](auto const&, auto const& cursor,
                                        auto const&) { seen.push_back("component " + place(cursor)); },
                       .domain = [&](auto const&, auto const& cursor,
                                     auto const&) { seen.push_back("node " + place(cursor)); }};
  visit_cm_bc_sti(plant(), fcns, {});
  EXPECT_EQ(seen, (Lines{"component  in plant",
                         "component ^ in plant",
                         "^.n in plant",
                         "^.mode in plant",
                         "^.heater in plant @11",
                         "component ^.heater in plant.heater @11",
                         "^.heater.port in plant.heater @11",
                         "node ^.heater.port in plant.heater @11",
                         "^.heater.port.rho in plant.heater @11",
                         "^.heater.port.p in plant.heater @11",
                         "^.heater.coil in plant.heater @22 @11",
                         "component ^.heater.coil in plant.heater.coil @22 @11",
                         "component ^.heater.coil.^ in plant.heater.coil @22 @11",
                         "^.heater.coil.^.d in plant.heater.coil @22 @11",
                         "^.heater.coil.area in plant.heater.coil @22 @11",
                         "n in plant",
                         "mode in plant",
                         "pipes in plant @3",
                         "component pipes[0] in plant.pipes(1) @3",
                         "component pipes[0].^ in plant.pipes(1) @3",
                         "pipes[0].^.d in plant.pipes(1) @3",
                         "pipes[0].area in plant.pipes(1) @3",
                         "component pipes[1] in plant.pipes(2) @3",
                         "component pipes[1].^ in plant.pipes(2) @3",
                         "pipes[1].^.d in plant.pipes(2) @3",
                         "pipes[1].area in plant.pipes(2) @3"}));
}

// Each component or node extends the state for what lies inside it and leaves that of its siblings
// alone. The path to rho therefore ends in heater/fluid, and the one to area has no duct, which
// was added for the base class only.
TEST(ModelVisit, StateFlowsInwardsAndACallbackMayStayOut) {
  auto const extend = [](auto const& model, auto const&, boost::any const& state) {
    return boost::any(boost::any_cast<std::string>(state) + "/" + model.name().string());
  };
  Lines seen;
  auto const onItem = [&](Entry const& item, LookupVisitCursor const& cursor, boost::any const& state) {
    if (item.item().is<Parameter>())
      seen.push_back(item.name().string() + boost::any_cast<std::string>(state));
    // Not recursing keeps the visit out of the array, so nothing from pipes appears in the result.
    if (!item.item().is<ComponentArray>()) visit_simple_recurse_sti(item, cursor, state);
  };
  // The initial state has to be a std::string, as any_cast asks for exactly this type; a string
  // literal would be held as a pointer and make it throw.
  visit_cm_bc_sti(plant(), {.item = onItem, .componentState = extend, .domainState = extend}, std::string());
  EXPECT_EQ(seen, (Lines{"n/plant/base", "mode/plant/base", "rho/plant/base/heater/fluid",
                         "d/plant/base/heater/pipe/duct", "area/plant/base/heater/pipe"}));
}

// Replaces the references in the initial value by full paths, looked up from the owner of the
// item. The item must have an initial value, as the result of init_value is dereferenced directly.
ModelItem resolved(Entry const& item, LookupXformCursor const& cursor) {
  auto const lookup = [&](ValueRef const& name) { return cursor.localLookup(name, LookupAccess::Inside); };
  return with_init_value(item.item(), to_full_path(lookup, cursor.owner().path(), *init_value(item.item())));
}

// The same definition of area must yield pipes[1].^.d in the second pipe and ^.heater.coil.^.d in
// the coil, so a result may not be shared between instances.
TEST(ModelTransform, ResolvesEachInstanceOnItsOwn) {
  auto const model = transform_values(plant(), resolved);
  std::pair<char const*, char const*> const cases[] = {
      {"n", "pipes[0].^.d pipes[1].^.d"},
      {"^.heater.port.p", "^.heater.port.rho"},
      {"^.heater.coil.area", "^.heater.coil.^.d"},
      {"pipes[1].area", "pipes[1].^.d"},
  };
  for (auto const& [path, named] : cases) {
    Expr value = *init_value(unique_lookup1(UniquePath(path_of(path)), model).item());
    // Where the value is an operation, the reference of interest is its second operand.
    if (value.is<OpExpr>()) value = value.get<OpExpr>().operands()[1];
    EXPECT_EQ(brf::join(value.get<FullPathVariable>().paths(), " ", text), named) << path;
  }
  EXPECT_EQ(range(unique_lookup1(UniquePath(path_of("^.heater")), model)).begin().lineColumn().line, 11u);
}

// Each parameter refers to the one at half its number, p5 to p2, and p0 to itself. A lookup that
// searched the items one by one would need billions of steps for the 100,000 entries.
TEST(Model, ManyParametersCostNoMoreEach) {
  constexpr std::size_t count = 100'000;
  SymbolTable<ModelItem> items;
  for (std::size_t i = 0; i < count; ++i) {
    items.add(entry("p" + std::to_string(i), parameter("p" + std::to_string(i / 2))));
  }
  auto const model = transform_values(derived("big", {HcId("base"), items}, {}), resolved);
  std::size_t inBig = 0;
  auto const onItem = [&](Entry const& item, LookupVisitCursor const& cursor, boost::any const&) {
    auto const& named = init_value(item.item())->get<FullPathVariable>().paths().front();
    // Comparing addresses shows that the lookup returns the item inside the model, not a copy.
    inBig += object_lookup1(named, model) == u"big" && &unique_lookup1(cursor.path(), model) == &item;
  };
  visit_cm_bc_sti(model, {.item = onItem}, {});
  EXPECT_EQ(inBig, count);
}

// Both chains are 200,000 levels deep. Visiting and transforming must stop with an error before
// the call stack runs out, and destroying the chains at the end of the test must not exhaust it
// either. The declaratives are there for this last point alone.
TEST(Model, DeepNestingIsAnErrorAndIsReleased) {
  ComponentModel model = pipe();
  VFDeclaratives declaratives;
  Expr const on = str_to_astexpr("on");
  for (int i = 0; i < 200'000; ++i) {
    model = ComponentModel(HcId("m"), {entry("inner", TypedComponent(model))});
    declaratives = VFDeclaratives({}, {VFConditionalSection(VFSection(on, declaratives))});
  }
  EXPECT_EQ(raised([&] { visit_cm_bc_sti(model, {}, {}); }), "NestingTooDeep");
  EXPECT_EQ(raised([&] { transform_values(model, resolved); }), "NestingTooDeep");
}

}  // namespace
}  // namespace test
