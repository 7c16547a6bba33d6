// The choice of unit where an operation meets two.
#pragma once

#include <functional>

#include "korvane/computational_units.hpp"

namespace korvane::compiler::core {

/// Told of two different units that were combined, and of the unit chosen for them.
using UnitListener =
    std::function<void(unit_manager::UnitExpression const& first, unit_manager::UnitExpression const& second,
                       unit_manager::UnitExpression const& chosen)>;

/// The unit combiner of the typed translator. For one thread at a time, like its units.
class KORVANE_API ExprCommonUnit {
 public:
  explicit ExprCommonUnit(ComputationalUnits const& units, UnitListener listener = {})
      : units_(units), listener_(std::move(listener)) {}

  /// The unit itself if the two are equal, otherwise the computational unit of the first.
  /// Raises InvalidAffineInUnits if they differ and one is affine.
  units2::core::Expr operator()(units2::core::Expr const& first, units2::core::Expr const& second) const;

 private:
  ComputationalUnits units_;
  UnitListener listener_;
};

}  // namespace korvane::compiler::core
