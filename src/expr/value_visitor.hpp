// One handler for each alternative of an expression in value position.
#pragma once

#include <boost/container/small_vector.hpp>

#include "expr/constants.hpp"
#include "translator/context.hpp"

namespace korvane::compiler::core {

/// One entry for each operand or argument. One or two need no allocation.
template <class T>
using PerOperand = boost::container::small_vector<T, 2>;

/// The positional arguments of a call. One argument may give any number of values.
struct TranslatedArguments {
  PerOperand<TypedExpression> values;

  /// For each value, whether its argument references a run-time parameter.
  PerOperand<bool> rtp;
};

class TranslateVisitor {
 public:
  TranslateVisitor(ExprTranslatorContext const& ctx, ExprTranslatorService const& service, unsigned long nOut)
      : ctx_(ctx), service_(service), nOut_(nOut) {}

  // value_names.cpp
  TranslatedExpr operator()(Time const& time) const;
  TranslatedExpr operator()(EndIndex const& end) const;
  TranslatedExpr operator()(Variable const& variable) const;
  TranslatedExpr operator()(FullPathVariable const& variable) const;
  TranslatedExpr operator()(RelativePathVariable const& variable) const;
  TranslatedExpr operator()(ValueRef const& reference) const;
  TranslatedExpr operator()(ObjectRef const& reference) const;

  // value_operations.cpp
  TranslatedExpr operator()(NumberLiteral const& literal) const;
  TranslatedExpr operator()(TextLiteral const& literal) const;
  TranslatedExpr operator()(ConcreteValueExpr const& concrete) const;
  TranslatedExpr operator()(UnitExpr const& binding) const;
  TranslatedExpr operator()(ValueExpr const& extraction) const;
  TranslatedExpr operator()(MatrixExpr const& matrix) const;
  TranslatedExpr operator()(FieldValueArrayExpr const& record) const;
  TranslatedExpr operator()(OpExpr const& op) const;
  TranslatedExpr operator()(TransitionExpr const& transition) const;
  TranslatedExpr operator()(LetExpr const& let) const;
  TranslatedExpr operator()(ModechartEqnExpr const& equation) const;

  // value_branches.cpp
  TranslatedExpr operator()(IfExpr const& conditional) const;

  // calls.cpp
  TranslatedExpr operator()(NativeFunctionCall const& call) const;
  TranslatedExpr operator()(MRVIndex const& index) const;

  // host_calls.cpp
  TranslatedExpr operator()(HostcalcFunctionCall const& call) const;

  // language_calls.cpp
  TranslatedExpr operator()(KorvaneFunctionCall const& call) const;
  TranslatedExpr operator()(KorvaneLocalFunctionCall const& call) const;

 private:
  /// Whether an argument that stands for several values, or for none, gives them all or is an error.
  enum class Expansion { Off, On };

  TypedExpression translateOperand(Expr const& expr) const {
    return translate_to_value(ctx_, service_, expr);
  }

  /// All the values that `expr` stands for; of a call, its first output.
  TypedExpressionList translateToList(Expr const& expr) const {
    return to_typed_expression_list(service_.baseTranslate(ctx_, expr, 1), expr_location(expr));
  }

  TranslatedArguments translateArguments(Exprs const& arguments, Expansion expansion) const;

  TypedExpression applySubscripts(TypedExpression const& value, Subscripts const& subscripts) const;

  /// Replaces each required argument that can be evaluated by its value, and gives what that warned of, for
  /// the result to keep.
  HeldWarnings foldRequiredConstants(std::span<TypedExpression> arguments,
                                     data2::core::ArgSpecSet const& required,
                                     brf::Location const& location) const;

  ExprTranslatorContext const& ctx_;
  ExprTranslatorService const& service_;
  unsigned long nOut_;
};

}  // namespace korvane::compiler::core
