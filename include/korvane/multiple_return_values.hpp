// The use of one output of a call with several: p and q in [p, q] = f(a).
#pragma once

#include <functional>

#include <boost/unordered_map.hpp>

#include "korvane/translated_expr.hpp"
#include "platform/frontend/expr.hpp"

namespace korvane::compiler::core {

/// Translates an expression with the given number of outputs wanted.
using TranslateFcn = std::function<TranslatedExpr(Expr const&, unsigned long)>;

/// Translated calls, by their expression alone. So it must not be given a call whose meaning depends on
/// where it stands: one with an `end`, or with a name that a let or a function around it binds. For one
/// translation at a time.
using MRVCache = boost::unordered_map<Expr, TranslatedExpr>;

/// Translates the call and selects the output. Raises what `to_opt_typed_expressions1` raises,
/// UnsupportedTypeFromHostcalc for a missing output, and std::out_of_range for an index beyond the count.
KORVANE_API TypedExpression default_resolve_mrvindex(MRVIndex const& index, TranslateFcn const& translate);

/// The same, but a call is translated again only if `cache` holds too few of its outputs.
KORVANE_API TypedExpression resolve_mrvindex(MRVIndex const& index, TranslateFcn const& translate,
                                             MRVCache& cache);

}  // namespace korvane::compiler::core
