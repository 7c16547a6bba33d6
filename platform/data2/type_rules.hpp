// The terms in which an overload declares its constraints and types. A number in a term is the position
// of an argument in that declaration. An argument that its declared unit rescales counts as double.
#pragma once

#include "platform/data2/value.hpp"
#include "platform/lang/kinds.hpp"

namespace data2::core {

// clang-format off
struct ArgDataType { std::size_t argument; };
struct CommonDataType { std::size_t first, second; };
struct DifferenceDataType { std::size_t first, second; };
struct ArgSize { std::size_t argument; };
struct ArgUnit { std::size_t argument; };
struct CommonUnit { std::size_t first, second; };

/// A fixed product of named units; by default of none, which is the unit 1.
struct UnitProduct { units2::core::Expr unit; };
// clang-format on

using DataTypeExpr = brf::TaggedUnion<lang::core::type::Id, ArgDataType, CommonDataType, DifferenceDataType>;
using SizeExpr = brf::TaggedUnion<lang::core::ArraySize, ArgSize>;
using UnitExpr = brf::TaggedUnion<UnitProduct, ArgUnit, CommonUnit>;

struct TypeCtor {
  TypeCtor(DataTypeExpr const& d, SizeExpr const& s, UnitExpr const& u) : dataType(d), size(s), unit(u) {}

  DataTypeExpr dataType;
  SizeExpr size;
  UnitExpr unit;
};

using TypeExpr = TypeCtor;

class ConstantExpr;
using ConstantExprs = lang::core::tmpl::Expressions<ConstantExpr>;

// clang-format off
struct Commensurate { std::size_t first, second; };
struct SameSize { std::size_t first, second; };
struct IsScalar { std::size_t argument; };
// clang-format on

/// Whether the unit is 1.
struct Unitless {
  explicit Unitless(UnitExpr const& u) : unit(u) {}

  UnitExpr unit;
};

/// The number of a data type.
struct FromDataType {
  explicit FromDataType(DataTypeExpr const& d) : dataType(d) {}

  DataTypeExpr dataType;
};

/// An operator over terms, such as ConstantOp(lang::core::op::Id::Equal, a, b).
using ConstantOp = lang::core::tmpl::Op<ConstantExpr, false>;

/// A number that follows from the arguments' types. As a constraint it holds when it is not 0.
class ConstantExpr
    : public brf::TaggedUnion<Commensurate, SameSize, IsScalar, Unitless, FromDataType, ConstantOp> {
 public:
  using TaggedUnion::TaggedUnion;
};

}  // namespace data2::core

namespace data2::kel {

inline core::DataTypeExpr arg_data_type(std::size_t i) { return core::ArgDataType{i}; }
inline core::SizeExpr arg_size(std::size_t i) { return core::ArgSize{i}; }
inline core::UnitExpr arg_unit(std::size_t i) { return core::ArgUnit{i}; }

/// What the translator's type combiner gives.
inline core::DataTypeExpr common_data_type(std::size_t i, std::size_t j) {
  return core::CommonDataType{i, j};
}

/// What subtracting two values of the common data type gives: that type, but double for logicals.
inline core::DataTypeExpr difference_data_type(std::size_t i, std::size_t j) {
  return core::DifferenceDataType{i, j};
}

/// What the translator's unit combiner gives; beside a constant zero without unit, the other's unit.
inline core::UnitExpr common_unit(std::size_t i, std::size_t j) { return core::CommonUnit{i, j}; }

/// A constant zero without unit is commensurate with everything.
inline core::ConstantExprs commensurate_unit(std::size_t i, std::size_t j) {
  return {core::Commensurate{i, j}};
}
inline core::ConstantExprs same_size(std::size_t i, std::size_t j) { return {core::SameSize{i, j}}; }
inline core::ConstantExprs scalar(std::size_t i) { return {core::IsScalar{i}}; }

}  // namespace data2::kel
