// Typed functions: the one mechanism behind operators, built-in functions and a client's functions.
#pragma once

#include <memory>
#include <span>

#include "platform/data2/arg_spec.hpp"
#include "platform/data2/conventions.hpp"
#include "platform/data2/typed_expression.hpp"

namespace data2::kel {

using NamedArguments = brf::SharedVector<std::pair<brf::HcId, TypedExpression>>;

/// A call that is being typed.
struct Call {
  std::span<TypedExpression const> arguments;
  NamedArguments const& namedArguments;
  Conventions const& conventions;
  Transform const& transform;
};

/// Why an overload declines a call.
enum class Mismatch {
  Signature,
  Types,
  Units,
  Sizes,
  AffineUnit,
  Dimension,
  NotScalar,
  NotSquare,
  NotConstant,
  Exponent,
};

/// A mismatch, the one output, or the list of outputs.
using Outcome = brf::TaggedUnion<Mismatch, TypedExpression, TypedExpressions1>;

/// The arguments that an overload takes. All of them must be given.
struct Signature {
  std::size_t numPositional = 0;
  std::vector<brf::HcId> names = {};
  core::ArgSpecSet requiredConstants = {};
};

struct FunctionOverload {
  Signature signature;

  /// Sees only calls that fit the signature.
  std::function<Outcome(Call const&)> translate;
};

/// A list of overloads, tried in order, and a failure function. Copies share these until one changes.
class Function {
 public:
  using FailFcn = boost::function<brf::MessageException(
      lang::core::tmpl::Expressions<TypeOrValue> const& arguments,
      brf::SharedVector<std::pair<brf::HcId, TypeOrValue>> const& namedArguments)>;

  Function();

  void add(FunctionOverload overload);

  /// Sets what gives the error when every overload declines. It sees only calls that fit the signature of
  /// some overload. Without one, the error tells why the last such overload declined.
  void failFcn(FailFcn fail);

  /// The arguments that some overload of this signature needs as constants. Valid until the function changes.
  core::ArgSpecSet const& requiredConstants(std::size_t numPositional,
                                            std::span<brf::HcId const> names) const;

  /// The outputs of the first overload that accepts the call, or else a mismatch to give to `failure`.
  Outcome match(Call const& call) const;

  /// The error of a declined call, for a function that the modeller knows as `name`.
  [[nodiscard]] brf::MessageException failure(std::string const& name, Call const& call,
                                              Mismatch mismatch) const;

 private:
  struct Data;

  std::shared_ptr<Data const> data_;
};

}  // namespace data2::kel
