/*
 * Keeps one preferred unit for each dimension and answers which unit to compute in. `add`
 * registers a unit under its dimension. `computationalUnit` reduces its argument to the dimension,
 * takes the registered unit or else the fundamental one, and lets the unit context suggest a
 * shorter spelling. Answers are cached until the next unit is added.
 */
#include "korvane/computational_units.hpp"

#include <boost/unordered_map.hpp>

#include "messages/messages.hpp"
#include "platform/brf/copy_on_write.hpp"
#include "units/affine_check.hpp"

namespace korvane::compiler::core {

using unit_manager::UnitExpression;

struct ComputationalUnitsData {
  using UnitByDimension = boost::unordered_map<UnitExpression, UnitExpression, brf::Hash>;

  // The time unit is registered like any other, so adding a second unit of time later raises the
  // duplicate error.
  explicit ComputationalUnitsData(UnitExpression const& time) : timeUnit(time) { add(time); }

  void add(UnitExpression const& unit);
  UnitExpression search(UnitExpression const& dimension) const;
  unit_manager::Context const& context() const { return unitContext ? *unitContext : timeUnit.getContext(); }

  UnitExpression timeUnit;
  UnitByDimension registeredUnits;
  // Set by the first registered dimension that has factors, and not changed by later ones. Not
  // owned.
  unit_manager::Context const* unitContext = nullptr;
  UnitByDimension computationalUnitCache;
};

void ComputationalUnitsData::add(UnitExpression const& unit) {
  enforce_affine_unit<msg::InvalidAffineInUnits>(unit);
  UnitExpression const dimension = unit.getFundamentalExpression();
  // The key is the dimension, so inch after cm is refused although the units differ.
  if (auto const [entry, added] = registeredUnits.emplace(dimension, unit); !added) {
    throw brf::error<msg::DuplicateUnitInComputationalUnits>(unit.convertToString(),
                                                             entry->second.convertToString());
  }
  if (auto const& factors = dimension.introspect(); !unitContext && !factors.empty()) {
    unitContext = &factors.front().first->getContext();
  }
  // An answer given earlier may be outdated: a length asked for before cm was added is cached as
  // the fundamental unit.
  computationalUnitCache.clear();
}

UnitExpression ComputationalUnitsData::search(UnitExpression const& dimension) const {
  auto const registered = registeredUnits.find(dimension);
  UnitExpression choice = registered == registeredUnits.end() ? dimension : registered->second;

  std::vector<UnitExpression> candidates;
  context().suggestUnits(choice, candidates);
  for (UnitExpression const& candidate : candidates) {
    // Only a unit of exactly the same size may replace the choice, so numbers keep their meaning.
    // N can replace kg*m/s^2, as it has fewer factors; on a tie the earlier choice stays.
    bool const same = choice.getConversion(candidate, /*withOffset=*/false).identity();
    if (same && unit_factor_count(candidate) < unit_factor_count(choice)) choice = candidate;
  }
  return choice;
}

ComputationalUnits::ComputationalUnits(UnitExpression const& timeUnit)
    : data_(std::make_shared<ComputationalUnitsData>(timeUnit)) {}

void ComputationalUnits::add(UnitExpression const& unit) { brf::for_writing(data_).add(unit); }

UnitExpression ComputationalUnits::computationalUnit(UnitExpression const& unit) const {
  enforce_affine_unit<msg::InvalidAffineInUnits>(unit);
  UnitExpression const dimension = unit.getFundamentalExpression();
  // A const method may fill this, because an entry follows from the registered units alone and
  // changes no answer.
  auto& cache = data_->computationalUnitCache;
  if (auto const known = cache.find(dimension); known != cache.end()) return known->second;
  return cache.emplace(dimension, data_->search(dimension)).first->second;
}

UnitExpression const& ComputationalUnits::timeUnit() const { return data_->timeUnit; }

unit_manager::Context const& ComputationalUnits::context() const { return data_->context(); }

std::uint64_t unit_factor_count(UnitExpression const& unit) { return unit.introspect().size(); }

}  // namespace korvane::compiler::core
