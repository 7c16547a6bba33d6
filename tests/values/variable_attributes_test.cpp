/*
 * Checks that variable priorities convert to and from their Value form, which inputs that
 * conversion rejects, and how the attribute names are spelled.
 */
#include "korvane/variable_attributes.hpp"

#include <gtest/gtest.h>

#include "support/raised.hpp"

namespace korvane::compiler::core {
namespace {

using data2::core::Value;
using kel::core::Priority;
using Ints = lang::core::Array<int>;

TEST(VariableAttributes, Names) {
  auto const names = {value_name(), priority_name(), nominal_name(), imin_name(), imax_name()};
  EXPECT_EQ(brf::join(names, " ", &brf::HcId::view), "value priority nominal imin imax");
}

TEST(VariableAttributes, APriorityIsAScalarIntInAnyUnit) {
  EXPECT_EQ(to_value(Priority::High), Value(Ints(2)));
  EXPECT_EQ(to_priority(Value(1, units2::core::Expr("km"))), Priority::Low);
  // A negative number comes back as -7, neither clamped nor rejected.
  EXPECT_EQ(to_priority(to_value(static_cast<Priority::Type>(-7))), -7);

  // The first three fail on element type, though C++ itself would convert them to int; the last
  // two hold ints but are not scalars.
  for (Value const& value :
       {Value(1.0), Value(true), Value(1UL), Value(Ints({1, 2}, {1, 2})), Value(Ints({0, 0}, {}))}) {
    EXPECT_EQ(test::raised([&] { to_priority(value); }), "InvalidVarPriority") << value;
  }
}

}  // namespace
}  // namespace korvane::compiler::core
