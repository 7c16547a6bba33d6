#include "support/two_roads.hpp"

#include <iostream>
#include <sstream>

#include <boost/unordered_set.hpp>

#include "client/component_builder.hpp"
#include "korvane/item_evaluator.hpp"
#include "korvane/simple_evaluate.hpp"
#include "platform/brf/attempt.hpp"
#include "platform/brf/stack_headroom.hpp"
#include "platform/brf/text.hpp"
#include "platform/data2/coerce.hpp"
#include "platform/frontend/to_string.hpp"
#include "platform/frontend/used_ids.hpp"

namespace test {
namespace {

using lang::core::Constant;

/// Whether a value path stands anywhere in the expression.
bool names_a_value(kel::core::Expression const& expression, boost::unordered_set<void const*>& seen) {
  brf::check_stack_headroom();
  if (!seen.insert(expression.identity()).second) return false;
  if (expression.is<lang::core::ValuePath>()) return true;
  auto const operands = kel::core::operands(expression);
  return std::any_of(operands.begin(), operands.end(),
                     [&](kel::core::Expression const& operand) { return names_a_value(operand, seen); });
}

bool names_a_value(kel::core::Expression const& expression) {
  boost::unordered_set<void const*> seen;
  return names_a_value(expression, seen);
}

/// Whether the expression reads `time` or a derivative, which are values of the simulation alone.
bool reads_the_simulation(Expr const& expr) {
  brf::check_stack_headroom();
  auto const* operation = expr.getIf<OpExpr>();
  if (expr.is<Time>() || (operation && operation->opType() == OpExprType::Derivative)) return true;
  bool found = false;
  for_each_child(expr, [&](Expr const& child) { found = found || reads_the_simulation(child); });
  return found;
}

brf::Range range_of(EqnItem const& item) {
  return item.visit([](Expr const& expr) { return expr_range(expr); },
                    [](EqnAssertion const& assertion) { return assertion.range(); });
}

/// The text of a section, cut at the locations of what was read from it.
class SourceText {
 public:
  explicit SourceText(std::string const& text) : text_(text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
      if (text[i] == '\n') lineStarts_.push_back(i + 1);
    }
  }

  /// The text from the begin of the range to the end, which lies just after it; empty where it is none.
  std::string of(brf::Range const& range) const {
    std::size_t const begin = offset(range.begin()), end = offset(range.end());
    return begin < end ? text_.substr(begin, end - begin) : std::string();
  }

  /// The items, as a section of their own.
  std::string of(EqnItems const& items) const {
    std::string texts;
    for (EqnItem const& item : items) texts += (texts.empty() ? "" : "; ") + of(range_of(item));
    return texts;
  }

  /// The text with each range, of ranges that do not overlap, replaced by its text.
  std::string replaced(std::vector<std::pair<brf::Range, std::string>> replacements) const {
    std::ranges::sort(replacements, {},
                      [&](auto const& replacement) { return offset(replacement.first.begin()); });
    std::string text;
    std::size_t done = 0;
    for (auto const& [range, by] : replacements) {
      text += text_.substr(done, offset(range.begin()) - done) + by;
      done = offset(range.end());
    }
    return text + text_.substr(done);
  }

 private:
  // A column counts characters, and a character of UTF-8 is a first byte and the bytes of the form 10xxxxxx.
  std::size_t offset(brf::Location const& at) const {
    auto const [line, column] = at.lineColumn();
    if (line < 1 || line > lineStarts_.size() || column < 1) return text_.size();
    std::size_t byte = lineStarts_[line - 1];
    for (std::uint32_t character = 1; character < column && byte < text_.size(); ++character) {
      do ++byte;
      while (byte < text_.size() && (text_[byte] & 0xC0) == 0x80);
    }
    return byte;
  }

  std::string const& text_;
  std::vector<std::size_t> lineStarts_{0};
};

/// The free names of a section.
UsedIds names_in(EqnItems const& items) { return UsedIds(LetExpr({}, items, {})); }

/// The assertions of the items at any depth, in the branches of if-equations and in lets too.
void gather_assertions(EqnItems const& items, std::vector<EqnAssertion>& found) {
  brf::check_stack_headroom();
  for (EqnItem const& item : items) {
    item.visit([&](EqnAssertion const& assertion) { found.push_back(assertion); },
               [&](Expr const& equation) {
                 if (auto const* conditional = equation.getIf<IfExpr>()) {
                   gather_assertions(conditional->ifEqnItems(), found);
                   for (ElseifBranch const& branch : conditional->elseifBranches())
                     gather_assertions(branch.eqnItems(), found);
                   gather_assertions(conditional->elseEqnItems(), found);
                 }
                 if (auto const* let = equation.getIf<LetExpr>()) gather_assertions(let->eqnItems(), found);
               });
  }
}

std::vector<EqnAssertion> assertions_in(EqnItems const& items) {
  std::vector<EqnAssertion> found;
  gather_assertions(items, found);
  return found;
}

/// The branches of an if-equation in order, each with its condition; the else branch, last, has none.
std::vector<std::pair<Expr const*, EqnItems>> branches_of(IfExpr const& conditional) {
  std::vector<std::pair<Expr const*, EqnItems>> branches{
      {&conditional.condition(), conditional.ifEqnItems()}};
  for (ElseifBranch const& branch : conditional.elseifBranches()) {
    branches.emplace_back(&branch.condition(), branch.eqnItems());
  }
  branches.emplace_back(nullptr, conditional.elseEqnItems());
  return branches;
}

/// The if-equation that the items are, if they are one.
IfExpr const* single_if_equation(EqnItems const& items) {
  auto const* equation = items.size() == 1 ? items.front().getIf<Expr>() : nullptr;
  return equation ? equation->getIf<IfExpr>() : nullptr;
}

/// What stands in the place of an assertion that is not under test. It names a value, so that model
/// evaluation tests it, and computes the conditions around it, as it does those around the assertion.
constexpr char const* holding = "assert(two == two)";

/// The id under which a translated assertion of action 1 warns of its own failure, so that it can be told
/// from the warnings of what it calls.
brf::MessageId const own_warning("test:twoRoads:OwnWarning");

/// The lines, sorted, as the roads may warn in different orders.
std::string sorted_lines(std::string const& text) {
  std::vector<std::string_view> lines = brf::split(text, '\n');
  std::ranges::sort(lines);
  return brf::join(lines, "\n");
}

/// Keeps what is written to standard error while it lives, as the warnings of model evaluation are.
class ErrorStream {
 public:
  ErrorStream() : written_(std::cerr.rdbuf(kept_.rdbuf())) {}
  ErrorStream(ErrorStream const&) = delete;
  ~ErrorStream() { std::cerr.rdbuf(written_); }

  std::string text() const { return kept_.str(); }

 private:
  std::ostringstream kept_;
  std::streambuf* written_;
};

}  // namespace

TwoRoads::TwoRoads(Differences differences, std::vector<std::string> idle)
    : differences_(differences),
      idle_(std::move(idle)),
      parameters_{{"p", "2"},         {"q", "-1"},           {"zero", "0"},
                  {"two", "2"},       {"v", "[5, 6, 7]"},    {"w", "[1, 2, 3, 4, 9]"},
                  {"d", "{3, 'km'}"}, {"T", "{20, 'degC'}"}, {"on", "true"}} {
  Functions& functions = compiler_.functions;
  functions.define("checked", {"a"}, "let y = a in y; assert(a > 0, 'not positive') end");
  functions.define("chn", {"a"}, "let r = a in r; assert(a < 1, 'chn') end");
  functions.define("act", {"a"}, "let r = a in r; assert(a < 0, 'act', action = chn(a) - 1) end");
  functions.define("wary", {"a"}, "let r = a * 2 in r; assert(a < 5, 'too large', action = 1) end");
  functions.define("area", {"d"}, "let a = d * d in a end");
  functions.define("divide", {"a", "b"}, "let q = floor(a / b); r = mod(a, b) in q; r end");
  functions.define("last", {}, "let k = end; j = 1 in k; j end");
  // A host function that gives back its last argument.
  functions.declareHost("stats.of");
  compiler_.host.evaluationFcn = [](auto const&, lang::core::Constants const& arguments) {
    return Constant(lang::core::Tuple({arguments.back()}));
  };

  // Translation sees each parameter as a value of the simulation, in the unit that model evaluation gives it.
  auto const results = ItemEvaluator(compiler_.core(), compiler_.assertServices)(
      elaborate(withParameters().build()), [](UniquePath const&) { return true; });
  for (auto const& [name, text] : parameters_) {
    UniquePath const path({UniquePathElement(MemberPathElement{brf::HcId(name)})});
    data2::core::Value const value = ItemEvaluator::extractValue(results.at(path));
    compiler_.symbols.define(name, TypedExpression(value.type(), lang::core::ValuePath(brf::HcId(name))));
    constants_.define(name, value);
    values_.emplace(name, to_constant(value));
  }
}

boost::optional<std::string> TwoRoads::disagreement(std::string const& section) const {
  auto const items = brf::attempt([&] { return compiler_.readEquations(section); });
  if (!items) return boost::none;
  auto const whole = [&](std::string const& text) -> boost::optional<std::string> {
    auto const over_parameters = itemsOverParameters(text);
    if (!over_parameters) return boost::none;
    if (auto found = sectionDisagreement(text, *over_parameters)) return found;
    if (auto found = conditionalSectionDisagreement(text, *over_parameters)) return found;
    return actionZeroDisagreement(text, *over_parameters);
  };
  if (auto found = whole(section)) return found;
  // Each item alone too, and each assertion alone where it stands, so that an assertion that fails on both
  // roads, or is left out, hides no other.
  SourceText const source(section);
  if (items->size() > 1) {
    for (EqnItem const& item : *items) {
      if (auto found = whole(source.of(range_of(item)))) return found;
    }
  }
  auto const assertions = assertions_in(*items);
  if (assertions.size() < 2) return boost::none;
  for (EqnAssertion const& kept : assertions) {
    std::vector<std::pair<brf::Range, std::string>> others;
    for (EqnAssertion const& other : assertions) {
      if (!(other.range() == kept.range())) others.emplace_back(other.range(), holding);
    }
    if (auto found = whole(source.replaced(others))) return found;
  }
  return boost::none;
}

boost::optional<EqnItems> TwoRoads::itemsOverParameters(std::string const& section) const {
  auto const items = brf::attempt([&] { return compiler_.readEquations(section); });
  if (!items) return boost::none;
  for (brf::HcId const& name : names_in(*items)) {
    if (!values_.count(std::string(name.view()))) return boost::none;
  }
  bool simulated = false;
  for_each_child(*items, [&](Expr const& expr) { simulated = simulated || reads_the_simulation(expr); });
  if (simulated && differences_ == Differences::LeftOut) return boost::none;
  return items;
}

boost::optional<std::string> TwoRoads::sectionDisagreement(std::string const& section,
                                                           EqnItems const& items) const {
  if (auto const simulation = simulated(items))
    return simulationDisagreement(*simulation, modelOutcome(section));
  // Translation may have refused a condition of the section's if-equation.
  auto const* written = single_if_equation(items);
  if (!written) return boost::none;
  auto const branches = branches_of(*written);
  std::string warned;
  auto const [stop, truth] = select(branches, branches.size(), warned);
  if (truth != Condition::Refused) return boost::none;
  return passedOver(section, std::span(branches).subspan(stop), false);
}

boost::optional<std::string> TwoRoads::actionZeroDisagreement(std::string const& section,
                                                              EqnItems const& items) const {
  SourceText const source(section);
  auto const assertions = assertions_in(items);
  Outcome const without = modelOutcome(section);
  for (EqnAssertion const& assertion : assertions) {
    std::string const predicate = qx::i18n::to_string(to_string(assertion.predicate()));
    // Alone: each other assertion, and this one, replaced by one that holds.
    std::vector<std::pair<brf::Range, std::string>> alone;
    for (EqnAssertion const& other : assertions) alone.emplace_back(other.range(), holding);
    std::string const as_written = source.of(assertion.range());
    for (std::string const& none : idle_) {
      std::string const added = "assert(" + predicate + ", action = " + none + ")";
      auto beside = [&](std::vector<std::pair<brf::Range, std::string>> replacements, std::string const& by) {
        std::ranges::replace_if(
            replacements, [&](auto const& replacement) { return replacement.first == assertion.range(); },
            std::pair(assertion.range(), by + "; " + added));
        return modelOutcome(source.replaced(replacements));
      };
      if (auto found =
              actionZeroDisagreement(added, modelOutcome(source.replaced(alone)), beside(alone, holding)))
        return found;
      if (auto found =
              actionZeroDisagreement(added, without, beside({{assertion.range(), as_written}}, as_written)))
        return found;
    }
  }
  return boost::none;
}

boost::optional<std::string> TwoRoads::conditionalSectionDisagreement(std::string const& section,
                                                                      EqnItems const& items) const {
  auto const* written = single_if_equation(items);
  auto const model = written ? asSection(section) : boost::none;
  if (!model) return boost::none;
  auto const branches = branches_of(*written);
  // Model evaluation tests the assertions that name a value, or whose conditions do, and computes the
  // conditions up to the last branch that holds one.
  std::vector<bool> tested;
  std::size_t needed = 0;
  for (auto const& [condition, body] : branches) {
    tested.push_back((!tested.empty() && tested.back()) ||
                     (condition && namesAParameter(UsedIds(*condition))));
    bool const holds_one = std::ranges::any_of(assertions_in(body), [&](EqnAssertion const& assertion) {
      return tested.back() || namesAParameter(names_in({EqnItem(assertion)}));
    });
    if (holds_one) needed = tested.size();
  }
  if (differences_ == Differences::Checked) needed = branches.size();
  Simulation simulation;
  Selection const selection = select(branches, needed, *simulation.warned);
  if (selection.condition == Condition::Fails) return boost::none;
  auto found = [&]() -> boost::optional<std::string> {
    if (selection.condition == Condition::Refused) {
      return passedOver(section, std::span(branches).subspan(selection.branch), true);
    }
    auto const branch = simulated(branches[selection.branch].second, tested[selection.branch]);
    if (!branch) return boost::none;
    simulation.verdicts = branch->verdicts;
    simulation.warned =
        branch->warned.map([&](std::string const& warned) { return *simulation.warned + warned; });
    return simulationDisagreement(simulation, outcomeOf(*model));
  }();
  return found.map([](std::string const& what) { return "as a conditional section, " + what; });
}

bool TwoRoads::namesAParameter(UsedIds const& names) const {
  return std::ranges::any_of(names,
                             [&](brf::HcId const& name) { return values_.count(std::string(name.view())); });
}

TwoRoads::Selection TwoRoads::select(std::span<Branch const> branches, std::size_t needed,
                                     std::string& warned) const {
  // The first branch whose condition holds, and no condition after it.
  std::size_t k = 0;
  for (; branches[k].first; ++k) {
    std::string computing;
    Condition const truth = computed(*branches[k].first, computing);
    if (k < needed) warned += computing;
    if (truth != Condition::False) return {k, truth};
  }
  return {k, Condition::Holds};
}

boost::optional<std::string> TwoRoads::passedOver(std::string const& section, std::span<Branch const> refused,
                                                  bool asConditionalSection) const {
  // What a condition that is not one logical guards checks nothing.
  std::vector<std::pair<brf::Range, std::string>> guarded;
  for (auto const& [condition, body] : refused) {
    for (EqnAssertion const& assertion : assertions_in(body))
      guarded.emplace_back(assertion.range(), holding);
  }
  auto const outcome = [&](std::string const& text) -> boost::optional<Outcome> {
    if (!asConditionalSection) return modelOutcome(text);
    return asSection(text).map([&](ComponentBuilder const& model) { return outcomeOf(model); });
  };
  auto const with = outcome(section), without = outcome(SourceText(section).replaced(guarded));
  // Not what it warns of: each assertion that is tested computes the conditions around it again, and one
  // that replaces an assertion may be tested where the assertion was not.
  if (!with || !without || with->raised == without->raised) return boost::none;
  return "the model checks what a condition that is not one logical guards: " +
         with->raised.value_or("nothing") + " where " + without->raised.value_or("nothing");
}

boost::optional<ComponentBuilder> TwoRoads::asSection(std::string const& section) const {
  auto const items = brf::attempt([&] { return compiler_.readEquations(section); });
  auto const* written = items ? single_if_equation(*items) : nullptr;
  if (!written) return boost::none;
  SourceText const source(section);
  std::vector<std::pair<std::string, std::string>> texts;
  std::string otherwise;
  for (auto const& [condition, body] : branches_of(*written)) {
    if (condition) {
      texts.emplace_back(source.of(expr_range(*condition)), source.of(body));
    } else {
      otherwise = source.of(body);
    }
  }
  return brf::attempt([&] { return ComponentBuilder(withParameters()).sections(texts, otherwise); });
}

boost::optional<TwoRoads::Simulation> TwoRoads::simulated(EqnItems const& items, bool tested) const {
  auto const translated = brf::attempt([&] { return translate_equations(compiler_.translator(), items); });
  if (!translated) return boost::none;
  // The assertions of a section with equations lie inside its residuals.
  auto const* residuals = translated->getIf<TypedExpressionList>();
  if (residuals && !residuals->exprs().empty()) return boost::none;
  Simulation simulation;
  for (kel::core::Assert const& assertion : residuals ? Asserts() : translated->get<Asserts>()) {
    std::string warned;
    Verdict const verdict = verdictOf(assertion, warned);
    if (!tested && !names_a_value(assertion.pred())) {
      // The model may still test it: the function that it calls may drop the value that it is given.
      if (verdict == Verdict::Fails) return boost::none;
      if (!warned.empty()) simulation.warned = boost::none;
      continue;
    }
    simulation.verdicts.push_back(verdict);
    if (simulation.warned) *simulation.warned += warned;
  }
  bool const fails = std::ranges::find(simulation.verdicts, Verdict::Fails) != simulation.verdicts.end();
  if (fails && differences_ == Differences::LeftOut && refusedAsConstants(items)) return boost::none;
  return simulation;
}

bool TwoRoads::refusedAsConstants(EqnItems const& items) const {
  try {
    ExprTranslator const translator = compiler_.translator(constants_.lookups());
    return !brf::attempt<kel::core::FailedAssertion>([&] { return translate_equations(translator, items); });
  } catch (brf::Exception const&) {  // a failed assertion, which model evaluation raises too
    return false;
  }
}

boost::optional<std::string> TwoRoads::simulationDisagreement(Simulation const& translated,
                                                              Outcome const& model) {
  auto const& verdicts = translated.verdicts;
  bool const fails = std::ranges::find(verdicts, Verdict::Fails) != verdicts.end();
  bool const holds = std::ranges::all_of(verdicts, [](Verdict verdict) { return verdict == Verdict::Holds; });
  if (fails && !model.raised) return std::string("translation fails an assertion that the model passes");
  if (holds && model.raised) return "the model fails what translation holds: " + *model.raised;
  if (holds && translated.warned && sorted_lines(*translated.warned) != sorted_lines(model.warned)) {
    auto const lines = [](std::string const& text) { return text.empty() ? std::string("nothing") : text; };
    return "the model warns of " + lines(model.warned) + " where translation warns of " +
           lines(*translated.warned);
  }
  return boost::none;
}

boost::optional<std::string> TwoRoads::actionZeroDisagreement(std::string const& added,
                                                              Outcome const& without, Outcome const& with) {
  if (with == without) return boost::none;
  return "adding " + added + " changes the model's outcome from " + without.text() + " to " + with.text();
}

namespace {

/// An evaluator of translated expressions at the parameters' values, which writes its warnings to standard
/// error, as model evaluation does.
SimpleEvaluate at_values(std::map<std::string, Constant> const& values) {
  SimpleEvaluate evaluator;
  evaluator.symbolFcn(
      [&values](lang::core::ValuePath const& path) -> boost::optional<Constant> {
        auto const value = values.find(path.string());
        return value == values.end() ? boost::none : boost::make_optional(value->second);
      },
      values.size());
  return evaluator;
}

}  // namespace

TwoRoads::Verdict TwoRoads::verdictOf(kel::core::Assert const& assertion, std::string& warned) const {
  // A failed assertion of action 1 warns in the simulation alone.
  bool const own_apart =
      assertion.type() == lang::core::AssertType::Warning && differences_ == Differences::LeftOut;
  kel::core::Assert const checked = own_apart
                                        ? kel::core::Assert(assertion.pred(), assertion.type(), own_warning,
                                                            assertion.msg(), assertion.flags())
                                        : assertion;
  ErrorStream const written;
  auto const verdict = [&] {
    // As the simulation checks it: a guard that holds leaves the rest of the predicate uncomputed.
    try {
      at_values(values_).evaluate(
          kel::core::Assertion(Constant(true), kel::core::Vector<kel::core::Assert>({checked})));
      return Verdict::Holds;
    } catch (brf::Exception const& failure) {
      return brf::is_or_caused_by<kel::core::FailedAssertion>(failure) ? Verdict::Fails : Verdict::Undecided;
    }
  }();
  std::string const own = "(" + own_warning.string() + ")";
  std::string const lines = written.text();
  for (std::string_view const line : brf::split(lines, '\n')) {
    if (!line.empty() && line.find(own) == std::string_view::npos) warned += std::string(line) + '\n';
  }
  return verdict;
}

TwoRoads::Condition TwoRoads::computed(Expr const& condition, std::string& warned) const {
  // As translation types a condition: one scalar without dimension, which becomes a logical.
  ErrorStream const written;
  Condition truth = Condition::Refused;
  try {
    auto const holds = brf::attempt<kel::core::FailedAssertion>([&] {
      auto const typed =
          to_typed_expression(compiler_.translator()(condition, 1ul), expr_location(condition));
      data2::core::Type const& type = typed.type();
      if (!type.size().isScalar() || !data2::kel::is_logical_conversion_supported(type)) {
        throw std::domain_error("not one logical");
      }
      auto const logical = data2::kel::convert_to_logical(typed.expr(), type.dataType(), 1);
      return at_values(values_).evaluate(kel::core::ScalarIndex(logical, Constant(0UL))) == Constant(true);
    });
    if (holds) truth = *holds ? Condition::Holds : Condition::False;
  } catch (brf::Exception const&) {  // caused by a failed assertion
    truth = Condition::Fails;
  }
  warned += written.text();
  return truth;
}

ComponentBuilder TwoRoads::withParameters() const {
  ComponentBuilder model(compiler_, "m");
  for (auto const& [name, value] : parameters_) model.parameter(name, value);
  return model;
}

TwoRoads::Outcome TwoRoads::modelOutcome(std::string const& section) const {
  ComponentBuilder model = withParameters();
  if (!section.empty()) model.equations(section);
  return outcomeOf(model);
}

TwoRoads::Outcome TwoRoads::outcomeOf(ComponentBuilder const& model) const {
  ItemEvaluator const evaluate(compiler_.core(), compiler_.assertServices);
  Outcome outcome;
  ErrorStream const warnings;
  try {
    evaluate(elaborate(model.build()), [](UniquePath const&) { return true; });
  } catch (brf::Exception const& failure) {
    outcome.raised = failure.id().string() + ": " + failure.what();
  }
  outcome.warned = warnings.text();
  return outcome;
}

std::string TwoRoads::Outcome::text() const {
  std::string const failure = raised.value_or("nothing");
  return warned.empty() ? failure : failure + ", after warning: " + warned;
}

}  // namespace test
