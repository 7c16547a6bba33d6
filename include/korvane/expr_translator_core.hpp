// What is the same for every translation in one model.
#pragma once

#include <memory>

#include "korvane/host_functions.hpp"
#include "platform/data2/function_environment.hpp"
#include "platform/lang/external_function.hpp"

namespace korvane::compiler::core {

struct ExprTranslatorCoreData;

/// A handle to data that never changes. It shares the cache of its ComputationalUnits, so a core and all
/// that is built from it are for one thread at a time; cores with units of their own are independent.
class KORVANE_API ExprTranslatorCore {
 public:
  /// Copies its arguments, and adds the special-equation functions "general" and "update" to its copy of
  /// `functionEnvironment`. `resolver` may be empty if nothing calls an external function.
  ExprTranslatorCore(data2::kel::FunctionEnvironment const& functionEnvironment, ExprUnitsEnv const& unitsEnv,
                     HCFcnEnv const& hcFcnEnv, KVNFcnEnv const& kvnFcnEnv,
                     lang::core::ExternalFunctionResolver const& resolver);

  ComputationalUnits const& computationalUnits() const;
  HCFcnEnv const& hcFcnEnv() const;
  KVNFcnEnv const& kvnFcnEnv() const;
  lang::core::ExternalFunctionResolver const& resolver() const;

  ExprTranslatorCoreData const* data() const { return data_.get(); }

 private:
  std::shared_ptr<ExprTranslatorCoreData const> data_;
};

}  // namespace korvane::compiler::core
