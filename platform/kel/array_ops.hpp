// What the kinds of platform/lang/kinds.hpp compute from constants. Each function raises a message for
// operands that do not fit; messages count subscripts and dimensions from 1, as modellers do.
#pragma once

#include "platform/lang/kinds.hpp"

namespace kel::core::array_ops {

using lang::core::ArraySize;
using lang::core::Constant;

/// The one element of a condition, as a logical.
bool holds(Constant const& condition);

Constant colon(Constant const& first, Constant const& step, Constant const& last);
Constant eye(std::size_t order);
Constant uniform(Constant const& element, ArraySize const& size);
Constant reshape(Constant const& array, ArraySize const& size);
Constant repmat(Constant const& array, ArraySize const& counts);
Constant concatenate(std::size_t dimension, std::span<Constant const> arrays);

Constant accumulate(Constant const& array, lang::core::accum::Id id);
Constant extremum_position(Constant const& array, lang::core::tmpl::Extremum which);
Constant choose(Constant const& condition, Constant const& whereTrue, Constant const& whereFalse);

Constant block_index(Constant const& array, std::span<Constant const> subscripts);
Constant scalar_index(Constant const& array, std::span<Constant const> subscripts);
Constant array_index(Constant const& array, Constant const& subscripts);
Constant extract(Constant const& tuple, std::size_t index);

}  // namespace kel::core::array_ops
