/*
 * Holds the shared, immutable definition behind Function and works out the shape of derivatives.
 * Comparing, hashing and fingerprinting all go by the contents of the definition, so functions
 * built separately from equal parts are equal.
 */
#include "platform/kel/function.hpp"

#include "platform/brf/stack_headroom.hpp"
#include "platform/kel/expression.hpp"

namespace kel::core {

// Defined here because the header only declares Expression, which itself needs Function to be
// complete.
struct Function::Definition {
  Parameters parameters;
  Expression body;
  Derivatives derivatives;

  static auto fields(auto& self) { return std::tie(self.parameters, self.body, self.derivatives); }
};

Function::Function(Parameters parameters, Expression body, Derivatives derivatives)
    : definition_(std::make_shared<Definition>(
          Definition{std::move(parameters), std::move(body), std::move(derivatives)})) {}

Function::Parameters const& Function::parameters() const { return definition_->parameters; }
Expression const& Function::body() const { return definition_->body; }
Function::Derivatives const& Function::derivatives() const { return definition_->derivatives; }

brf::Ordering Function::compare(Function const& other) const {
  // The same definition needs no comparison of its contents.
  return definition_ == other.definition_ ? brf::Ordering::Equal
                                          : brf::compare(*definition_, *other.definition_);
}

std::uint64_t Function::hash() const { return brf::hash_value(*definition_); }

void Function::incorporate(brf::Sink& sink) const { brf::incorporate_data(sink, *definition_); }

// The result is split before the argument, so the outer tuple follows the result. For a result (A,
// B) and an argument (X, Y) the type is ((A by X, A by Y), (B by X, B by Y)).
lang::core::Type FunctionChecker::expDerivativeType(lang::core::Type const& result,
                                                    lang::core::Type const& argument) {
  using lang::core::ArrayType, lang::core::TupleType, lang::core::Type;
  brf::check_stack_headroom();
  if (auto const* tuple = result.getIf<TupleType>()) {
    return TupleType(brf::transformed(tuple->types(),
                                      [&](Type const& part) { return expDerivativeType(part, argument); }));
  }
  if (auto const* tuple = argument.getIf<TupleType>()) {
    return TupleType(
        brf::transformed(tuple->types(), [&](Type const& part) { return expDerivativeType(result, part); }));
  }
  // Neither type is a tuple by now. A 2-by-3 result and a 4-by-1 argument give a 6-by-4 matrix.
  auto const count = [](Type const& type) { return type.get<ArrayType>().size().numElements(); };
  return ArrayType(lang::core::type::Id::Double, {count(result), count(argument)});
}

}  // namespace kel::core
