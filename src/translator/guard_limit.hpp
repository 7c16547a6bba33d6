// The limit on the conditions that are folded into one assertion.
#pragma once

#include <cstddef>

#include "platform/brf/stack_headroom.hpp"

namespace korvane::compiler::core {

/// An assertion that is lifted out of its branch takes along each condition of the if-equations that lead
/// there. A chain of branches with assertions thus grows with its square, and would exhaust memory long
/// before the stack.
inline constexpr std::size_t most_guards = 1024;

inline void check_guard_count(std::size_t guards) {
  if (guards > most_guards) throw brf::NestingTooDeep();
}

}  // namespace korvane::compiler::core
