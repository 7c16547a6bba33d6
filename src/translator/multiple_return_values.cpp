/*
 * Picks one return value out of an expression with several, with or without a cache of translated
 * expressions.
 */
#include "korvane/multiple_return_values.hpp"

#include "values/return_values.hpp"

namespace korvane::compiler::core {
namespace {

TypedExpression select_return_value(TranslatedExpr const& result, MRVIndex const& index) {
  auto const outputs =
      to_opt_typed_expressions1(result, brf::Positive<unsigned long>(index.numRvs()), index.location());
  // `rvIndex` counts from zero, while the position reported below counts from one.
  if (index.rvIndex() >= outputs.size()) throw std::out_of_range("MRVIndex: rvIndex is not below numRvs");
  return check_return_value_present(outputs[index.rvIndex()], index.location(), index.rvIndex() + 1);
}

}  // namespace

TypedExpression default_resolve_mrvindex(MRVIndex const& index, TranslateFcn const& translate) {
  return select_return_value(translate(index.expr(), index.numRvs()), index);
}

TypedExpression resolve_mrvindex(MRVIndex const& index, TranslateFcn const& translate, MRVCache& cache) {
  // A host call yields only as many outputs as were wanted when it was translated.
  auto const cached = cache.find(index.expr());
  // A cached result with 3 outputs also serves a request for 2; one with a single output is
  // translated again.
  if (cached != cache.end() && num_of_return_values(cached->second) >= index.numRvs()) {
    return select_return_value(cached->second, index);
  }
  TranslatedExpr const result = translate(index.expr(), index.numRvs());
  // Has to overwrite, since a shorter result may be present and would otherwise cause a new
  // translation each time.
  cache.insert_or_assign(index.expr(), result);
  return select_return_value(result, index);
}

}  // namespace korvane::compiler::core
