/*
 * Checks the full id of each raised message and the kinds of the values in its holes, leaving the
 * wording aside. Each text of the table is read and translated with one output asked for.
 * hole_kinds catches the message and turns it into one line, which expect_cases compares with the
 * expected one.
 */
#include "value_fixture.hpp"

namespace test {
namespace {

/// The full id of the message raised, less the back end's catalogue, and the kinds of its holes.
std::string hole_kinds(std::function<void()> const& action) {
  // Indexed by the hole's id: 0 gives "number", 1 gives "8" and 2 gives "16". A larger id makes
  // `at` throw std::out_of_range, so an unexpected kind cannot pass unnoticed.
  static constexpr std::array kinds{"number", "8", "16"};
  static constexpr std::string_view catalog = "brennic:korvane:compiler:core:kel:";
  try {
    action();
  } catch (brf::MessageException const& failure) {
    std::string const id = failure.id().string();
    // An id of another catalogue is kept whole, because substr then starts at 0.
    return id.substr(id.starts_with(catalog) ? catalog.size() : 0) + " " +
           brf::join(failure.internal().holes(), " ",
                     [](brf::MessageDatum const& hole) { return kinds.at(hole.id()); });
  }
  // Reached only if the action returns normally. Exceptions of other types pass through to the
  // test framework.
  return "nothing";
}

class ValueMessages : public ValueTranslation {};

TEST_F(ValueMessages, HolesHaveTheirTextWidths) {
  group("lost", {"gone"});
  compiler.functions.declareHost("h");
  compiler.functions.define("peek", {}, "let r = internal.specialEquation.nope() in r end");
  expect_cases({{"nope", "InvalidFunctionOrValue 16"},
                {"lost", "InvalidFunctionOrValue 16"},
                {"internal.specialEquation.nope()", "InvalidFunctionOrValue 8"},
                {"peek()", "UndefinedIdentifierInFunction 16"},
                {"a(x).b", "NonLocalValue 16"},
                {"value(x, '1', 'cubic')", "InvalidConversionType 8"},
                {"if on then len else dur end", "InconsistentIfUnits 8 8"},
                {"if on then row else [1, 2] end", "InconsistentIfSizes 16 16"},
                {"h(len)", "HCFcnRequireOneUnit 8 8"},
                {"h(x)", "HCFcnRequireConstantInput 8 8"},
                {"divide(1)", "WrongNumberOfInputs 8 8 8"},
                {"-both", "IncorrectNumberOfExpressionsInList 8 8"},
                {"let a = a in a end", "CyclicDependencyInLetDeclarations 8"},
                {"let [a, a] = both in a end", "DuplicateIdentifiersInLet 8"}},
               [&](std::string const& text) { return hole_kinds([&] { translator()(read(text), 1); }); });
}

}  // namespace
}  // namespace test
