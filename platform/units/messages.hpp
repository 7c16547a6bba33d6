// The messages of the units.
#pragma once

#include "platform/brf/exception.hpp"

namespace units2::core::msg {

inline constexpr std::string_view catalog = "brennic:units";

// clang-format off
BRF_MESSAGE(ConversionOutOfRange, (std::string, std::string), "The factor that converts '{0}' to '{1}' is too large or too small to compute with.");
// The unit converted from comes first, then the target.
BRF_MESSAGE(IncommensurateConversion, (std::string, std::string), "'{0}' cannot be converted to '{1}', which has another dimension.");
// The bounds repeat 1.0 / Fraction::max_denominator and max_exponent from factors.cpp, so a change
// there has to be made here too.
BRF_MESSAGE(InvalidUnitExponent, (std::string), "A unit cannot have the exponent {0}. Its magnitude must lie between 0.000001 and 1000.");
BRF_MESSAGE(InvalidUnitText, (std::string, long, std::string), "'{0}' is not a valid unit: at character {1}, {2} is expected.");
// The text is the canonical one that intern prints, which can differ from what was typed.
BRF_MESSAGE(UnitOutOfRange, (std::string), "The unit '{0}' is too large or too small to compute with.");
BRF_MESSAGE(UnknownUnit, (std::string), "'{0}' is not a known unit.");
// clang-format on

}  // namespace units2::core::msg
