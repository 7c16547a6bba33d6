// The table of the operators.
#pragma once

#include "platform/data2/function.hpp"
#include "platform/data2/op_id.hpp"

namespace data2::kel {

struct Operator {
  brf::HcId name;
  std::string sign;
  Function function;
};

/// Raises UnknownOperator.
Operator const& find_operator(core::op::Id id);

}  // namespace data2::kel
