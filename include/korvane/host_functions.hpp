// The functions of the host's numerical environment, as a client describes them.
#pragma once

#include "korvane/client_callbacks.hpp"

namespace korvane::compiler::core {

/// One instance of a host function, as the client has indexed it.
struct HCFcnInfo {
  IdPath path;
  lang::core::Types argumentTypes;
};

/// The arguments of a host call: each an expression with its array type.
using HostArguments = std::vector<std::pair<kel::core::Expression, lang::core::Type>>;

/// A call in mode Interpreted whose run-time parameters are all constant is evaluated at once, by
/// `evaluationFcn`. Any other goes through `typerFcn`, `indexingFcn` and `translatorFcn`, in that order.
struct KORVANE_API HCFcnEnv {
  enum class ExecutionMode : std::int32_t { Interpreted = 0, Coder = 1, CodeGeneration = 2 };

  /// Installs the defaults below, but leaves the last two callbacks empty.
  HCFcnEnv();

  /// "kvn_hostcalc", "kvn_hostcalc_coder" or "kvn_hostcalc_cg". Raises std::out_of_range for no mode.
  static brf::HcId ExecutionModeStr(ExecutionMode const& mode);

  static boost::optional<ExecutionMode> ResolveExecutionMode(brf::HcId const& name);

  /// For a path that begins with the name of a mode, the rest and the mode. Raises IdPathTooShort if
  /// there is no rest.
  static boost::optional<std::pair<IdPath, ExecutionMode>> ResolveFunctionName(IdPath const& path);

  /// A tuple type: the outputs, and at least one element after them.
  std::function<lang::core::Type(IdPath const&, lang::core::Types const&)> typerFcn;

  /// Takes the path behind "kvn_hostcalc", and the number of outputs wanted before the arguments.
  /// Gives a tuple of the outputs.
  std::function<lang::core::Constant(IdPath const&, lang::core::Constants const&)> evaluationFcn;

  /// An expression whose value is the tuple of outputs.
  std::function<kel::core::Expression(IdPath const& path, std::size_t const& index,
                                      HostArguments const& arguments, lang::core::Type const& type,
                                      ExecutionMode const& mode, ExprXform const& xform)>
      translatorFcn;

  std::function<ExecutionMode(bool nonConstantRtp, bool flag1, bool flag2)> executionModeFcn;
  std::function<HCFcnInfo(std::size_t const&)> infoQueryFcn;
  std::function<std::size_t(IdPath const&, lang::core::Types const&)> indexingFcn;
  std::function<std::size_t()> numOfIndexedFcn;
  std::function<void(brf::Sink&)> sinkUpdateFcn;

  /// Unless 0, every host call but a reference to an enumeration member raises InvalidHostcalcCall.
  std::int32_t rejectHostCalls = 0;
};

/// Each raises UnsupportedHostcalcFunction.
KORVANE_API lang::core::Type default_hcfcn_typer(IdPath const& path, lang::core::Types const& types);
KORVANE_API lang::core::Constant default_hcfcn_evaluation(IdPath const& path,
                                                          lang::core::Constants const& arguments);
KORVANE_API std::size_t default_hcfcn_indexing(IdPath const& path, lang::core::Types const& types);

/// Raises InvalidHostcalcFunctionIndex.
KORVANE_API HCFcnInfo default_hcfcninfo_query(std::size_t const& index);

/// Interpreted, unless a run-time parameter is not constant and a flag is set: then CodeGeneration for
/// `flag2`, else Coder.
KORVANE_API HCFcnEnv::ExecutionMode default_hcfcn_execution_mode_fcn(bool nonConstantRtp, bool flag1,
                                                                     bool flag2);

/// Gives 0.
KORVANE_API std::size_t default_hcfcn_num_of_indexed();

/// The call of an inline function that calls "<mode>.<path>.kvnwrapper<index>" with the index, in mode
/// Interpreted the number of outputs, and the arguments. Raises brf::BadGet unless `type` is a tuple type.
KORVANE_API kel::core::Expression default_translator_fcn(IdPath const& path, std::size_t const& index,
                                                         HostArguments const& arguments,
                                                         lang::core::Type const& type,
                                                         HCFcnEnv::ExecutionMode const& mode,
                                                         ExprXform const& xform);

/// "kvnwrapper" and the index.
KORVANE_API std::string hcfcn_wrapper_string(std::size_t const& index);

}  // namespace korvane::compiler::core
