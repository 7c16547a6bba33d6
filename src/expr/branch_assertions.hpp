// The assertions of a conditional's branches, rewritten to hold whichever branch is taken.
#pragma once

#include "translator/environment.hpp"

namespace korvane::compiler::core {

/// Each of `branch` as "not condition, or it", then each of `rest` as "condition, or it". A constant
/// condition selects one side as it is.
Asserts combine_branch_assertions(ExprEnvironment const& env, kel::core::Expression condition,
                                  Asserts const& branch, Asserts const& rest);

/// The client's transform of a condition that will be used more than once. Its origin tag stays outermost.
kel::core::Expression transform_within_origin(ExprEnvironment const& env,
                                              kel::core::Expression const& condition);

}  // namespace korvane::compiler::core
