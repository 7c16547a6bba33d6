/*
 * Gives each operator id the name under which its function stands in op_function_environment. The
 * names must agree with those in the rows of operators.cpp, or a lookup there by this name raises
 * UnknownFunction.
 */
#include "platform/data2/op_id.hpp"

#include "platform/data2/messages.hpp"

namespace data2::core::op {

brf::HcId hc_name(Id id) {
  // clang-format off
  switch (id) {
    case Id::ElementPower: return brf::HcId("element_power");
    case Id::Power: return brf::HcId("power");
    case Id::Not: return brf::HcId("not");
    case Id::UnaryPlus: return brf::HcId("unary_plus");
    case Id::Negate: return brf::HcId("negate");
    case Id::Multiply: return brf::HcId("multiply");
    case Id::ElementMultiply: return brf::HcId("element_multiply");
    case Id::Divide: return brf::HcId("divide");
    case Id::ElementDivide: return brf::HcId("element_divide");
    case Id::Add: return brf::HcId("add");
    case Id::Subtract: return brf::HcId("subtract");
    case Id::Less: return brf::HcId("less");
    case Id::LessEqual: return brf::HcId("less_equal");
    case Id::Greater: return brf::HcId("greater");
    case Id::GreaterEqual: return brf::HcId("greater_equal");
    case Id::Equal: return brf::HcId("equal");
    case Id::NotEqual: return brf::HcId("not_equal");
    case Id::And: return brf::HcId("and");
    case Id::Or: return brf::HcId("or");
    // Kept apart from "and", as && and & are typed by different rules: short_circuit takes only
    // scalars, on_plain_numbers also arrays.
    case Id::LogicalAnd: return brf::HcId("logical_and");
    case Id::LogicalOr: return brf::HcId("logical_or");
  }
  // clang-format on
  throw brf::error<msg::UnknownOperator>(static_cast<long>(id));
}

}  // namespace data2::core::op
