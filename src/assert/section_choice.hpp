// The branch of a conditional section that a compiler selects, in one component.
#pragma once

#include <unordered_map>

#include <boost/unordered_set.hpp>

#include "assert/flatten.hpp"
#include "platform/frontend/instance_path.hpp"

namespace korvane::compiler::core {

using PathSet = boost::unordered_set<UniquePath, brf::Hash>;

/// Whether a condition holds, computed alone as a compiler computes it; none where it is not one logical.
using ComputeFcn = std::function<boost::optional<bool>(Expr const& condition)>;

/// A conditional section of one component, with its conditions in terms of full paths. As a compiler does,
/// it computes each condition once, in order, and none after the first that holds or cannot be computed.
/// It also keeps who waits for the values of its conditions, so that each branch costs as much as its own.
class SectionChoice {
 public:
  struct Branch {
    std::shared_ptr<SectionChoice> section;
    std::size_t index;

    /// Whether its section, and each section around it, take it. Computes, outermost first, those of their
    /// conditions that this needs and that are not yet known. One that fails is computed again next time.
    bool taken(ComputeFcn const& compute) const;

    /// Whether the conditions that decide it, of its section and those around it, name a value.
    bool namesAValue() const;

    /// The number of leading conditions of its section that decide it.
    std::size_t needed() const { return std::min(index + 1, section->conditions_.size()); }
  };

  /// Each condition with the paths that it names, or none where it cannot be resolved.
  using Condition = boost::optional<std::pair<Expr, PathSet>>;

  SectionChoice(boost::optional<Branch> around, std::vector<Condition> const& conditions);

  /// None at the top of the component's section.
  boost::optional<Branch> const& around() const { return around_; }

  /// Once: counts the values that `known` does not hold, and gives each with the number of the condition
  /// that names it.
  std::vector<std::pair<UniquePath, std::size_t>> waitFor(
      std::function<bool(UniquePath const&)> const& known);

  /// Whether the values of the first `count` conditions are known.
  bool knows(std::size_t count) const { return knownConditions_ >= count; }

  /// Lets `entry` wait for the values of the first `count` conditions, which are not known.
  void await(std::size_t count, std::size_t entry) { waiting_[count].push_back(entry); }

  /// Counts a value of the condition `number` as known, and gives the entries that waited for conditions
  /// whose values are now all known.
  std::vector<std::size_t> learn(std::size_t number);

 private:
  bool takes(std::size_t index, ComputeFcn const& compute);

  boost::optional<Branch> around_;
  std::vector<boost::optional<Expr>> conditions_;
  std::vector<PathSet> named_;  // by each condition
  std::size_t firstNaming_;     // the number of the first condition that names a value

  // The conditions computed so far are false, but the last one, where it ended the selection.
  std::size_t false_ = 0;
  enum class End { Open, Holds, Unknown } end_ = End::Open;

  // The values that each condition names and that are unknown, none before `waitFor`; the number of leading
  // conditions whose values are all known; and the entries that wait, by the number of conditions they need.
  std::vector<std::size_t> missing_;
  std::size_t knownConditions_ = 0;
  std::vector<std::vector<std::size_t>> waiting_;
};

/// The sections of one component, each with its conditions resolved once.
class SectionChoices {
 public:
  /// In terms of full paths, adding the paths that it names; raises for what cannot be resolved.
  using RewriteFcn = std::function<Expr(Expr const&, PathSet& named)>;

  explicit SectionChoices(RewriteFcn rewrite) : rewrite_(std::move(rewrite)) {}

  SectionChoice::Branch operator()(SectionBranch const& branch);

 private:
  RewriteFcn rewrite_;
  // The sections of one flattening live while it is resolved.
  std::unordered_map<ConditionalSection const*, std::shared_ptr<SectionChoice>> resolved_;
};

}  // namespace korvane::compiler::core
