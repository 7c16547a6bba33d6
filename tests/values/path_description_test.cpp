/*
 * Checks two lookups that lead from a path or reference back to what the model's author wrote: the
 * source ranges of the items along a path, and the description text of the item a reference names.
 * Both build small nested models by hand. The first identifies items by the line number given to
 * them, the second by their markup.
 */
#include "korvane/path_description.hpp"

#include "platform/frontend/sample_model.hpp"
#include "support/samples.hpp"

namespace test {
namespace {

using brf::HcId;

template <class Item = ModelItem>
SymbolTableItem<Item> described(char const* name, std::u16string markup) {
  return {HcId(name), parameter(), {}, ItemAnnotations(Markup(std::move(markup)))};
}

TEST(PathToStack, ListsNamedItemsInnermostFirstUpToOneWithoutARange) {
  // Each level has its own line number, 3 for x, 2 for b and 1 for a, so the output shows which
  // items were listed. The items called made are built without a range.
  ComponentModel const inner(HcId("inner"), {entry("x", parameter(), 3), {HcId("made"), parameter()}});
  ComponentModel const middle(HcId("middle"),
                              {entry("b", TypedComponent(inner), 2), {HcId("made"), TypedComponent(inner)}});
  auto const top = derived("top", ComponentModel(HcId("base"), {entry("a", TypedComponent(middle), 1)}), {});

  for (auto const& row : Cases{{"", ""},
                               {"^.^", ""},
                               {"^.a.b.x", "3 2 1"},
                               {"^.a.made.x", "3"},
                               {"^.a.b.made", ""},
                               {"^.a.nothing", "NoSuchItem(top.a.nothing)"}}) {
    auto const line = [](brf::Range const& range) { return std::to_string(range.begin().lineColumn().line); };
    EXPECT_EQ(outcome([&] { return brf::join(path_to_stack(path_of(row.first), top), " ", line); }),
              row.second);
  }
}

TEST(IdDescription, IsTheFirstMarkupLineOfTheFirstItemFound) {
  Domain const fluid(HcId("fluid"), {described<DomainItem>("rho", u"Density")});
  auto const pipe = [](std::u16string markup) {
    return ComponentModel(HcId("pipe"), {described("d", std::move(markup))});
  };
  // The samples cover a description with a second line, one of white space only, and an item
  // without markup.
  ComponentModel const model(HcId("plant"), {described("n", u"Count\nOf pipes"), described("blank", u" \n"),
                                             entry("bare", parameter()), entry("port", TypedNode(fluid)),
                                             entry("pipes", ComponentArray({pipe(u"One"), pipe(u"Two")}))});
  VisitCursor const root(model);
  // The cursor stands on an item inside the model rather than on the model itself, yet must
  // resolve every name below to the same text. Dereferencing the result of find relies on bare
  // being in the table.
  LookupCursor const cursor(root, *model.symbolTable().find(HcId("bare")));
  auto const description = [](auto const& where, std::string const& name) {
    // The word none stands for an empty optional, so a blank first line, missing markup and an
    // unknown name all look alike here.
    return qx::i18n::to_string(resolve_id_description(where, reference(name)).value_or(u"none"));
  };

  // A reference to an array without an index takes the first component, so pipes.d gives One; an
  // explicit index counts from one, so pipes(2).d gives Two.
  for (auto const& [name, expected] : Cases{{"n", "Count"},
                                            {"blank", "none"},
                                            {"bare", "none"},
                                            {"unknown", "none"},
                                            {"port.rho", "Density"},
                                            {"pipes.d", "One"},
                                            {"pipes(2).d", "Two"}}) {
    EXPECT_EQ(description(model, name), expected) << name;
    EXPECT_EQ(description(cursor, name), expected) << name;
  }
  EXPECT_EQ(description(fluid, "rho"), "Density");
  EXPECT_EQ(description(fluid, "n"), "none");
}

}  // namespace
}  // namespace test
