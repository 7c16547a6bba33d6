// The state that one call of a translator passes down.
#pragma once

#include "korvane/assert_services.hpp"
#include "korvane/translate_service.hpp"
#include "platform/data2/indexer.hpp"
#include "translator/environment.hpp"
#include "translator/lookup_scope.hpp"
#include "values/return_values.hpp"

namespace korvane::compiler::core {

/// A language function whose body is being translated.
struct ActiveFunction {
  IdPath const& path;
  boost::optional<brf::HcId> localName;
  brf::Range const& callRange;
  ActiveFunction const* caller;
};

/// Lives on the stack, and refers to what its makers keep there or in the translator, so a copy with one
/// member replaced is cheap.
struct ExprTranslatorContext {
  ExprEnvironment const& env;
  std::reference_wrapper<LookupUniquePathFcn const> lookupUniquePathFcn;
  ExprLookupSymbol lookupSymbol;
  MRVResolutionFcn const& mRVResolutionFcn;

  /// What "end" means in the subscript being translated.
  data2::kel::ExprEndState endState;

  std::reference_wrapper<AssertLocalServices const> assertServices;

  /// The ranges that the client gave, innermost first.
  std::span<brf::Range const> rangeStack;

  /// The innermost; null outside any function.
  ActiveFunction const* activeFunction = nullptr;

  /// The conditions that decide whether the branch being translated is taken.
  std::size_t guards = 0;

  /// `range`, then the calls of the active functions, then the range stack.
  std::vector<brf::Range> rangesWithin(brf::Range const& range) const {
    std::vector<brf::Range> ranges{range};
    for (auto const* active = activeFunction; active; active = active->caller) {
      ranges.push_back(active->callRange);
    }
    ranges.insert(ranges.end(), rangeStack.begin(), rangeStack.end());
    return ranges;
  }
};

/// The one value that `service` makes of `expr`; of a call, its first output.
inline TypedExpression translate_to_value(ExprTranslatorContext const& ctx,
                                          ExprTranslatorService const& service, Expr const& expr) {
  return take_typed_expression(service.baseTranslate(ctx, expr, 1), expr_location(expr));
}

}  // namespace korvane::compiler::core
