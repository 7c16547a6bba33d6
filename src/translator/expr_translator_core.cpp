/*
 * Builds the data that translators share and gives access to it. The constructor extends the
 * client's function environment, then creates the translator, the argument information and the
 * unit one from it and from the computational units.
 */
#include "korvane/expr_translator_core.hpp"

#include "expr/special_functions.hpp"
#include "translator/core_data.hpp"

namespace korvane::compiler::core {
namespace {

data2::kel::FunctionEnvironment extend_function_environment(data2::kel::FunctionEnvironment functions) {
  // The parameter is a copy, so the client's own environment does not gain these two functions.
  functions.add(general_function_id(), general_function());
  functions.add(update_function_id(), update_function());
  return functions;
}

}  // namespace

ExprTranslatorCore::ExprTranslatorCore(data2::kel::FunctionEnvironment const& functionEnvironment,
                                       ExprUnitsEnv const& unitsEnv, HCFcnEnv const& hcFcnEnv,
                                       KVNFcnEnv const& kvnFcnEnv,
                                       lang::core::ExternalFunctionResolver const& resolver) {
  ComputationalUnits const& units = unitsEnv.computationalUnits();
  // One extended environment feeds both the translator and `functionArgInfo`; otherwise the two
  // could disagree about which functions exist.
  auto const functions = extend_function_environment(functionEnvironment);
  // ExprCommonUnit gets the same units as the core, so the unit chosen for two operands agrees
  // with what `computationalUnit` answers.
  data_ = std::make_shared<ExprTranslatorCoreData>(ExprTranslatorCoreData{
      .units = units,
      .translator =
          data2::kel::Translator(data2::kel::common_data_id, ExprCommonUnit(units, unitsEnv.listenerFcn()),
                                 functions, units.timeUnit().base()),
      .functionArgInfo = data2::kel::FunctionArgInfo(functions),
      .hcFcnEnv = hcFcnEnv,
      .kvnFcnEnv = kvnFcnEnv,
      .resolver = resolver,
      .unitOne = units.context().getOne(),
  });
}

ComputationalUnits const& ExprTranslatorCore::computationalUnits() const { return data_->units; }

HCFcnEnv const& ExprTranslatorCore::hcFcnEnv() const { return data_->hcFcnEnv; }

KVNFcnEnv const& ExprTranslatorCore::kvnFcnEnv() const { return data_->kvnFcnEnv; }

lang::core::ExternalFunctionResolver const& ExprTranslatorCore::resolver() const { return data_->resolver; }

}  // namespace korvane::compiler::core
