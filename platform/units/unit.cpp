/*
 * Builds the table of named units from the definitions and the prefixes on first use, and finds
 * units in it by name. Afterwards the table does not change, so callers may keep pointers to its
 * units. These lie in one vector in the order of the definitions, and since units are ordered by
 * address, that order also decides how products read.
 */
#include "platform/units/unit.hpp"

#include <algorithm>
#include <numbers>
#include <unordered_map>
#include <vector>

#include "platform/brf/immortal.hpp"

namespace unit_manager {
namespace {

/// Flags. A unit of the SI is suggested in the form whose scale is 1, which for "g" is "kg".
enum Traits { Plain = 0, Prefixed = 1, SI = 2 };

// A scale left out is 1, and one number alone leaves the power of ten at 0: {1, 5} for bar is 10^5
// kg/(m*s^2).
struct Definition {
  std::string_view name;
  int traits;
  std::string_view dimension;
  Scale scale = {};
  long double zero = 0;
};

struct Prefix {
  std::string_view name;
  int decimalExponent;
};

// The empty prefix stands for the unit itself, which enters the table whatever its traits.
constexpr Prefix prefixes[] = {{"G", 9},  {"M", 6},  {"k", 3},  {"", 0},   {"c", -2},
                               {"m", -3}, {"u", -6}, {"n", -9}, {"p", -12}};

constexpr long double turn = 2 * std::numbers::pi_v<long double>;
constexpr long double inch = 0.0254L;
constexpr long double pound = 0.45359237L;
// In newtons, about 4.44822. Divided by the square of an inch in metres it gives psi, about
// 6894.76 Pa.
constexpr long double pound_force = pound * 9.80665L;
// The size of one degree in kelvins. The suffix L makes the division a long double one, so no
// digits are lost before the scale is used.
constexpr long double fahrenheit = 5.0L / 9;

// The order makes products read as they are usually written: N*m, V*A, A*hr, J/(kg*K).
// clang-format off
constexpr Definition definitions[] = {
    {"N",    SI | Prefixed, "kg*m/s^2"},
    {"lbf",  Plain,         "kg*m/s^2",         {pound_force}},
    {"Pa",   SI | Prefixed, "kg/(m*s^2)"},
    {"bar",  Prefixed,      "kg/(m*s^2)",       {1, 5}},
    {"atm",  Plain,         "kg/(m*s^2)",       {101325}},
    {"psi",  Plain,         "kg/(m*s^2)",       {pound_force / (inch * inch)}},
    {"J",    SI | Prefixed, "kg*m^2/s^2"},
    {"W",    SI | Prefixed, "kg*m^2/s^3"},
    {"V",    SI | Prefixed, "kg*m^2/(A*s^3)"},
    {"Ohm",  SI | Prefixed, "kg*m^2/(A^2*s^3)"},
    {"S",    SI | Prefixed, "A^2*s^3/(kg*m^2)"},
    {"F",    SI | Prefixed, "A^2*s^4/(kg*m^2)"},
    {"C",    SI | Prefixed, "A*s"},
    {"Wb",   SI | Prefixed, "kg*m^2/(A*s^2)"},
    {"T",    SI | Prefixed, "kg/(A*s^2)"},
    {"H",    SI | Prefixed, "kg*m^2/(A^2*s^2)"},
    {"g",    SI | Prefixed, "kg",               {1, -3}},
    {"lbm",  Plain,         "kg",               {pound}},
    {"l",    Prefixed,      "m^3",              {1, -3}},
    {"m",    SI | Prefixed, "m"},
    {"in",   Plain,         "m",                {inch}},
    {"ft",   Plain,         "m",                {12 * inch}},
    {"mi",   Plain,         "m",                {63360 * inch}},
    {"A",    SI | Prefixed, "A"},
    {"s",    SI | Prefixed, "s"},
    {"min",  Plain,         "s",                {60}},
    {"hr",   Plain,         "s",                {3600}},
    {"day",  Plain,         "s",                {86400}},
    {"Hz",   SI | Prefixed, "1/s"},
    {"rpm",  Plain,         "1/s",              {turn / 60}},
    {"mol",  SI | Prefixed, "mol"},
    {"K",    SI | Prefixed, "K"},
    {"degC", Plain,         "K",                {1},          273.15L},
    {"degF", Plain,         "K",                {fahrenheit}, 459.67L * fahrenheit},
    {"cd",   SI,            "cd"},
    {"rad",  Plain,         "1"},
    {"deg",  Plain,         "1",                {turn / 360}},
    {"rev",  Plain,         "1",                {turn}},
};
// clang-format on

Unit make_unit(Prefix const& prefix, Definition const& definition) {
  Scale const scale{definition.scale.multiple, definition.scale.decimalExponent + prefix.decimalExponent};
  // For "kg" the exponents -3 and 3 cancel, so it is coherent, while "g" and "Mg" are not. Only
  // the power of ten is looked at, so a definition marked SI must have the multiple 1.
  bool const coherent = (definition.traits & SI) && scale.decimalExponent == 0;
  return {std::string(prefix.name).append(definition.name), definition.dimension, scale, definition.zero,
          coherent};
}

// Keeps a prefixed form from taking a defined name: were "in" Prefixed, its form with "m" would be
// "min", which is the minute.
bool is_whole_name(std::string_view name) {
  return std::ranges::find(definitions, name, &Definition::name) != std::end(definitions);
}

struct Table {
  Table() {
    for (Definition const& definition : definitions) {
      for (Prefix const& prefix : prefixes) {
        Unit unit = make_unit(prefix, definition);
        if (prefix.name.empty() || ((definition.traits & Prefixed) && !is_whole_name(unit.name))) {
          units.push_back(std::move(unit));
        }
      }
    }
    // The map is filled only once the vector is complete, because growth would move the units and
    // leave both the pointers and the views of their names dangling.
    for (Unit const& unit : units) byName.emplace(unit.name, &unit);
  }

  // The map points into this vector, so a copied Table would still refer to the units of the
  // first.
  std::vector<Unit> units;
  std::unordered_map<std::string_view, Unit const*> byName;
};

Table const& table() {
  static Table const& instance = brf::immortal<Table>();
  return instance;
}

}  // namespace

std::span<Unit const> Unit::all() { return table().units; }

// Names must match exactly, case included: "mS" is a thousandth of S and "ms" a thousandth of s.
Unit const* Unit::find(std::string_view name) {
  auto const found = table().byName.find(name);
  return found == table().byName.end() ? nullptr : found->second;
}

}  // namespace unit_manager
