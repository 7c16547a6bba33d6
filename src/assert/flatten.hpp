// Lifting the assertions of a component out of the branches and lets around them.
#pragma once

#include <vector>

#include "platform/frontend/children.hpp"
#include "platform/frontend/declaratives.hpp"

namespace korvane::compiler::core {

struct FlatAssertion {
  /// Holds when the assertion's branch is not taken or its own predicate holds, and carries the
  /// declarations that it uses.
  Expr predicate;

  /// As it was written.
  EqnAssertion assertion;

  /// The assertion's own, with the declarations that it uses.
  boost::optional<Expr> action;

  /// Holds where a conditional section around the assertion takes another branch. A compiler translates
  /// only the branch that it takes, so the assertion then checks nothing.
  boost::optional<Expr> untaken;

  /// The names that the lets around the assertion declare. Where the assertion stands, they name no model
  /// value, even if the predicate names one of them outside the lets, in the condition of a branch.
  std::vector<brf::HcId> letNames = {};
};

/// In source order, those among the equations before those of conditional sections, but for those in a
/// branch that `decide` rules out. Evaluates nothing but what `decide` does: a let around an assertion keeps
/// the declarations that its predicate uses, in the branches that `decide` does not rule out.
std::vector<FlatAssertion> flatten_assertions(VFDeclaratives const& declaratives,
                                              DecideFcn const& decide = {});

}  // namespace korvane::compiler::core
