// The values of a model's parameters, variables, inputs and outputs.
#pragma once

#include "korvane/expr_translator.hpp"
#include "platform/frontend/model.hpp"

namespace korvane::compiler::core {

/// Evaluates init values, which refer to other items by full path and in any order, and checks the
/// assertions of every component on the way.
///
/// A mistake in an init value raises a brf::MessageException with the names of the objects under
/// evaluation, values that need each other CyclicDependencyInModel, and an assertion that does not hold
/// AssertDatabaseException. The mistakes that an ExprTranslator raises without a message, among them
/// lang::core::InvalidExpressions1 for a matrix row that yields no element, leave as they are, without the
/// names. Nothing is kept between calls. For one thread at a time, like its core.
class KORVANE_API ItemEvaluator {
 public:
  /// A ConcreteValueExpr for each item, or for a variable a FieldValueArrayExpr of them. A parameter in an
  /// affine unit is converted to the fundamental one.
  using Results = boost::unordered_map<UniquePath, Expr>;

  using ItemFilter = std::function<bool(SymbolTableItem<ModelItem> const&)>;
  using ModelFilter = std::function<bool(ComponentModel const&)>;
  using PathFilter = std::function<bool(UniquePath const&)>;

  ItemEvaluator(ExprTranslatorCore const& core, AssertGlobalServices const& services)
      : core_(core), services_(services) {}

  /// The items that `itemFilter` selects: all in the components that `modelFilter` selects, and elsewhere
  /// those that are referred to.
  Results operator()(ComponentModel const& model, ItemFilter const& itemFilter,
                     ModelFilter const& modelFilter) const;

  /// The items whose paths `pathFilter` selects.
  Results operator()(ComponentModel const& model, PathFilter const& pathFilter) const;

  /// A translator that finds a full path in `results`, or else asks `evaluateReference`. It keeps in
  /// `cache` the calls that have no free local name and no `end`, in their arguments or in the body of a
  /// function that they call. All three arguments must outlive it.
  ExprTranslator makeXlator(Results& results, MRVCache& cache, LookupUniquePathFcn& evaluateReference) const;

  /// The value of a result, which for a record is its field "value". Raises InvalidFieldValueArray for a
  /// record without one, and brf::BadGet for an expression that is no result.
  static data2::core::Value extractValue(Expr const& result);

 private:
  ExprTranslatorCore core_;
  AssertGlobalServices services_;
};

}  // namespace korvane::compiler::core
