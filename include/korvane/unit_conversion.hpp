// Conversion of expressions and values to and from the units in which a model is computed.
#pragma once

#include "korvane/computational_units.hpp"
#include "korvane/vocabulary.hpp"
#include "platform/frontend/conversion.hpp"
#include "platform/lang/op.hpp"

namespace korvane::compiler::core {

/// Takes `expression` from `unit` into the computational unit of its dimension, or with `toComputational`
/// false from there back into `unit`. The second result is the computational unit either way.
KORVANE_API std::pair<kel::core::Expression, unit_manager::UnitExpression> convert_unit(
    kel::core::Expression const& expression, unit_manager::UnitExpression const& unit,
    ConversionType::Type const& type, ComputationalUnits const& units, bool toComputational);

/// `constant op expression`, folded if the expression is a constant too.
/// Raises lang::core::InvalidOpArity for an operator of one operand.
KORVANE_API kel::core::Expression apply_or_op(lang::core::op::Id const& op,
                                              lang::core::Constant const& constant,
                                              kel::core::Expression const& expression);

/// A value in an affine unit (degC) in the fundamental unit (K); any other value as it is.
/// Raises std::invalid_argument for a number that is no conversion type.
KORVANE_API data2::core::Value convert_affine_unit(data2::core::Value value,
                                                   ConversionType::Type const& type);

}  // namespace korvane::compiler::core
