/*
 * Supplies the attribute names of variables as identifiers, each built at its first use and shared
 * by reference after that, and converts a priority to and from an integer value.
 */
#include "korvane/variable_attributes.hpp"

#include "messages/messages.hpp"

namespace korvane::compiler::core {

brf::HcId const& value_name() {
  static brf::HcId const name("value");
  return name;
}

brf::HcId const& priority_name() {
  static brf::HcId const name("priority");
  return name;
}

brf::HcId const& nominal_name() {
  static brf::HcId const name("nominal");
  return name;
}

brf::HcId const& imin_name() {
  static brf::HcId const name("imin");
  return name;
}

brf::HcId const& imax_name() {
  static brf::HcId const name("imax");
  return name;
}

kel::core::Priority::Type to_priority(data2::core::Value const& value) {
  auto const* array = value.data().getIf<lang::core::Array<int>>();
  // Only a scalar of int elements passes; another element type or an array shape raises.
  if (!array || !array->size().isScalar()) throw brf::error<msg::InvalidVarPriority>();
  return static_cast<kel::core::Priority::Type>(array->elements().front());
}

data2::core::Value to_value(kel::core::Priority::Type priority) {
  return data2::core::Value(static_cast<int>(priority));
}

}  // namespace korvane::compiler::core
