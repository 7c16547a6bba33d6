#include "korvane/assert_database.hpp"

#include "assert/assert_entry.hpp"
#include "korvane/assert_message.hpp"
#include "korvane/expr_evaluator.hpp"
#include "korvane/unit_conversion.hpp"
#include "messages/messages.hpp"
#include "platform/brf/attempt.hpp"
#include "platform/frontend/instance_path.hpp"
#include "util/constant_translator.hpp"
#include "util/value_evaluator.hpp"

namespace korvane::compiler::core {
namespace {

/// An assertion's action, computed as translation computes it, before the simulation computes the
/// conditions of the if-equations around the assertion. What it warns of, and a failure of a function that
/// it calls, are held, to be heard only where the assertion's branch is taken.
struct HeldAction {
  /// None where it cannot be computed.
  boost::optional<EqnAssertion::ActionType> kind;
  std::vector<std::pair<brf::MessageId, std::u16string>> warnings = {};
  std::exception_ptr failure = {};

  /// Whether it lets the assertion check nothing and call nothing more.
  bool idle() const { return kind == EqnAssertion::ActionType::None && warnings.empty(); }

  /// As the evaluator of the assertion would have warned.
  void hear() const {
    auto const warn = kel::core::defaultWarningHandleFcn();
    for (auto const& [id, text] : warnings) warn(id, text);
    if (failure) std::rethrow_exception(failure);
  }
};

}  // namespace

class AssertDatabaseData {
 public:
  AssertDatabaseData(ExprTranslatorCore const& core, AssertGlobalServices const& services)
      : translator_(make_constant_translator(
            core, services, [this](UniquePath const& path) { return lookupKnownValue(path); },
            default_resolve_mrvindex)),
        evaluator_(translator_),
        services_(services) {}
  AssertDatabaseData(AssertDatabaseData const&) = delete;

  void add(AssertEntry entry);
  void set(UniquePath const& path, data2::core::Value const& value,
           boost::optional<std::u16string> description);

  /// As translation decides a condition of literals; none for any other, and for one that does not
  /// evaluate to a scalar, which rules its branch out where it is computed.
  boost::optional<bool> decide(Expr const& condition) const;

 private:
  struct Known {
    data2::core::Value value;
    boost::optional<std::u16string> description;
  };

  boost::optional<TypedExpression> lookupKnownValue(UniquePath const& path) const;
  boost::optional<std::u16string> describeReference(AssertEntry const& entry,
                                                    ValueRef const& reference) const;
  bool testedBefore(std::size_t i, std::size_t j) const;
  /// Once for each section: what its conditions name and is not known yet.
  void waitFor(std::shared_ptr<SectionChoice> const& section);
  /// Whether a condition holds, computed alone; none where it is not one logical.
  boost::optional<bool> truth(Expr const& condition) const;
  HeldAction actionOf(FlatAssertion const& assertion) const;
  bool fails(AssertEntry const& entry) const;
  void process(AssertEntry const& entry) const;

  ExprTranslator translator_;
  ExprEvaluator evaluator_;
  AssertGlobalServices services_;

  /// The assertions that had to wait, and for each path the indexes of those that waited for it, and the
  /// conditions of sections that name it.
  std::vector<AssertEntry> entries_;
  boost::unordered_map<UniquePath, std::vector<std::size_t>, brf::Hash> dependents_;
  boost::unordered_map<UniquePath, std::vector<std::pair<std::shared_ptr<SectionChoice>, std::size_t>>,
                       brf::Hash>
      conditions_;

  boost::unordered_map<UniquePath, Known, brf::Hash> known_;
};

void AssertDatabaseData::add(AssertEntry entry) {
  // One that names no value, nor do the conditions that decide its branch, is never tested.
  if (entry.pending.empty() && !(entry.section && entry.section->namesAValue())) return;
  for (auto path = entry.pending.begin(); path != entry.pending.end();) {
    path = known_.count(*path) ? entry.pending.erase(path) : std::next(path);
  }
  std::vector<SectionChoice::Branch> closed;
  for (auto const* branch = entry.section.get_ptr(); branch; branch = branch->section->around().get_ptr()) {
    waitFor(branch->section);
    if (!branch->section->knows(branch->needed())) closed.push_back(*branch);
  }
  entry.closedSections = closed.size();
  if (entry.pending.empty() && closed.empty()) return process(entry);

  entries_.push_back(std::move(entry));
  std::size_t const index = entries_.size() - 1;
  for (UniquePath const& path : entries_.back().pending) dependents_[path].push_back(index);
  for (SectionChoice::Branch const& branch : closed) branch.section->await(branch.needed(), index);
}

void AssertDatabaseData::waitFor(std::shared_ptr<SectionChoice> const& section) {
  auto const known = [this](UniquePath const& path) { return known_.count(path) > 0; };
  for (auto const& [path, condition] : section->waitFor(known))
    conditions_[path].emplace_back(section, condition);
}

void AssertDatabaseData::set(UniquePath const& path, data2::core::Value const& value,
                             boost::optional<std::u16string> description) {
  if (!known_.emplace(path, Known{value, std::move(description)}).second) return;

  std::vector<std::size_t> ready;
  if (auto const waiting = dependents_.find(path); waiting != dependents_.end()) {
    for (std::size_t const index : waiting->second) {
      AssertEntry& entry = entries_[index];
      entry.pending.erase(path);
      if (entry.pending.empty() && entry.closedSections == 0) ready.push_back(index);
    }
  }
  // Most models have no conditional section, and need not look.
  if (auto const waiting = conditions_.empty() ? conditions_.end() : conditions_.find(path);
      waiting != conditions_.end()) {
    for (auto const& [section, condition] : waiting->second) {
      for (std::size_t const index : section->learn(condition)) {
        AssertEntry& entry = entries_[index];
        if (--entry.closedSections == 0 && entry.pending.empty()) ready.push_back(index);
      }
    }
  }
  std::sort(ready.begin(), ready.end(), [this](std::size_t i, std::size_t j) { return testedBefore(i, j); });
  for (std::size_t const index : ready) process(entries_[index]);
}

boost::optional<TypedExpression> AssertDatabaseData::lookupKnownValue(UniquePath const& path) const {
  auto const known = known_.find(path);
  if (known == known_.end()) return boost::none;
  return TypedExpression(known->second.value);
}

boost::optional<std::u16string> AssertDatabaseData::describeReference(AssertEntry const& entry,
                                                                      ValueRef const& reference) const {
  auto const resolved = entry.references.find(key_of(reference));
  if (resolved == entry.references.end()) return boost::none;
  return known_.at(resolved->second).description;
}

bool AssertDatabaseData::testedBefore(std::size_t i, std::size_t j) const {
  AssertEntry const &a = entries_[i], &b = entries_[j];
  if (a.owner->path != b.owner->path)
    return shallowest_first_minimize_base_cmp(a.owner->path, b.owner->path) < 0;
  auto const order = compare(a.assertion.assertion.range(), b.assertion.assertion.range());
  return order == brf::Ordering::Equal ? i < j : order == brf::Ordering::Less;
}

namespace {

/// Whether a value that must be one logical holds; none for one that is not scalar.
boost::optional<bool> truth_of(EvaluatedExpr const& evaluated) {
  data2::core::Value const number =
      convert(evaluated.get<data2::core::Value>(), {}, data2::core::linear_affine::Id::Affine);
  auto const truth =
      convert(lang::core::type::Id::Logical, to_constant(number)).get<lang::core::Array<bool>>();
  if (!truth.size().isScalar()) return boost::none;
  return truth.elements().front();
}

}  // namespace

boost::optional<bool> AssertDatabaseData::decide(Expr const& condition) const {
  if (!compiler_eval(condition)) return boost::none;
  return brf::attempt([&] { return truth_of(evaluator_(condition)); }).value_or(boost::none);
}

boost::optional<bool> AssertDatabaseData::truth(Expr const& condition) const {
  return brf::attempt<kel::core::FailedAssertion>([&] { return truth_of(evaluator_(condition)); })
      .value_or(boost::none);
}

HeldAction AssertDatabaseData::actionOf(FlatAssertion const& assertion) const {
  if (!assertion.action) return {EqnAssertion::ActionType::Error};
  Expr const& action = *assertion.action;
  HeldAction held;
  auto const hold = [&held](brf::MessageId const& id, std::u16string const& text) {
    held.warnings.emplace_back(id, text);
  };
  try {
    held.kind = brf::attempt<kel::core::FailedAssertion>([&] {
      TypedExpression const value = to_typed_expression(translator_(action, 1), expr_location(action));
      return EqnAssertion::toActionType(ValueEvaluator(translator_, expr_location(action), hold)(value), {});
    });
  } catch (std::bad_alloc const&) {
    throw;
  } catch (brf::NestingTooDeep const&) {
    throw;
  } catch (...) {
    held.failure = std::current_exception();
  }
  return held;
}

bool AssertDatabaseData::fails(AssertEntry const& entry) const {
  // As a compiler: it selects the branches of conditional sections, computing each condition once, then
  // translates the action, and the simulation computes the conditions of if-equations, each alone and
  // none after one that rules the branch out. An assertion that checks nothing calls nothing.
  auto const compute = [this](Expr const& condition) { return truth(condition); };
  if (entry.section && !entry.section->taken(compute)) return false;
  HeldAction const action = actionOf(entry.assertion);
  if (action.idle()) return false;
  bool const taken = std::ranges::all_of(entry.assertion.guards, [&](Guard const& guard) {
    auto const holds = truth(guard.condition);
    return holds && *holds != guard.untakenWhen;
  });
  if (!taken) return false;
  action.hear();
  // Where the action is unknown, the functions that the predicate calls still check their own assertions.
  if (action.kind == EqnAssertion::ActionType::None) return false;
  auto const holds = truth_of(evaluator_(entry.assertion.predicate));
  return action.kind == EqnAssertion::ActionType::Error && holds == false;
}

void AssertDatabaseData::process(AssertEntry const& entry) const {
  // A failed assertion of a function that the predicate calls speaks for itself, as it does in a
  // parameter. Any other failure only means that the parameters do not decide the predicate.
  auto const failed = [&] { return fails(entry); };
  if (!brf::attempt<kel::core::FailedAssertion>(failed).value_or(false)) return;

  EqnAssertion const& assertion = entry.assertion.assertion;
  AssertLocalServices const services{
      services_, [&](ValueRef const& reference) { return describeReference(entry, reference); }};
  auto const [id, text] = resolve_assert_message(assertion, services, VariableStringMode::Description);

  brf::Stack frames = to_stack(entry.owner->ranges);
  frames.insert(frames.begin(), line_frame(assertion.location()));
  AssertDatabaseException failure(id, text, std::move(frames));
  if (entry.owner->description) failure.addObject(*entry.owner->description);
  throw failure;
}

std::unique_ptr<brf::Exception> AssertDatabaseException::clone() const {
  return std::make_unique<AssertDatabaseException>(*this);
}

AssertDatabase::AssertDatabase(ExprTranslatorCore const& core, AssertGlobalServices const& services)
    : data_(std::make_shared<AssertDatabaseData>(core, services)) {}

void AssertDatabase::add(VFDeclaratives const& declaratives, InstancePath const& path, LookupFcn lookup,
                         std::vector<brf::Range> const& ranges,
                         boost::optional<std::u16string> const& description) {
  auto const data = data_;  // a callback may drop this handle
  auto const owner = std::make_shared<AssertOwner const>(AssertOwner{path, description, ranges});
  // A branch that translation drops is never checked, and what it names is never waited for.
  DecideFcn const decide = [&](Expr const& condition) { return data->decide(condition); };
  SectionChoices sections = section_choices(path, lookup, decide);
  for (FlatAssertion const& assertion : flatten_assertions(declaratives, decide)) {
    if (auto entry =
            brf::attempt([&] { return resolve_assertion(assertion, owner, lookup, decide, sections); })) {
      data->add(*std::move(entry));
    }
  }
}

void AssertDatabase::set(UniquePath const& path, data2::core::Value value, ConversionType::Type conversion,
                         boost::optional<std::u16string> description) {
  auto const data = data_;  // a callback may drop this handle
  data->set(path, convert_affine_unit(std::move(value), conversion), std::move(description));
}

}  // namespace korvane::compiler::core
