/*
 * Stores typical magnitudes by dimension and answers what the nominal value is in a given unit. An
 * entry is kept both as the user wrote it and converted to fundamental units. A query takes the
 * entry for its own dimension if there is one, and otherwise composes an answer from the entries
 * of the base units. Results are cached until another value is added.
 */
#include "korvane/model_nominal_values.hpp"

#include <cmath>

#include <boost/numeric/conversion/cast.hpp>
#include <boost/unordered_map.hpp>

#include "messages/messages.hpp"
#include "platform/brf/copy_on_write.hpp"
#include "platform/brf/positive.hpp"
#include "units/affine_check.hpp"

namespace korvane::compiler::core {
namespace {

using unit_manager::UnitExpression;
using Positive = brf::Positive<double>;
using Result = ModelNominalValues::NominalValueResult;

// The factor from the unit to its fundamental one, such as 0.01 for cm.
Positive fundamental_factor(UnitExpression const& unit) {
  return Positive(unit.getFundamentalConversion().linear());
}

/// Removes the noise of a conversion factor: 3 * 0.1 becomes 0.3. Whole numbers stay exact.
Positive round_to_significant_digits(Positive number) {
  constexpr int digits_after_first = 14;
  double const value = number;
  if (value == std::floor(value)) return number;
  // For 0.30000000000000004 the exponent is -1, so the number is scaled by 10^15, rounded to
  // 300000000000000 and scaled back to 0.3. That keeps 15 significant digits.
  int const exponent = boost::numeric_cast<int>(std::floor(std::log10(value)));
  long double const up = std::pow(10.0L, digits_after_first - exponent);
  long double const down = std::pow(10.0L, exponent - digits_after_first);
  return Positive(boost::numeric_cast<double>(std::round(value * up) * down));
}

}  // namespace

// An entry of 2 cm holds 0.02, 2 and cm.
struct NominalEntry {
  double valueInFundamental;
  double userValue;
  UnitExpression userUnit;
};

struct ModelNominalValuesData {
  void add(UnitExpression const& unit, double value);
  Result nominalValue(UnitExpression const& unit);
  Result answer(UnitExpression const& unit) const;

  boost::unordered_map<UnitExpression, NominalEntry, brf::Hash> nominalEntries;  // by dimension
  boost::unordered_map<UnitExpression, Result, brf::Hash> nominalResultCache;    // by the unit asked about
};

void ModelNominalValuesData::add(UnitExpression const& unit, double value) {
  enforce_affine_unit<msg::InvalidAffineInNominalValues>(unit);
  // Written as a negation so that NaN is refused along with zero and negative values.
  if (!(value > 0)) throw brf::error<msg::NegativeNominalValue>(unit.convertToString());

  NominalEntry const entry{round_to_significant_digits(Positive(value * fundamental_factor(unit))), value,
                           unit};
  if (auto const [present, added] = nominalEntries.emplace(unit.getFundamentalExpression(), entry); !added) {
    throw brf::error<msg::DuplicateUnitInModelNominalValues>(unit.convertToString(),
                                                             present->second.userUnit.convertToString());
  }
  // Composed answers may rest on a base unit that had no entry until now, so the whole cache has
  // to go.
  nominalResultCache.clear();
}

Result ModelNominalValuesData::nominalValue(UnitExpression const& unit) {
  enforce_affine_unit<msg::InvalidAffineInNominalValues>(unit);
  // The dimension would not do as a key, since the value differs between mm and cm.
  auto const known = nominalResultCache.find(unit);
  if (known != nominalResultCache.end()) return known->second;
  return nominalResultCache.emplace(unit, answer(unit)).first->second;
}

Result ModelNominalValuesData::answer(UnitExpression const& unit) const {
  UnitExpression const dimension = unit.getFundamentalExpression();
  double const factor = fundamental_factor(unit);
  if (auto const own = nominalEntries.find(dimension); own != nominalEntries.end()) {
    NominalEntry const& entry = own->second;
    // With an entry of 2 cm, a query in mm gives 0.02 / 0.001 = 20, while the user's 2 and cm are
    // passed on unchanged.
    return {Positive(entry.valueInFundamental / factor), entry.userValue, entry.userUnit,
            ModelNominalValues::Kind::Entered};
  }

  // Starts with a nominal value of 1 in fundamental units. With only 2 cm entered, a query in cm/s
  // starts at 1 / 0.01 = 100 and is multiplied by 0.02 to give 2, shown as 2 cm/s.
  Result result{Positive(1 / factor), 1, UnitExpression(unit.getContext()),
                ModelNominalValues::Kind::Composed};
  for (auto const& [base, exponent] : dimension.introspect()) {
    UnitExpression shown(*base);
    // Only entries for single base units are found here; one for a compound dimension such as
    // force does not contribute.
    if (auto const entry = nominalEntries.find(shown); entry != nominalEntries.end()) {
      result.value = Positive(result.value * std::pow(entry->second.valueInFundamental, exponent));
      result.userValue = Positive(result.userValue * std::pow(entry->second.userValue, exponent));
      shown = entry->second.userUnit;
    }
    // Also done for a base without an entry, which counts as 1 and appears in its fundamental
    // unit, so that the result has the full dimension.
    result.unit *= shown.pow(exponent);
  }
  return result;
}

ModelNominalValues::ModelNominalValues() : data_(std::make_shared<ModelNominalValuesData>()) {}

void ModelNominalValues::add(UnitExpression const& unit, double const& value) {
  brf::for_writing(data_).add(unit, value);
}

Result ModelNominalValues::nominalValue(UnitExpression const& unit) const {
  return data_->nominalValue(unit);
}

}  // namespace korvane::compiler::core
