// The typed translator: types each operation on typed expressions and builds its expression.
//
// What a model can get wrong raises a message without a frame, for the caller to locate.
#pragma once

#include "platform/data2/coerce.hpp"
#include "platform/data2/function_environment.hpp"
#include "platform/data2/indexer.hpp"

namespace data2::kel {

class OpTranslator {
 public:
  explicit OpTranslator(std::shared_ptr<Conventions const> conventions)
      : conventions_(std::move(conventions)) {}

  /// A sum may have more than two terms, which are added from the left.
  TypedExpression operator()(core::op::Id id, std::span<TypedExpression const> operands) const;

 private:
  std::shared_ptr<Conventions const> conventions_;
};

class FunctionTranslator {
 public:
  FunctionTranslator(std::shared_ptr<Conventions const> conventions, FunctionEnvironment environment)
      : conventions_(std::move(conventions)), environment_(std::move(environment)) {}

  bool available(brf::BasicHcIdPath<1> const& path) const { return environment_.find(path) != nullptr; }

  /// One typed expression for each output. `transform` is there for the function to use as it builds them.
  TypedExpressions1 operator()(brf::BasicHcIdPath<1> const& path, std::span<TypedExpression const> arguments,
                               NamedArguments const& namedArguments, Transform const& transform) const;

 private:
  std::shared_ptr<Conventions const> conventions_;
  FunctionEnvironment environment_;
};

class Concatenator {
 public:
  explicit Concatenator(std::shared_ptr<Conventions const> conventions)
      : conventions_(std::move(conventions)) {}

  /// Dimension 0 stacks the parts, 1 sets them side by side. They meet in a common unit and data type.
  /// A 0-by-0 part adds nothing, and a constant zero without unit takes the others' unit.
  TypedExpression operator()(std::size_t dimension, TypedExpressions1 const& parts) const;

 private:
  std::shared_ptr<Conventions const> conventions_;
};

/// Immutable; copies share the combiners and the functions.
class Translator {
 public:
  Translator(TypeCombiner typeCombiner, UnitCombiner unitCombiner, FunctionEnvironment environment,
             units2::core::Expr const& timeUnit);

  OpTranslator const& opTranslator() const { return opTranslator_; }
  FunctionTranslator const& functionTranslator() const { return functionTranslator_; }
  Concatenator const& concatenator() const { return concatenator_; }
  UnitBinder unitBinder() const { return {}; }
  ValueExtractor valueExtractor() const { return {}; }
  Indexer indexer() const { return {}; }

 private:
  Translator(std::shared_ptr<Conventions const> const& conventions, FunctionEnvironment environment);

  OpTranslator opTranslator_;
  FunctionTranslator functionTranslator_;
  Concatenator concatenator_;
};

}  // namespace data2::kel
