/*
 * Types operator and function calls and builds their expressions. Both translators find the
 * function, join the operands and the shared conventions into a Call, and let the function match
 * it. A mismatch becomes the exception that the function words for that call.
 */
#include "platform/data2/translator.hpp"

#include "platform/data2/operators.hpp"

namespace data2::kel {

TypedExpression OpTranslator::operator()(core::op::Id id, std::span<TypedExpression const> operands) const {
  // Longer sums are folded from the left, two operands at a time: a + b + c is typed as (a + b) +
  // c. The inner calls have exactly two operands, so they pass this test by and the recursion
  // ends.
  if (id == core::op::Id::Add && operands.size() > 2) {
    TypedExpression sum = operands[0];
    for (TypedExpression const& term : operands.subspan(1)) sum = (*this)(id, std::array{sum, term});
    return sum;
  }
  Operator const& op = find_operator(id);
  NamedArguments const none;
  Transform const identity;
  Call const call{operands, none, *conventions_, identity};
  Outcome outcome = op.function.match(call);
  // An operator has one output, so an outcome that is not a typed expression is read as a
  // mismatch.
  if (auto* result = outcome.getIf<TypedExpression>()) return std::move(*result);
  throw op.function.failure(op.sign, call, outcome.get<Mismatch>());
}

TypedExpressions1 FunctionTranslator::operator()(brf::BasicHcIdPath<1> const& path,
                                                 std::span<TypedExpression const> arguments,
                                                 NamedArguments const& namedArguments,
                                                 Transform const& transform) const {
  Function const& function = environment_.get(path);
  Call const call{arguments, namedArguments, *conventions_, transform};
  // Anything but a mismatch is moved into a list, so a function with a single output gives a list
  // of one.
  return function.match(call).visit(
      [&](Mismatch mismatch) -> TypedExpressions1 { throw function.failure(path.string(), call, mismatch); },
      [](auto& outputs) { return TypedExpressions1(std::move(outputs)); });
}

// Packs the combiners and the time unit into one constant object, then delegates, so that all
// three parts hold the same conventions.
Translator::Translator(TypeCombiner typeCombiner, UnitCombiner unitCombiner, FunctionEnvironment environment,
                       units2::core::Expr const& timeUnit)
    : Translator(std::make_shared<Conventions const>(
                     Conventions{std::move(typeCombiner), std::move(unitCombiner), timeUnit}),
                 std::move(environment)) {}

Translator::Translator(std::shared_ptr<Conventions const> const& conventions, FunctionEnvironment environment)
    : opTranslator_(conventions),
      functionTranslator_(conventions, std::move(environment)),
      concatenator_(conventions) {}

}  // namespace data2::kel
