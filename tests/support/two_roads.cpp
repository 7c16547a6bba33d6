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
    return conditionalSectionDisagreement(text, *over_parameters);
  };
  if (auto found = whole(section)) return found;
  if (items->size() < 2) return boost::none;
  // Each item alone too, so that an assertion that fails on both roads, or is left out, hides no other.
  SourceText const source(section);
  for (EqnItem const& item : *items) {
    if (auto found = whole(source.of(range_of(item)))) return found;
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
  Outcome const outcome = modelOutcome(section);
  for (EqnItem const& item : items) {
    auto const* assertion = item.getIf<EqnAssertion>();
    if (!assertion) continue;
    std::string const predicate = qx::i18n::to_string(to_string(assertion->predicate()));
    for (std::string const& none : idle_) {
      std::string const added = "assert(" + predicate + ", action = " + none + ")";
      if (auto found =
              actionZeroDisagreement(added, modelOutcome({}, added), outcome, modelOutcome(section, added)))
        return found;
    }
  }
  auto const verdicts = translatedVerdicts(items);
  return verdicts ? verdictsDisagreement(*verdicts, outcome) : boost::none;
}

boost::optional<std::string> TwoRoads::conditionalSectionDisagreement(std::string const& section,
                                                                      EqnItems const& items) const {
  auto const* conditional = items.size() == 1 ? items.front().getIf<Expr>() : nullptr;
  auto const* branches = conditional ? conditional->getIf<IfExpr>() : nullptr;
  if (!branches) return boost::none;
  SourceText const source(section);
  std::vector<std::pair<std::string, std::string>> texts{
      {source.of(expr_range(branches->condition())), source.of(branches->ifEqnItems())}};
  boost::optional<EqnItems> selected;
  // As a compiler selects: the first branch whose condition holds, and no condition after it.
  auto const select = [&](Expr const& condition, EqnItems const& body) {
    if (selected) return true;
    auto const taken = holds(condition);
    if (taken == true) selected = body;
    return taken.has_value();
  };
  if (!select(branches->condition(), branches->ifEqnItems())) return boost::none;
  for (ElseifBranch const& branch : branches->elseifBranches()) {
    texts.emplace_back(source.of(expr_range(branch.condition())), source.of(branch.eqnItems()));
    if (!select(branch.condition(), branch.eqnItems())) return boost::none;
  }
  auto const model = brf::attempt([&] {
    return ComponentBuilder(withParameters()).sections(texts, source.of(branches->elseEqnItems()));
  });
  if (!model) return boost::none;
  auto const verdicts = translatedVerdicts(selected.value_or(branches->elseEqnItems()));
  auto found = verdicts ? verdictsDisagreement(*verdicts, outcomeOf(*model)) : boost::none;
  return found.map([](std::string const& what) { return "as a conditional section, " + what; });
}

boost::optional<std::vector<TwoRoads::Verdict>> TwoRoads::translatedVerdicts(EqnItems const& items) const {
  auto const translated = brf::attempt([&] { return translate_equations(compiler_.translator(), items); });
  if (!translated) return boost::none;
  // The assertions of a section with equations lie inside its residuals.
  auto const* residuals = translated->getIf<TypedExpressionList>();
  if (residuals && !residuals->exprs().empty()) return boost::none;
  std::vector<Verdict> verdicts;
  for (kel::core::Assert const& assertion : residuals ? Asserts() : translated->get<Asserts>()) {
    Verdict const verdict = verdictOf(assertion);
    if (!names_a_value(assertion.pred())) {
      // The model may still test it: the function that it calls may drop the value that it is given.
      if (verdict == Verdict::Fails) return boost::none;
      continue;
    }
    verdicts.push_back(verdict);
  }
  return verdicts;
}

boost::optional<std::string> TwoRoads::verdictsDisagreement(std::vector<Verdict> const& translated,
                                                            Outcome const& model) {
  bool const fails = std::ranges::find(translated, Verdict::Fails) != translated.end();
  bool const holds =
      std::ranges::all_of(translated, [](Verdict verdict) { return verdict == Verdict::Holds; });
  if (fails && !model.raised) return std::string("translation fails an assertion that the model passes");
  if (holds && model.raised) return "the model fails what translation holds: " + *model.raised;
  return boost::none;
}

boost::optional<std::string> TwoRoads::actionZeroDisagreement(std::string const& added, Outcome const& alone,
                                                              Outcome const& without, Outcome const& with) {
  if (alone != Outcome()) return added + ": " + alone.text();
  if (with != without) {
    return "adding " + added + " changes the model's outcome from " + without.text() + " to " + with.text();
  }
  return boost::none;
}

namespace {

/// An evaluator of translated expressions at the parameters' values, which writes no warnings.
SimpleEvaluate at_values(std::map<std::string, Constant> const& values) {
  SimpleEvaluate evaluator;
  evaluator.symbolFcn(
      [&values](lang::core::ValuePath const& path) -> boost::optional<Constant> {
        auto const value = values.find(path.string());
        return value == values.end() ? boost::none : boost::make_optional(value->second);
      },
      values.size());
  evaluator.warningFcn([](auto const&, auto const&) {});
  return evaluator;
}

}  // namespace

TwoRoads::Verdict TwoRoads::verdictOf(kel::core::Assert const& assertion) const {
  // As the simulation checks it: a guard that holds leaves the rest of the predicate uncomputed.
  try {
    at_values(values_).evaluate(
        kel::core::Assertion(Constant(true), kel::core::Vector<kel::core::Assert>({assertion})));
    return Verdict::Holds;
  } catch (brf::Exception const& failure) {
    return brf::is_or_caused_by<kel::core::FailedAssertion>(failure) ? Verdict::Fails : Verdict::Undecided;
  }
}

boost::optional<bool> TwoRoads::holds(Expr const& condition) const {
  // As an operand of "||", a condition must be a scalar without dimension, and becomes a logical.
  Expr const logical = OpExpr(OpExprType::LogicalOr, condition, condition, expr_range(condition));
  return brf::attempt([&] {
    auto const typed = to_typed_expression(compiler_.translator()(logical, 1ul), expr_location(condition));
    data2::core::Value const value(at_values(values_).evaluate(typed.expr()), typed.type().unit());
    return value == data2::core::Value(true);
  });
}

ComponentBuilder TwoRoads::withParameters() const {
  ComponentBuilder model(compiler_, "m");
  for (auto const& [name, value] : parameters_) model.parameter(name, value);
  return model;
}

TwoRoads::Outcome TwoRoads::modelOutcome(std::string const& section, std::string const& added) const {
  ComponentBuilder model = withParameters();
  if (!section.empty()) model.equations(section);
  if (!added.empty()) model.equations(added);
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
