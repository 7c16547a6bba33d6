// Matching a predicate against the pattern of a friendly record.
#pragma once

#include <vector>

#include "assert/hole_value.hpp"

namespace korvane::compiler::core {

/// If `expression` has the shape of `pattern`, what its numbered placeholders caught, by their numbers.
/// Placeholders of one number must catch equal pieces. Raises std::length_error for a number above 65535.
boost::optional<std::vector<HoleValue>> match_assert_pattern(Expr const& pattern, Expr const& expression);

}  // namespace korvane::compiler::core
