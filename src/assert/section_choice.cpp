/*
 * Works out which branch of a conditional section is selected, computing conditions only on demand
 * and keeping the progress for the other branches. `SectionChoices` builds one choice for a
 * section, linked outwards to the section around it, and its branches are then asked whether they
 * are taken. Separately, `waitFor` counts the unknown values of the conditions and `learn` counts
 * them down; `waitFor` must come first, as it sizes the tables that `learn` and `await` use.
 */
#include "assert/section_choice.hpp"

#include "platform/brf/attempt.hpp"

namespace korvane::compiler::core {

SectionChoice::SectionChoice(boost::optional<Branch> around, std::vector<Condition> const& conditions)
    : around_(std::move(around)) {
  for (Condition const& condition : conditions) {
    conditions_.push_back(condition.map([](auto const& resolved) { return resolved.first; }));
    // An unresolved condition names nothing, so it delays no waiting entry; `takes` ends the
    // selection when it reaches it.
    named_.push_back(condition ? condition->second : PathSet());
  }
  firstNaming_ =
      std::ranges::find_if(named_, [](PathSet const& named) { return !named.empty(); }) - named_.begin();
}

std::vector<std::pair<UniquePath, std::size_t>> SectionChoice::waitFor(
    std::function<bool(UniquePath const&)> const& known) {
  std::vector<std::pair<UniquePath, std::size_t>> unknown;
  if (!missing_.empty() || named_.empty()) return unknown;
  missing_.resize(named_.size());
  for (std::size_t number = 0; number < named_.size(); ++number) {
    for (UniquePath const& path : named_[number]) {
      if (known(path)) continue;
      ++missing_[number];
      unknown.emplace_back(path, number);
    }
  }
  waiting_.resize(named_.size() + 1);
  while (knownConditions_ < missing_.size() && missing_[knownConditions_] == 0) ++knownConditions_;
  return unknown;
}

std::vector<std::size_t> SectionChoice::learn(std::size_t number) {
  std::vector<std::size_t> released;
  --missing_[number];
  // Only the leading run counts. With 1, 0 and 2 values missing, learning the one of condition 0
  // moves the known number from 0 to 2 and releases the entries that wait for 1 or 2 conditions;
  // those that need 3 stay.
  while (knownConditions_ < missing_.size() && missing_[knownConditions_] == 0) {
    ++knownConditions_;
    released.insert(released.end(), waiting_[knownConditions_].begin(), waiting_[knownConditions_].end());
    waiting_[knownConditions_].clear();
  }
  return released;
}

bool SectionChoice::takes(std::size_t index, ComputeFcn const& compute) {
  // Those before the branch must be false, and its own, where it has one, must hold.
  std::size_t const needed = std::min(index + 1, conditions_.size());
  // With the conditions false, true, false, branch 1 counts one false and ends at the one that
  // holds, so it is taken. Branch 2 then finds the selection ended and computes nothing.
  while (false_ < needed && end_ == End::Open) {
    auto const& condition = conditions_[false_];
    auto const holds = condition ? compute(*condition) : boost::none;
    if (holds == false) {
      ++false_;
    } else {
      end_ = holds ? End::Holds : End::Unknown;
    }
  }
  if (index == conditions_.size()) return false_ == index;
  return false_ == index && end_ == End::Holds;
}

bool SectionChoice::Branch::taken(ComputeFcn const& compute) const {
  std::vector<Branch const*> outward{this};
  while (auto const& around = outward.back()->section->around_) outward.push_back(&*around);
  // Stops at the first outer branch that is not taken, so the conditions of the sections inside it
  // are not computed.
  return std::all_of(outward.rbegin(), outward.rend(),
                     [&](Branch const* branch) { return branch->section->takes(branch->index, compute); });
}

bool SectionChoice::Branch::namesAValue() const {
  for (Branch const* branch = this; branch; branch = branch->section->around_.get_ptr()) {
    if (branch->section->firstNaming_ < branch->needed()) return true;
  }
  return false;
}

SectionChoice::Branch SectionChoices::operator()(SectionBranch const& branch) {
  // Found by address, so the branches of one section share one choice and its progress.
  if (auto const known = resolved_.find(branch.section.get()); known != resolved_.end()) {
    return {known->second, branch.index};
  }
  ConditionalSection const& section = *branch.section;
  auto const around = section.around.map([this](SectionBranch const& outer) { return (*this)(outer); });
  std::vector<SectionChoice::Condition> conditions;
  for (Expr const& condition : section.conditions) {
    // One that cannot be resolved cannot be computed, and rules out its branch and those after it.
    conditions.push_back(brf::attempt([&] {
      PathSet named;
      Expr rewritten = rewrite_(condition, named);
      return std::pair(std::move(rewritten), std::move(named));
    }));
  }
  auto const choice = std::make_shared<SectionChoice>(around, conditions);
  resolved_.emplace(branch.section.get(), choice);
  return {choice, branch.index};
}

}  // namespace korvane::compiler::core
