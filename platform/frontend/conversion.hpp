// How a value in an affine unit, such as degC, is brought to another unit.
#pragma once

#include <cstdint>

namespace korvane::compiler::core {

struct ConversionType {
  enum Type : std::int32_t {
    Affine = 0,  // by factor and offset, as a temperature is
    Linear = 1,  // by the factor alone, as a difference of temperatures is
  };
};

/// The conversion that a declaration asks for.
class Conversion {
 public:
  Conversion(ConversionType::Type value = ConversionType::Affine) : value_(value) {}

  ConversionType::Type value() const { return value_; }

 private:
  ConversionType::Type value_;
};

}  // namespace korvane::compiler::core
