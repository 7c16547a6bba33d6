// The one unit per dimension in which a model is computed.
#pragma once

#include <memory>

#include "korvane/export.hpp"
#include "platform/units/unit_manager.hpp"

namespace korvane::compiler::core {

struct ComputationalUnitsData;

/// Copies share their data until one of them changes. Even a query writes a cache in that data, so
/// copies that share it, and the translator cores built from them, are for one thread at a time.
///
/// Each operation raises InvalidAffineInUnits for an affine unit.
class KORVANE_API ComputationalUnits {
 public:
  /// Registers the time unit.
  explicit ComputationalUnits(unit_manager::UnitExpression const& timeUnit);

  /// Registers the unit of a further dimension. Raises DuplicateUnitInComputationalUnits if it has one.
  void add(unit_manager::UnitExpression const& unit);

  /// The unit registered for the dimension of `unit`, or else its fundamental expression; but a named
  /// unit instead where one is the same with fewer factors (N for kg*m/s^2).
  unit_manager::UnitExpression computationalUnit(unit_manager::UnitExpression const& unit) const;

  unit_manager::UnitExpression const& timeUnit() const;
  unit_manager::Context const& context() const;

 private:
  std::shared_ptr<ComputationalUnitsData> data_;
};

/// The number of named units in `unit`: 3 for kg*m/s^2.
KORVANE_API std::uint64_t unit_factor_count(unit_manager::UnitExpression const& unit);

}  // namespace korvane::compiler::core
