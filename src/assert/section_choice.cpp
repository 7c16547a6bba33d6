#include "assert/section_choice.hpp"

#include "platform/brf/attempt.hpp"

namespace korvane::compiler::core {

SectionChoice::SectionChoice(boost::optional<Branch> around, std::vector<Condition> const& conditions)
    : around_(std::move(around)) {
  auto named = std::make_shared<PathSet const>();
  PathSet const nothing;
  for (Condition const& condition : conditions) {
    conditions_.push_back(condition.map([](auto const& resolved) { return resolved.first; }));
    // Conditions that name the same values share one set, so that each branch costs as much as its own.
    PathSet const& own = condition ? condition->second : nothing;
    if (!std::ranges::all_of(own, [&](UniquePath const& path) { return named->count(path); })) {
      auto wider = std::make_shared<PathSet>(*named);
      wider->insert(own.begin(), own.end());
      named = std::move(wider);
    }
    namedUpTo_.push_back(named);
  }
}

bool SectionChoice::takes(std::size_t index, ComputeFcn const& compute) {
  // Those before the branch must be false, and its own, where it has one, must hold.
  std::size_t const needed = std::min(index + 1, conditions_.size());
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
  return std::all_of(outward.rbegin(), outward.rend(),
                     [&](Branch const* branch) { return branch->section->takes(branch->index, compute); });
}

void SectionChoice::Branch::addNamed(PathSet& named) const {
  for (Branch const* branch = this; branch; branch = branch->section->around_.get_ptr()) {
    auto const& upTo = branch->section->namedUpTo_;
    if (upTo.empty()) continue;
    PathSet const& those = *upTo[std::min(branch->index, upTo.size() - 1)];
    named.insert(those.begin(), those.end());
  }
}

SectionChoice::Branch SectionChoices::operator()(SectionBranch const& branch) {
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
