// The refusal of affine units, whose sums and products have no single meaning.
#pragma once

#include "messages/table.hpp"
#include "platform/units/unit_manager.hpp"

namespace korvane::compiler::core {

/// Raises the message `M` with the unit's text, without a frame, if the unit is affine.
template <class M>
void enforce_affine_unit(unit_manager::UnitExpression const& unit) {
  unit_manager::enforce_affine_unit(unit, [&] { return brf::error<M>(unit.convertToString()); });
}

}  // namespace korvane::compiler::core
