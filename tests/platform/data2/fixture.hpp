// Typed operands in a few characters, and outcomes as text.
#pragma once

#include <sstream>

#include <gtest/gtest.h>

#include "platform/data2/translator.hpp"
#include "platform/kel/evaluator.hpp"
#include "support/raised.hpp"

namespace data2::kel::testing {

using core::op::Id;
using ::kel::core::Expression;
using lang::core::ArraySize;
using DataType = lang::core::type::Id;
using Path = brf::BasicHcIdPath<1>;
using Unit = units2::core::Expr;

/// The elements are in column-major order.
template <class T = double>
TypedExpression matrix(ArraySize const& size, std::type_identity_t<brf::SharedVector<T>> elements,
                       char const* unit = "1") {
  return TypedExpression(core::Value(lang::core::Array<T>(size, std::move(elements)), Unit(unit)));
}

template <class T>
TypedExpression q(T number, char const* unit = "1") {
  return matrix<T>({}, {number}, unit);
}

inline TypedExpression variable(char const* name, char const* unit = "1", ArraySize const& size = {}) {
  return {core::Type(DataType::Double, size, Unit(unit)), lang::core::ValuePath(std::string_view(name))};
}

inline TypedExpression tagged(TypedExpression const& typed) {
  return {typed.type(), ::kel::core::Tag(typed.expr(), ::kel::core::Origin(0, 0, 0, {}))};
}

std::string text(auto const& printable) { return (std::ostringstream() << printable).str(); }

/// Evaluates with the variable k as 2, and checks that the result is an array of the declared type.
inline core::Value evaluate(TypedExpression const& typed) {
  ::kel::core::ExpressionEvaluator evaluator;
  evaluator.symbolFcn([](auto const&) { return lang::core::Constant(lang::core::Array<double>(2)); }, 0);
  auto const constant = evaluator.evaluate(typed.expr());
  core::Value const value(constant, typed.type().unit());
  EXPECT_EQ(core::to_constant(value), constant) << typed;
  EXPECT_EQ(value.type(), typed.type()) << typed;
  return value;
}

struct Case {
  std::function<TypedExpression()> build;
  std::string expected;
};

/// A case of the expression, which is built when the case is checked.
#define CASE(expression, expected)       \
  Case {                                 \
    [&] { return expression; }, expected \
  }

/// Each case gives the expected value, or raises the expected failure.
inline void expect_values(std::vector<Case> const& cases) {
  for (std::size_t i = 0; i < cases.size(); ++i) {
    std::string value;
    auto const build = [&] { value = text(evaluate(cases[i].build())); };
    std::string const failure = test::raised_like(cases[i].expected, build);
    EXPECT_EQ(failure == "nothing" ? value : failure, cases[i].expected) << "case " << i;
  }
}

/// A translator whose different units meet in the fundamental unit, and whose time is in ms.
class Typing : public ::testing::Test {
 protected:
  Translator translator() {
    auto const combine = [this](Unit const& a, Unit const& b) {
      ++combinations;
      return a == b ? a : Unit(a.info().fundamental);
    };
    return {common_data_id, combine, functions, Unit("ms")};
  }

  TypedExpression op(Id id, auto const&... operands) {
    return translator().opTranslator()(id, TypedExpressions{operands...});
  }

  TypedExpression call(char const* path, TypedExpressions const& arguments,
                       NamedArguments const& named = {}) {
    return translator().functionTranslator()(Path(path), arguments, named, {}).front();
  }

  FunctionEnvironment functions = standard_function_environment();
  int combinations = 0;
};

}  // namespace data2::kel::testing
