// What an ExprTranslatorCore holds.
#pragma once

#include "korvane/expr_translator_core.hpp"
#include "platform/data2/translator.hpp"

namespace korvane::compiler::core {

struct ExprTranslatorCoreData {
  ComputationalUnits units;
  data2::kel::Translator translator;
  data2::kel::FunctionArgInfo functionArgInfo;
  HCFcnEnv hcFcnEnv;
  KVNFcnEnv kvnFcnEnv;
  lang::core::ExternalFunctionResolver resolver;
  // The `one` of the context that `units` has when the core is built, kept so that
  // `ExprEnvironment::unitOne` can return a reference.
  unit_manager::UnitExpression unitOne;
};

}  // namespace korvane::compiler::core
