// A best guess at the type of an expression, while parts of the model have no type yet.
#pragma once

#include "korvane/expr_translator.hpp"

namespace korvane::compiler::core {

/// For one thread at a time, like its translator.
class KORVANE_API HeuristicExprTyper {
 public:
  explicit HeuristicExprTyper(ExprTranslator const& translator) : translator_(translator) {}

  /// None if the type depends on an instance path that has no value yet. In a sum or difference such an
  /// operand is taken to be like the first that has a type. Raises what the translation of a value raises.
  boost::optional<data2::core::Type> operator()(Expr const& expr) const;

 private:
  ExprTranslator translator_;
};

}  // namespace korvane::compiler::core
