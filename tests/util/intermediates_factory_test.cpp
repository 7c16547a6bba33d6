/*
 * Checks the generator of intermediate names, which appends a growing number to a prefix. It
 * starts one above the highest number already used with that prefix among the names of the model
 * and its base classes, or at 0 if there is none.
 */
#include "korvane/intermediates_factory.hpp"

#include "support/models.hpp"

namespace test {
namespace {

using Intermediates = Models;

brf::HcId tmp() { return brf::HcId("tmp"); }

TEST_F(Intermediates, NamesStartBeyondThoseOfTheModelAndAllItsBaseClasses) {
  auto const inner = component("inner").variable("tmp50", "0").build();
  auto const root = component("root").variable("tmp8", "0").build();
  auto const base = component("base").extends(root).variable("tmp2", "0").variable("tmp70x", "0").build();
  // The highest number that counts is 8, from the base class of the base class. tmp70x does not
  // end in its number, other90 has another prefix, and tmp50 belongs to a component's own model.
  auto const model = component("m").extends(base).component("tmp3", inner).variable("other90", "0").build();

  IntermediatesFactory next(model, tmp());
  EXPECT_EQ(next().string(), "tmp9");
  // A copy carries its own counter, so it hands out tmp10 again after the original has done so.
  // Names are unique only within one instance.
  IntermediatesFactory copy = next;
  EXPECT_EQ(next().string(), "tmp10");
  EXPECT_EQ(next().string(), "tmp11");
  EXPECT_EQ(copy().string(), "tmp10");

  EXPECT_EQ(IntermediatesFactory(component("m").build(), tmp())().string(), "tmp0");
  EXPECT_EQ(
      IntermediatesFactory(component("m").extends(root).variable("tmp20", "0").build(), tmp())().string(),
      "tmp21");
}

TEST_F(Intermediates, ABaseClassWhoseNamesAreUnknownIsRefused) {
  // The names in an untyped base class cannot be read, so a generated name could clash with one of
  // them; an exception is raised instead.
  ComponentModel const model(brf::HcId("m"), BaseClassItem(UntypedBaseClass()), {});
  EXPECT_EQ(raised([&] { IntermediatesFactory(model, tmp())(); }),
            "brf::BadGet: bad get: expected korvane::compiler::core::TypedBaseClass");
}

}  // namespace
}  // namespace test
