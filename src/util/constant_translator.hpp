// The translator with which a model's own values are computed.
#pragma once

#include "korvane/expr_translator.hpp"

namespace korvane::compiler::core {

/// Knows full paths and no other names, and neither transforms nor tags what it builds.
inline ExprTranslator make_constant_translator(ExprTranslatorCore const& core,
                                               AssertGlobalServices const& services,
                                               LookupUniquePathFcn const& lookup,
                                               MRVResolutionFcn const& resolveOutput) {
  auto const identity = [](kel::core::Expression const& expression) { return expression; };
  return ExprTranslator(core, lookup, {.mRVResolutionFcn = resolveOutput}, identity,
                        AssertLocalServices{services}, RangeServices(), default_resolve_object_fcn());
}

}  // namespace korvane::compiler::core
