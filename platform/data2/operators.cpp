/*
 * Keeps the operators as rows and makes a function from each. `make_function` joins a row's typing
 * rule with the operator it builds, and wraps the result if a transform is given. `find_operator`
 * reads a table indexed by id, made once without transforms, while `op_function_environment` makes
 * its functions afresh under the operators' names, so that each can have its own transform.
 */
#include "platform/data2/operators.hpp"

#include "platform/brf/immortal.hpp"
#include "platform/data2/function_environment.hpp"
#include "platform/data2/messages.hpp"
#include "platform/data2/rules.hpp"

namespace data2::kel {
namespace {

using core::op::Id;
using rules::OpId;

struct Row {
  Id id;
  char const* name;
  // Not unique: "+" and "-" each stand for a unary and a binary operator.
  char const* sign;
  rules::Rule rule;
  // Handed to the rule, which may build something else: matrix_product builds Multiply when one
  // side is a scalar, and short_circuit builds a Conditional.
  OpId builds;
};

// clang-format off
constexpr Row rows[] = {
    {Id::ElementPower,    "element_power",    ".^", rules::element_power,    OpId::Power},
    {Id::Power,           "power",            "^",  rules::matrix_power,     OpId::MatrixPower},
    {Id::Not,             "not",              "~",  rules::on_plain_number,  OpId::Not},
    {Id::UnaryPlus,       "unary_plus",       "+",  rules::keep_unit,        OpId::UnaryPlus},
    {Id::Negate,          "negate",           "-",  rules::keep_unit,        OpId::Negate},
    {Id::Multiply,        "multiply",         "*",  rules::matrix_product,   OpId::MatrixProduct},
    {Id::ElementMultiply, "element_multiply", ".*", rules::element_product,  OpId::Multiply},
    {Id::Divide,          "divide",           "/",  rules::scalar_quotient,  OpId::Divide},
    {Id::ElementDivide,   "element_divide",   "./", rules::element_product,  OpId::Divide},
    {Id::Add,             "add",              "+",  rules::sum,              OpId::Add},
    {Id::Subtract,        "subtract",         "-",  rules::sum,              OpId::Subtract},
    {Id::Less,            "less",             "<",  rules::comparison,       OpId::Less},
    {Id::LessEqual,       "less_equal",       "<=", rules::comparison,       OpId::LessEqual},
    {Id::Greater,         "greater",          ">",  rules::comparison,       OpId::Greater},
    {Id::GreaterEqual,    "greater_equal",    ">=", rules::comparison,       OpId::GreaterEqual},
    {Id::Equal,           "equal",            "==", rules::comparison,       OpId::Equal},
    {Id::NotEqual,        "not_equal",        "~=", rules::comparison,       OpId::NotEqual},
    {Id::And,             "and",              "&",  rules::on_plain_numbers, OpId::And},
    {Id::Or,              "or",               "|",  rules::on_plain_numbers, OpId::Or},
    {Id::LogicalAnd,      "logical_and",      "&&", rules::short_circuit,    OpId::And},
    {Id::LogicalOr,       "logical_or",       "||", rules::short_circuit,    OpId::Or},
};
// clang-format on

Function make_function(Row const& row, Transform const& transform) {
  FunctionOverload overload = rules::overload(row.rule, row.builds);
  if (transform) {
    // The old `translate` is captured by value, as this assignment replaces it.
    overload.translate = [translate = overload.translate, transform](Call const& call) {
      Outcome outcome = translate(call);
      // Null for a mismatch and for a list of outputs, which both pass through unchanged. A single
      // result keeps its type, so the transform must not change what the type says.
      auto const* result = outcome.getIf<TypedExpression>();
      return result ? TypedExpression(result->type(), transform(result->expr())) : outcome;
    };
  }
  Function function;
  function.add(std::move(overload));
  return function;
}

using Table = std::array<std::optional<Operator>, static_cast<std::size_t>(std::rbegin(rows)->id) + 1>;

// The size comes from the last row, 26 + 1 = 27 slots, so the row with the highest id must stay
// last. Ids without an operator, such as 1 and 3, leave an empty slot.
Table make_table() {
  Table table;
  for (Row const& row : rows)
    table[static_cast<std::size_t>(row.id)] = Operator{brf::HcId(row.name), row.sign, make_function(row, {})};
  return table;
}

}  // namespace

Operator const& find_operator(Id id) {
  static auto const& table = brf::immortal<Table>(make_table());
  auto const index = static_cast<std::size_t>(id);
  // The cast turns a negative id into a huge index, which the first test catches before the slot
  // is read.
  if (index >= table.size() || !table[index]) throw brf::error<msg::UnknownOperator>(static_cast<long>(id));
  return *table[index];
}

core::ArgSpecSet const& OpRequiredConstants::operator()(Id id, std::size_t numOperands) const {
  // No names are passed, as operators have only positional arguments. Two operands of `power` give
  // the exponent; three fit no signature and give the empty set.
  return find_operator(id).function.requiredConstants(numOperands, {});
}

FunctionEnvironment op_function_environment(boost::function<Transform(Id)> const& transformOf) {
  FunctionEnvironment environment;
  for (Row const& row : rows) {
    environment.add(brf::BasicHcIdPath<1>(row.name),
                    make_function(row, transformOf ? transformOf(row.id) : Transform()));
  }
  return environment;
}

}  // namespace data2::kel

brf::HcId data2::core::op::hc_name(Id id) { return kel::find_operator(id).name; }
