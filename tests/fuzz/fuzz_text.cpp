// The libFuzzer target: any text is read, translated as a value and as equations, and evaluated.
//
// Besides what the sanitizers see, a finding is printed text that does not read back equal, a value that
// is not of its declared type, an exception that the library does not document, or an assertion on which
// model evaluation and translation give different verdicts.
#include <cstdlib>
#include <iostream>

#include <boost/lexical_cast/bad_lexical_cast.hpp>

#include "client/compiler.hpp"
#include "korvane/simple_evaluate.hpp"
#include "platform/frontend/parse.hpp"
#include "platform/frontend/to_string.hpp"
#include "platform/lang/expressions.hpp"
#include "support/two_roads.hpp"

namespace {

using namespace korvane::client;
using data2::core::Value;
using lang::core::Constant;
using DataType = lang::core::type::Id;

// The numbers are source text that the compiler reads; the size of what they give becomes the size
// of the variable. They count in the variable's unit and are converted to its data type.
struct Declared {
  char const* name;
  char const* unit;
  DataType dataType;
  char const* numbers;
};

// Some numbers lie on an edge: 2147483647 is the largest 32-bit int, -2 and 0 are below the first
// subscript, 1, and e has no elements. The dot in p.q makes it a path of two parts.
constexpr Declared variables[] = {{"x", "1", DataType::Double, "0.5"},
                                  {"d", "km", DataType::Double, "3"},
                                  {"T", "degC", DataType::Double, "20"},
                                  {"w", "deg", DataType::Double, "90"},
                                  {"r", "m", DataType::Double, "[1, 2, 3]"},
                                  {"c", "1", DataType::Double, "[2; 1]"},
                                  {"M", "1", DataType::Double, "[1, 2; 3, 4]"},
                                  {"e", "s", DataType::Double, "[]"},
                                  {"b", "1", DataType::Logical, "true"},
                                  {"B", "1", DataType::Logical, "[true, false]"},
                                  {"i", "1", DataType::Int, "-2"},
                                  {"I", "mm", DataType::Int, "[1; 2147483647]"},
                                  {"u", "1", DataType::UnsignedLong, "2"},
                                  {"U", "1", DataType::UnsignedLong, "[1, 0; 2, 1]"},
                                  {"p.q", "V", DataType::Double, "[5, 6]"}};

template <class... Details>
[[noreturn]] void report(Details const&... details) {
  (std::cerr << ... << details) << '\n';
  // libFuzzer takes the abort for a crash and keeps the input. As report never throws to signal a
  // finding, unless_refused cannot swallow one.
  std::abort();
}

/// Any exception but these ends the program.
template <class Step>
void unless_refused(Step step) {
  // These exceptions are ordinary answers to bad text, so the input counts as handled and the next
  // step still runs.
  try {
    step();
  } catch (brf::MessageException const&) {
  } catch (brf::PreFormattedMessageException const&) {
  } catch (FieldValueArray::DuplicateField const&) {
  } catch (lang::core::InvalidExpressions1 const&) {
  } catch (boost::bad_lexical_cast const&) {
  }
}

/// The failures that are left to evaluation. Any other is one that the types should have ruled out.
bool depends_on_numbers(brf::MessageException const& failure) {
  // The leading colon makes the match cover the whole last part of an id, so a key that merely
  // ends in the same letters does not count.
  constexpr std::array keys = {":FractionalSubscript", ":IntegerOverflow",    ":InvalidMatrixExponent",
                               ":NanAsLogical",        ":NoConstantValue",    ":NotAnInteger",
                               ":SingularMatrix",      ":SubscriptOutOfRange"};
  return std::ranges::any_of(keys, [&](char const* key) { return failure.id().string().ends_with(key); });
}

void check_printing(Expr const& expr) {
  // Prints the expression, reads the text back and compares the two. The caller has already read
  // the input, so a refusal here concerns only the printed text and is a finding, not a bad input.
  std::string const printed = qx::i18n::to_string(to_string(expr));
  try {
    if (str_to_astexpr(printed) != expr) report("reads back as something else: ", printed);
  } catch (brf::MessageException const& failure) {
    report("does not read back: ", printed, "\n", failure.what());
  }
}

/// A scope with variables of each data type and of several sizes and units, and two language functions.
class Scope {
 public:
  explicit Scope(bool tagged) {
    // Runs before the taggers and the symbol function are set, which is possible because the
    // numbers are literals that need no lookup.
    for (Declared const& variable : variables) declare(variable);
    compiler_.functions.define("f", {"a"}, "let y = a + a in y; assert(a(1) == a(end)) end");
    compiler_.functions.define("g", {"a", "z"},
                               "let s = [a, z]; t = if a(1) > z(1) then a else z end in s; t end");
    if (tagged) {
      // The functions set here keep a pointer to this object, so a Scope has to stay where it was
      // built.
      compiler_.rangeServices.rangeTaggingFcn = [this](auto const& expression, auto const& ranges) {
        return tagger_.tag({}, expression, ranges);
      };
      compiler_.rangeServices.noteMapperFcn = [this](auto const& id) { return tagger_.note(id); };
    }
    // Comes after the loop, because the count is taken at this call. A path without numbers makes
    // `at` throw std::out_of_range, which unless_refused lets through and which thus ends the
    // program.
    evaluator_.symbolFcn([this](auto const& path) { return numbers_.at(path.string()); }, numbers_.size());
    evaluator_.warningFcn([](auto const&, auto const&) {});
  }

  void checkValue(std::string const& text) const {
    TranslatedExpr const translated = compiler_.translator()(compiler_.read(text), 1);
    // A record is not a list of values, so its fields are checked one by one; any other result is
    // turned into a list first.
    if (auto const* record = translated.getIf<FieldValueArray>()) {
      for (auto const& field : record->map()) checkType(field.second);
    } else {
      checkTypes(to_typed_expression_list(translated, {}));
    }
  }

  void checkEquations(std::string const& text) const {
    auto const translated = translate_equations(compiler_.translator(), compiler_.readEquations(text));
    translated.visit([&](TypedExpressionList const& residuals) { checkTypes(residuals); },
                     [&](Asserts const& asserts) {
                       // An assertion's predicate carries no type, so it is paired with a logical
                       // one of default size and unit before the check.
                       for (auto const& assertion : asserts)
                         checkType({{DataType::Logical, {}, {}}, assertion.pred()});
                     });
  }

 private:
  void declare(Declared const& variable) {
    // The literal's own type supplies the size: [2; 1] makes c a 2x1 variable.
    auto const literal = to_typed_expression(compiler_.translator()(compiler_.read(variable.numbers), 1), {});
    compiler_.symbols.declare(variable.name, variable.unit, literal.type().size(), variable.dataType);
    numbers_.emplace(variable.name, convert(variable.dataType, evaluator_.evaluate(literal.expr())));
  }

  void checkTypes(TypedExpressionList const& list) const {
    for (TypedExpression const& element : list.exprs()) checkType(element);
  }

  void checkType(TypedExpression const& typed) const {
    try {
      // The unit is copied from the declared type, so the comparison can only find a wrong data
      // type or size.
      Value const value(evaluator_.evaluate(typed.expr()), typed.type().unit());
      if (value.type() != typed.type()) report("declared ", typed.type(), ", but delivered ", value.type());
    } catch (brf::MessageException const& failure) {
      // A failure that depends on the numbers, such as a subscript out of range, is accepted. Any
      // other means that the translator let through something its types should have excluded.
      if (!depends_on_numbers(failure)) report("well typed, but cannot be evaluated: ", failure.what());
    }
  }

  Compiler compiler_;
  RangeTagger tagger_;
  SimpleEvaluate evaluator_;
  std::map<std::string, Constant> numbers_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(char const* data, std::size_t size) {
  // Built at the first input and reused, because setting up the variables is needed only once. The
  // inputs see them as const.
  static Scope plain(false), tagged(true);
  // The parity of the length picks the scope, so both are exercised, and the same input gets the
  // same scope when it is run again.
  Scope const& scope = size % 2 == 0 ? plain : tagged;
  std::string const text(data, size);
  // Each step stands in its own guard, so a text refused as a value is still tried as equations.
  unless_refused([&] { check_printing(str_to_astexpr(text)); });
  unless_refused([&] { scope.checkValue(text); });
  unless_refused([&] { scope.checkEquations(text); });
  static test::TwoRoads const roads;
  unless_refused([&] {
    if (auto const disagreement = roads.disagreement(text)) report(*disagreement, " on: ", text);
  });
  return 0;
}
