// The named units.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace unit_manager {

class Context;

/// The size of a unit in fundamental units: `multiple` times ten to the power `decimalExponent`. Prefixes
/// only add to the exponent, so they round nothing. The rest is wider than a double, so that the rounding
/// that shows in a conversion factor is the last one.
struct Scale {
  long double multiple = 1;
  long double decimalExponent = 0;
};

/// A named unit, such as "km". Units are told apart, and ordered, by their addresses.
class Unit {
 public:
  /// In the order in which a product lists them.
  static std::span<Unit const> all();

  /// Null for an unknown name.
  static Unit const* find(std::string_view name);

  Context const& getContext() const;

  bool isAffine() const { return zero != 0; }

  std::string name;
  std::string_view dimension;  // as unit text, in fundamental units
  Scale scale;
  long double zero = 0;   // where its scale begins, in fundamental units
  bool coherent = false;  // whether it is the SI's own unit of its dimension
};

}  // namespace unit_manager
