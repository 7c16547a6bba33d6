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

/// The text of each item, from the begin of its range to the end, which lies just after it.
std::vector<std::string> texts_of(std::string const& section, EqnItems const& items) {
  std::vector<std::size_t> line_starts{0};
  for (std::size_t i = 0; i < section.size(); ++i) {
    if (section[i] == '\n') line_starts.push_back(i + 1);
  }
  // A column counts characters, and a character of UTF-8 is a first byte and the bytes of the form 10xxxxxx.
  auto const offset = [&](brf::Location const& at) {
    auto const [line, column] = at.lineColumn();
    if (line < 1 || line > line_starts.size() || column < 1) return section.size();
    std::size_t byte = line_starts[line - 1];
    for (std::uint32_t character = 1; character < column && byte < section.size(); ++character) {
      do ++byte;
      while (byte < section.size() && (section[byte] & 0xC0) == 0x80);
    }
    return byte;
  };
  std::vector<std::string> texts;
  for (EqnItem const& item : items) {
    brf::Range const range = item.visit([](Expr const& expr) { return expr_range(expr); },
                                        [](EqnAssertion const& assertion) { return assertion.range(); });
    std::size_t const begin = offset(range.begin()), end = offset(range.end());
    if (begin < end) texts.push_back(section.substr(begin, end - begin));
  }
  return texts;
}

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

TwoRoads::TwoRoads()
    : parameters_{{"p", "2"},         {"q", "-1"},           {"zero", "0"},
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
  auto const items = itemsOverParameters(section);
  if (!items) return boost::none;
  if (auto found = sectionDisagreement(section, *items)) return found;
  if (items->size() < 2) return boost::none;
  // Each item alone too, so that an assertion that fails on both roads hides no other.
  for (std::string const& text : texts_of(section, *items)) {
    if (auto const alone = itemsOverParameters(text)) {
      if (auto found = sectionDisagreement(text, *alone)) return found;
    }
  }
  return boost::none;
}

boost::optional<EqnItems> TwoRoads::itemsOverParameters(std::string const& section) const {
  if (section.find("degC") != std::string::npos || section.find("degF") != std::string::npos)
    return boost::none;
  auto const items = brf::attempt([&] { return compiler_.readEquations(section); });
  if (!items) return boost::none;
  for (brf::HcId const& name : names_in(*items)) {
    if (!values_.count(std::string(name.view()))) return boost::none;
  }
  return items;
}

boost::optional<std::string> TwoRoads::sectionDisagreement(std::string const& section,
                                                           EqnItems const& items) const {
  Outcome const outcome = modelOutcome(section);
  for (EqnItem const& item : items) {
    auto const* assertion = item.getIf<EqnAssertion>();
    if (!assertion) continue;
    std::string const predicate = qx::i18n::to_string(to_string(assertion->predicate()));
    for (char const* none : {"0", "zero"}) {
      std::string const added = "assert(" + predicate + ", action = " + none + ")";
      if (Outcome const alone = modelOutcome({}, added); alone != Outcome())
        return added + ": " + alone.text();
      if (Outcome const changed = modelOutcome(section, added); changed != outcome) {
        return "adding " + added + " changes the model's outcome from " + outcome.text() + " to " +
               changed.text();
      }
    }
  }

  auto const translated = brf::attempt([&] { return translate_equations(compiler_.translator(), items); });
  if (!translated) return boost::none;
  // The assertions of a section with equations lie inside its residuals.
  auto const* residuals = translated->getIf<TypedExpressionList>();
  if (residuals && !residuals->exprs().empty()) return boost::none;
  bool fails = false, holds = true;
  for (kel::core::Assert const& assertion : residuals ? Asserts() : translated->get<Asserts>()) {
    Verdict const verdict = verdictOf(assertion);
    if (!names_a_value(assertion.pred())) {
      // The model may still test it: the function that it calls may drop the value that it is given.
      if (verdict == Verdict::Fails) return boost::none;
      continue;
    }
    fails = fails || verdict == Verdict::Fails;
    holds = holds && verdict == Verdict::Holds;
  }
  if (fails && !outcome.raised) return std::string("translation fails an assertion that the model passes");
  if (holds && outcome.raised) return "the model fails what translation holds: " + *outcome.raised;
  return boost::none;
}

TwoRoads::Verdict TwoRoads::verdictOf(kel::core::Assert const& assertion) const {
  SimpleEvaluate evaluator;
  evaluator.symbolFcn(
      [this](lang::core::ValuePath const& path) -> boost::optional<Constant> {
        auto const value = values_.find(path.string());
        return value == values_.end() ? boost::none : boost::make_optional(value->second);
      },
      values_.size());
  evaluator.warningFcn([](auto const&, auto const&) {});
  // As the simulation checks it: a guard that holds leaves the rest of the predicate uncomputed.
  try {
    evaluator.evaluate(
        kel::core::Assertion(Constant(true), kel::core::Vector<kel::core::Assert>({assertion})));
    return Verdict::Holds;
  } catch (brf::Exception const& failure) {
    return brf::is_or_caused_by<kel::core::FailedAssertion>(failure) ? Verdict::Fails : Verdict::Undecided;
  }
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
