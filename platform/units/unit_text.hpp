// The text form of units.
//
//     product  = power { ("*" | "/") power }
//     power    = primary [ "^" exponent ]
//     primary  = name | "1" | "(" product ")"
//     exponent = decimal | "(" decimal [ "/" decimal ] ")"
//
// A decimal may have a sign. Spaces may stand between the parts.
#pragma once

#include "platform/units/expr.hpp"

namespace units2::core {

/// The canonical factors of the text. Raises InvalidUnitText, UnknownUnit or InvalidUnitExponent.
Factors parse_factors(std::string_view text);

/// "1", "kg*m/s^2", "1/s", "W/(m*K)", "m^0.5", "m^(1/3)". It reads back as the same canonical factors.
std::string print_factors(Factors const& factors);

}  // namespace units2::core
