// Constant values with units, and their types.
#pragma once

#include <iosfwd>

#include "platform/lang/constant.hpp"
#include "platform/units/expr.hpp"

namespace data2::core {

BRF_USING_VALUE_PROTOCOL;

/// A data type, an array size and a unit.
class Type {
 public:
  Type(lang::core::ArrayType const& arrayType, units2::core::Expr const& unit)
      : arrayType_(arrayType), unit_(unit) {}
  Type(lang::core::type::Id dataType, lang::core::ArraySize const& size, units2::core::Expr const& unit)
      : arrayType_(dataType, size), unit_(unit) {}

  lang::core::ArrayType const& arrayType() const { return arrayType_; }
  lang::core::type::Id dataType() const { return arrayType_.base(); }
  lang::core::ArraySize const& size() const { return arrayType_.size(); }
  units2::core::Expr const& unit() const { return unit_; }

  static auto fields(auto& self) { return std::tie(self.arrayType_, self.unit_); }

 private:
  lang::core::ArrayType arrayType_;
  units2::core::Expr unit_;
};

using ValueData = brf::TaggedUnion<lang::core::Array<bool>, lang::core::Array<int>,
                                   lang::core::Array<unsigned long>, lang::core::Array<double>>;

/// An array with a unit. Copies share the elements.
class Value {
 public:
  /// The empty matrix of doubles, in the unit 1.
  Value();

  /// A scalar becomes a 1-by-1 array. Raises lang::core::UnexpectedIndex for a tuple.
  explicit Value(lang::core::Constant const& constant, units2::core::Expr const& unit = {});

  ValueData const& data() const { return data_; }
  units2::core::Expr const& unit() const { return unit_; }
  Type type() const;

  static auto fields(auto& self) { return std::tie(self.data_, self.unit_); }

 private:
  ValueData data_;
  units2::core::Expr unit_;
};

namespace linear_affine {

/// Whether a change of unit applies the factor alone, or the offset too.
enum class Id : std::int32_t { Invalid = -1, Linear = 0, Affine = 1 };

/// Reads "linear" or "affine". Any other word is consumed and gives Invalid.
std::istream& operator>>(std::istream& stream, Id& id);

}  // namespace linear_affine

/// The factor between two units and, for the kind Affine, the offset. Raises a message for different
/// dimensions.
units2::core::Conversion conversion(units2::core::Expr const& from, units2::core::Expr const& to,
                                    linear_affine::Id kind);

/// The value's array.
lang::core::Constant to_constant(Value const& value);

/// The value in another unit: in double, unless the numbers stay as they are. Raises a message for
/// a unit of another dimension.
Value convert(Value const& value, units2::core::Expr const& unit, linear_affine::Id kind);

/// "double", "2x3 logical", "{double, 'm/s'}".
std::u16string to_user_string(Type const& type);

/// "3.5", "[1, 2; 3, 4]", "{1000, 'm'}".
std::u16string to_user_string(Value const& value);

/// Write the user strings.
std::ostream& operator<<(std::ostream& stream, Type const& type);
std::ostream& operator<<(std::ostream& stream, Value const& value);

}  // namespace data2::core
