// The typical magnitude of each dimension of a model.
#pragma once

#include <memory>

#include "korvane/export.hpp"
#include "platform/units/unit_manager.hpp"

namespace korvane::compiler::core {

struct ModelNominalValuesData;

/// Copies share their data until one of them changes. Even a query writes a cache in that data, so
/// copies that share it are for one thread at a time.
///
/// Both operations raise InvalidAffineInNominalValues for an affine unit, and
/// brf::Positive<double>::NonPositiveValueFound where a number underflows to 0.
class KORVANE_API ModelNominalValues {
 public:
  enum class Kind : std::int32_t {
    Entered = 1,   ///< taken from the entry of the unit's own dimension
    Composed = 3,  ///< the product of the entries of its fundamental units, with 1 for those that have none
  };

  struct NominalValueResult {
    double value;      ///< in the unit asked about
    double userValue;  ///< in `unit`
    unit_manager::UnitExpression unit;
    Kind kind;
  };

  ModelNominalValues();

  /// Enters the nominal value of the unit's dimension, to 15 significant digits.
  /// Raises NegativeNominalValue or DuplicateUnitInModelNominalValues, and then changes nothing.
  void add(unit_manager::UnitExpression const& unit, double const& value);

  NominalValueResult nominalValue(unit_manager::UnitExpression const& unit) const;

 private:
  std::shared_ptr<ModelNominalValuesData> data_;
};

}  // namespace korvane::compiler::core
