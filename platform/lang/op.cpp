/*
 * Evaluates operators on constants by way of one table, whose rows hold an operator's name, arity,
 * kind of result type and element functions. `apply` checks the arity, sends inverses and true
 * matrix operands to the functions of `matrix`, and passes the rest to `elementwise`, which
 * settles the data type and the shape and then generates the elements one by one. An operator with
 * an accumulated form is folded from the left over its operands, two at a time. The table is in
 * the order of op::Id and the list `accumulated` in that of accum::Id, so the numbers of the
 * identifiers serve as positions.
 */
#include "platform/lang/op.hpp"

#include "platform/lang/elements.hpp"
#include "platform/lang/matrix.hpp"
#include "platform/lang/messages.hpp"

namespace lang::core {
namespace {

using op::Id;

/// The data type of a result.
enum class Gives {
  Double,
  Logical,
  Common,  // the integer type that all operands have, otherwise double
};

/// What an operator does to one element of each operand. A unary one ignores the second.
template <class Number>
using Function = Number (*)(Number, Number);

struct Operator {
  Id id;
  std::string_view name;
  std::size_t arity;
  Gives gives;
  Function<double> onDoubles = nullptr;
  Function<Exact> onExacts = nullptr;  // unless it gives double
};

// The lambda is passed just for its type: being captureless, it can be made anew inside
// `function`, which converts to a plain function pointer for either number type. Whether it can be
// called with a single double decides the arity.
template <Gives gives, class Lambda>
constexpr Operator row(Id id, std::string_view name, Lambda) {
  constexpr bool unary = std::invocable<Lambda, double>;
  constexpr auto function = []<class Number>(Number a, [[maybe_unused]] Number b) -> Number {
    if constexpr (unary) {
      return Lambda()(a);
    } else {
      return Lambda()(a, b);
    }
  };
  Operator entry{id, name, unary ? 1 : 2, gives, function};
  if constexpr (gives != Gives::Double) entry.onExacts = function;
  return entry;
}

template <class Number>
Number mod(Number dividend, Number divisor) {
  // fmod takes the sign of the dividend, but the result has that of the divisor: mod(-7, 3) has
  // the remainder -1 and gives 2, mod(7, -3) has 1 and gives -2.
  Number const remainder = std::fmod(dividend, divisor);
  // Without this, mod(4, -2) would be -2 and mod(-4, 2) would be -0.
  if (remainder == 0) return 0;
  return (remainder < 0) == (divisor < 0) ? remainder : remainder + divisor;
}

// Both comparisons are false for a NaN, which would otherwise come out as 0.
double sign(double x) { return std::isnan(x) ? x : (x > 0) - (x < 0); }

/// A NaN is an error even where the other operand decides.
int count_true(auto a, auto b) { return to_logical(a) + to_logical(b); }

// clang-format off
constexpr std::array operators = {
    row<Gives::Common> (Id::UnaryPlus,     "+",     [](auto x) { return x; }),
    row<Gives::Common> (Id::Negate,        "-",     [](auto x) { return -x; }),
    row<Gives::Logical>(Id::Not,           "~",     [](auto x) { return !to_logical(x); }),
    row<Gives::Common> (Id::Add,           "+",     [](auto a, auto b) { return a + b; }),
    row<Gives::Common> (Id::Subtract,      "-",     [](auto a, auto b) { return a - b; }),
    row<Gives::Common> (Id::Multiply,      ".*",    [](auto a, auto b) { return a * b; }),
    row<Gives::Double> (Id::Divide,        "./",    [](auto a, auto b) { return a / b; }),
    row<Gives::Common> (Id::Mod,           "mod",   [](auto a, auto b) { return mod(a, b); }),
    row<Gives::Double> (Id::Power,         ".^",    [](auto a, auto b) { return std::pow(a, b); }),
    row<Gives::Logical>(Id::Less,          "<",     [](auto a, auto b) { return a < b; }),
    row<Gives::Logical>(Id::LessEqual,     "<=",    [](auto a, auto b) { return a <= b; }),
    row<Gives::Logical>(Id::Greater,       ">",     [](auto a, auto b) { return a > b; }),
    row<Gives::Logical>(Id::GreaterEqual,  ">=",    [](auto a, auto b) { return a >= b; }),
    row<Gives::Logical>(Id::Equal,         "==",    [](auto a, auto b) { return a == b; }),
    row<Gives::Logical>(Id::NotEqual,      "~=",    [](auto a, auto b) { return a != b; }),
    row<Gives::Logical>(Id::And,           "&",     [](auto a, auto b) { return count_true(a, b) == 2; }),
    row<Gives::Logical>(Id::Or,            "|",     [](auto a, auto b) { return count_true(a, b) > 0; }),
    Operator{Id::Inv, "inv", 1, Gives::Double},
    row<Gives::Double> (Id::Sqrt,          "sqrt",  [](auto x) { return std::sqrt(x); }),
    row<Gives::Double> (Id::Exp,           "exp",   [](auto x) { return std::exp(x); }),
    row<Gives::Double> (Id::Log,           "log",   [](auto x) { return std::log(x); }),
    row<Gives::Double> (Id::Log10,         "log10", [](auto x) { return std::log10(x); }),
    row<Gives::Double> (Id::Sin,           "sin",   [](auto x) { return std::sin(x); }),
    row<Gives::Double> (Id::Cos,           "cos",   [](auto x) { return std::cos(x); }),
    row<Gives::Double> (Id::Tan,           "tan",   [](auto x) { return std::tan(x); }),
    row<Gives::Double> (Id::Asin,          "asin",  [](auto x) { return std::asin(x); }),
    row<Gives::Double> (Id::Acos,          "acos",  [](auto x) { return std::acos(x); }),
    row<Gives::Double> (Id::Atan,          "atan",  [](auto x) { return std::atan(x); }),
    row<Gives::Double> (Id::Sinh,          "sinh",  [](auto x) { return std::sinh(x); }),
    row<Gives::Double> (Id::Cosh,          "cosh",  [](auto x) { return std::cosh(x); }),
    row<Gives::Double> (Id::Tanh,          "tanh",  [](auto x) { return std::tanh(x); }),
    row<Gives::Double> (Id::Floor,         "floor", [](auto x) { return std::floor(x); }),
    row<Gives::Double> (Id::Ceil,          "ceil",  [](auto x) { return std::ceil(x); }),
    row<Gives::Double> (Id::Round,         "round", [](auto x) { return std::round(x); }),
    row<Gives::Double> (Id::Fix,           "fix",   [](auto x) { return std::trunc(x); }),
    row<Gives::Double> (Id::Atan2,         "atan2", [](auto a, auto b) { return std::atan2(a, b); }),
    row<Gives::Double> (Id::Sign,          "sign",  [](auto x) { return sign(x); }),
    row<Gives::Common> (Id::Abs,           "abs",   [](auto x) { return std::abs(x); }),
    row<Gives::Common> (Id::Max,           "max",   [](auto a, auto b) { return std::fmax(a, b); }),
    row<Gives::Common> (Id::Min,           "min",   [](auto a, auto b) { return std::fmin(a, b); }),
    // The functions of these two serve where an operand of one element makes them element-wise.
    row<Gives::Double> (Id::MatrixPower,   "^",     [](auto a, auto b) { return std::pow(a, b); }),
    row<Gives::Double> (Id::MatrixProduct, "*",     [](auto a, auto b) { return a * b; }),
};
// clang-format on

static_assert(std::all_of(operators.begin(), operators.end(), [](Operator const& entry) {
  // `describe` finds a row by the number of its identifier, so a row out of place would compute
  // another operator. Here it fails to compile instead.
  return &entry == &operators[static_cast<std::size_t>(entry.id)];
}));

/// In the order of accum::Id.
constexpr std::array accumulated = {Id::Add, Id::Multiply, Id::And, Id::Or, Id::Max, Id::Min};

Operator const& describe(Id id) { return operators.at(static_cast<std::size_t>(id)); }

// An operand of one element takes on the shape of the other. The left shape is tested because a
// scalar has none: a scalar and a 1-by-1 array, in either order, give a 1-by-1 array.
Shape common_shape(Operator const& entry, Elements const& left, Elements const& right) {
  if (right.isSingle()) return left.shape() ? left.shape() : right.shape();
  if (left.isSingle() || *left.shape() == *right.shape()) return right.shape();
  throw brf::error<msg::OperandSizeMismatch>(std::string(entry.name), to_user_string(left.size()),
                                             to_user_string(right.size()));
}

Constant elementwise(Operator const& entry, Elements const& left, Elements const& right) {
  type::Id const result = op::result_type(entry.id, left.dataType(), right.dataType());
  auto const compute = [&]<class Number>(Function<Number> function) {
    return generate(result, common_shape(entry, left, right),
                    [&](std::size_t i) { return function(left.at<Number>(i), right.at<Number>(i)); });
  };
  // An operator that gives double has no `onExacts`, so a double result must take `onDoubles`.
  // Comparing an integer with a double goes through Exact, because in double 2^53 + 1 would round
  // to 2^53 and count as equal to it.
  bool const onDoubles = result == type::Id::Double ||
                         (left.dataType() == type::Id::Double && right.dataType() == type::Id::Double);
  return onDoubles ? compute(entry.onDoubles) : compute(entry.onExacts);
}

}  // namespace

std::size_t op::arity(Id id) { return describe(id).arity; }

std::string_view op::name(Id id) { return describe(id).name; }

type::Id op::result_type(Id id, type::Id operand) { return result_type(id, operand, operand); }

type::Id op::result_type(Id id, type::Id left, type::Id right) {
  Gives const gives = describe(id).gives;
  if (gives == Gives::Logical) return type::Id::Logical;
  // Two ints give an int, while an int and an unsigned long give a double. Logicals are left out
  // of the common type, so that true + true is 2 and not a logical.
  return gives == Gives::Common && left == right && left != type::Id::Logical ? left : type::Id::Double;
}

std::optional<accum::Id> accum::from_base(op::Id id) {
  auto const* found = std::find(accumulated.begin(), accumulated.end(), id);
  if (found == accumulated.end()) return std::nullopt;
  // The position is the number in accum::Id: And stands at 2, which is All.
  return static_cast<accum::Id>(found - accumulated.begin());
}

op::Id accum::to_base(accum::Id id) { return accumulated.at(static_cast<std::size_t>(id)); }

InvalidOpArity::InvalidOpArity(op::Id id, std::size_t operandCount)
    : std::logic_error("operator '" + std::string(op::name(id)) + "' has arity " +
                       std::to_string(op::arity(id)) + ", not " + std::to_string(operandCount)) {}

void check_arity(op::Id id, std::size_t operandCount) {
  if (operandCount == 0) throw InvalidExpressions1();
  // Max passes with one operand or with five, Subtract with two alone.
  if (operandCount != op::arity(id) && !accum::from_base(id)) throw InvalidOpArity(id, operandCount);
}

Constant apply(op::Id id, Constant const& operand) {
  check_arity(id, 1);
  Elements const elements(operand);
  // The row of Inv has no element function, so it must not get as far as `elementwise`.
  if (id == Id::Inv) return matrix::inverse(elements);
  if (op::arity(id) == 1) return elementwise(describe(id), elements, elements);
  // The conversion gives a single operand the type that a longer fold would have: one logical
  // under Add becomes a double, one number under Or a logical.
  return convert(op::result_type(id, elements.dataType()), operand);  // a fold with nothing to combine
}

Constant apply(op::Id id, Constant const& left, Constant const& right) {
  check_arity(id, 2);
  Elements const a(left);
  Elements const b(right);
  // With an operand of one element, `*` scales the other, so the sizes need not fit as for a
  // matrix product.
  if (id == Id::MatrixProduct && !a.isSingle() && !b.isSingle()) return matrix::product(a, b);
  // One operand with more elements is enough to get here, so 2 ^ [1, 2] raises
  // InvalidMatrixExponent instead of being spread over the elements.
  if (id == Id::MatrixPower && !(a.isSingle() && b.isSingle())) return matrix::power(a, right);
  return elementwise(describe(id), a, b);
}

Constant apply(op::Id id, std::span<Constant const> operands) {
  check_arity(id, operands.size());
  if (operands.size() == 1) return apply(id, operands[0]);
  Constant result = apply(id, operands[0], operands[1]);
  // Data types are settled pair by pair. In a sum of int, int and double, the first two are added
  // as ints and can overflow before the double is reached.
  for (Constant const& operand : operands.subspan(2)) result = apply(id, result, operand);
  return result;
}

}  // namespace lang::core
