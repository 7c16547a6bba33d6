// Lifting the assertions of a component out of the branches and lets around them.
#pragma once

#include <memory>
#include <vector>

#include "platform/frontend/children.hpp"
#include "platform/frontend/declaratives.hpp"

namespace korvane::compiler::core {

struct ConditionalSection;

/// A branch of a conditional section.
struct SectionBranch {
  std::shared_ptr<ConditionalSection const> section;

  /// Taken where the conditions before it are false and its own, if `index` has one, holds.
  std::size_t index;
};

/// The conditions of a conditional section that conditions of literals do not settle, in order. A compiler
/// computes them once, up to the first that holds, to select the branch that it translates.
struct ConditionalSection {
  /// None at the top of the component's section.
  boost::optional<SectionBranch> around;
  std::vector<Expr> conditions;
};

/// A condition of an if-equation on the way to an assertion.
struct Guard {
  /// With the declarations that it uses of the lets around it.
  Expr condition;

  /// Its truth where the assertion's branch is not taken.
  bool untakenWhen;
};

struct FlatAssertion {
  /// The assertion's own, with the declarations that it uses.
  Expr predicate;

  /// As it was written.
  EqnAssertion assertion;

  /// The assertion's own, with the declarations that it uses.
  boost::optional<Expr> action;

  /// The branch of the conditional section around it; none at the top of the section. A compiler translates
  /// only the branch that it takes, so where its section takes another, the assertion checks nothing.
  boost::optional<SectionBranch> section;

  /// Outermost first, as a compiler computes them. The assertion holds where one of them rules its branch
  /// out, and its own predicate is then not computed.
  std::vector<Guard> guards;

  /// The names that the lets around the assertion declare. Where the assertion stands, they name no model
  /// value.
  std::vector<brf::HcId> letNames = {};
};

/// In source order, those among the equations before those of conditional sections, but for those in a
/// branch that `decide` rules out. Evaluates nothing but what `decide` does: a let around an assertion keeps
/// the declarations that its predicate, its action and its guards use, in the branches that `decide` does
/// not rule out. Raises NestingTooDeep for an assertion behind too many guards.
std::vector<FlatAssertion> flatten_assertions(VFDeclaratives const& declaratives,
                                              DecideFcn const& decide = {});

}  // namespace korvane::compiler::core
