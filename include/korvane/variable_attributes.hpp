// The names of a variable's attributes, and its priority as a value.
#pragma once

#include "korvane/vocabulary.hpp"
#include "platform/kel/variable.hpp"

namespace korvane::compiler::core {

/// "value", "priority", "nominal", "imin" and "imax", each living as long as the process.
KORVANE_API brf::HcId const& value_name();
KORVANE_API brf::HcId const& priority_name();
KORVANE_API brf::HcId const& nominal_name();
KORVANE_API brf::HcId const& imin_name();
KORVANE_API brf::HcId const& imax_name();

/// Raises InvalidVarPriority unless the value is a scalar int; its unit does not matter.
KORVANE_API kel::core::Priority::Type to_priority(data2::core::Value const& value);

/// A scalar int in the unit 1.
KORVANE_API data2::core::Value to_value(kel::core::Priority::Type priority);

}  // namespace korvane::compiler::core
