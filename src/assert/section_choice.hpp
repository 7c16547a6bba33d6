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
class SectionChoice {
 public:
  struct Branch {
    std::shared_ptr<SectionChoice> section;
    std::size_t index;

    /// Whether its section, and each section around it, take it. Computes, outermost first, those of their
    /// conditions that this needs and that are not yet known. One that fails is computed again next time.
    bool taken(ComputeFcn const& compute) const;

    /// Adds the paths that those conditions name.
    void addNamed(PathSet& named) const;
  };

  /// Each condition with the paths that it names, or none where it cannot be resolved.
  using Condition = boost::optional<std::pair<Expr, PathSet>>;

  SectionChoice(boost::optional<Branch> around, std::vector<Condition> const& conditions);

 private:
  bool takes(std::size_t index, ComputeFcn const& compute);

  boost::optional<Branch> around_;
  std::vector<boost::optional<Expr>> conditions_;
  std::vector<std::shared_ptr<PathSet const>> namedUpTo_;  // by the conditions up to each

  // The conditions computed so far are false, but the last one, where it ended the selection.
  std::size_t false_ = 0;
  enum class End { Open, Holds, Unknown } end_ = End::Open;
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
