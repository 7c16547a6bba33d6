// Functions that are defined by an expression.
#pragma once

#include <memory>

#include "platform/lang/path.hpp"

namespace kel::core {

class Expression;

/// Copies share the definition. To the walks over a call, the function is a single attribute: they do not
/// enter its body.
class Function {
 public:
  using Parameters = lang::core::tmpl::Expressions<lang::core::ValuePath>;
  using Derivatives = lang::core::tmpl::Expressions<Expression>;

  /// `derivatives` are those of the body with respect to each parameter.
  Function(Parameters parameters, Expression body, Derivatives derivatives);

  Parameters const& parameters() const;
  Expression const& body() const;
  Derivatives const& derivatives() const;

  brf::Ordering compare(Function const& other) const;
  std::uint64_t hash() const;
  void incorporate(brf::Sink& sink) const;

 private:
  struct Definition;

  std::shared_ptr<Definition const> definition_;
};

struct FunctionChecker {
  /// The type of the derivative of a result with respect to an argument: a matrix of doubles with a row for
  /// each element of the result and a column for each of the argument. A tuple gives a tuple.
  static lang::core::Type expDerivativeType(lang::core::Type const& result, lang::core::Type const& argument);
};

}  // namespace kel::core
