/*
 * Supplies the default callbacks for host functions and the names by which their execution modes
 * are called. A path starts with the name of its mode, which `ResolveFunctionName` splits off and
 * `default_translator_fcn` puts back in front. The defaults for typing, evaluation, indexing and
 * information refuse whatever they are asked, so a client has to replace them to use host
 * functions.
 */
#include "korvane/host_functions.hpp"

#include "messages/messages.hpp"
#include "platform/brf/immortal.hpp"
#include "values/id_text.hpp"

namespace korvane::compiler::core {
namespace {

using ExecutionMode = HCFcnEnv::ExecutionMode;

using ModeNames = boost::unordered_map<ExecutionMode, brf::HcId, brf::Hash>;

// Serves both directions: by key from mode to name, and by a search through the entries from name
// to mode.
ModeNames const& mode_names() {
  static auto const& names = brf::immortal<ModeNames>(ModeNames{
      {ExecutionMode::Interpreted, brf::HcId("kvn_hostcalc")},
      {ExecutionMode::Coder, brf::HcId("kvn_hostcalc_coder")},
      {ExecutionMode::CodeGeneration, brf::HcId("kvn_hostcalc_cg")},
  });
  return names;
}

brf::MessageException unsupported(IdPath const& path) {
  return brf::error<msg::UnsupportedHostcalcFunction>(to_dotted_u16string(path));
}

}  // namespace

HCFcnEnv::HCFcnEnv()
    : typerFcn(default_hcfcn_typer),
      evaluationFcn(default_hcfcn_evaluation),
      translatorFcn(default_translator_fcn),
      executionModeFcn(default_hcfcn_execution_mode_fcn),
      infoQueryFcn(default_hcfcninfo_query),
      indexingFcn(default_hcfcn_indexing) {}

// A value outside the three modes makes `at` throw std::out_of_range.
brf::HcId HCFcnEnv::ExecutionModeStr(ExecutionMode const& mode) { return mode_names().at(mode); }

boost::optional<ExecutionMode> HCFcnEnv::ResolveExecutionMode(brf::HcId const& name) {
  for (auto const& [mode, mode_name] : mode_names()) {
    if (mode_name == name) return mode;
  }
  return boost::none;
}

boost::optional<std::pair<IdPath, ExecutionMode>> HCFcnEnv::ResolveFunctionName(IdPath const& path) {
  // Needs a path of at least one name.
  auto const mode = ResolveExecutionMode(path.front());
  if (!mode) return boost::none;
  // For `kvn_hostcalc_coder.a.f` this gives the path `a.f` and the mode Coder.
  return std::pair(IdPath(Expressions<brf::HcId>(path.begin() + 1, path.end())), *mode);
}

lang::core::Type default_hcfcn_typer(IdPath const& path, lang::core::Types const&) {
  throw unsupported(path);
}

lang::core::Constant default_hcfcn_evaluation(IdPath const& path, lang::core::Constants const&) {
  throw unsupported(path);
}

std::size_t default_hcfcn_indexing(IdPath const& path, lang::core::Types const&) { throw unsupported(path); }

HCFcnInfo default_hcfcninfo_query(std::size_t const& index) {
  throw brf::error<msg::InvalidHostcalcFunctionIndex>(std::to_string(index));
}

// The flags count only for a `nonConstantRtp`. If both are set, `flag2` wins because it is tested
// first.
ExecutionMode default_hcfcn_execution_mode_fcn(bool nonConstantRtp, bool flag1, bool flag2) {
  if (nonConstantRtp && flag2) return ExecutionMode::CodeGeneration;
  if (nonConstantRtp && flag1) return ExecutionMode::Coder;
  return ExecutionMode::Interpreted;
}

// Zero fits `default_hcfcn_indexing`, which hands out no index.
std::size_t default_hcfcn_num_of_indexed() { return 0; }

std::string hcfcn_wrapper_string(std::size_t const& index) { return "kvnwrapper" + std::to_string(index); }

kel::core::Expression default_translator_fcn(IdPath const& path, std::size_t const& index,
                                             HostArguments const& arguments, lang::core::Type const& type,
                                             ExecutionMode const& mode, ExprXform const&) {
  using lang::core::Constant;

  // For path `a.f`, index 3 and mode Interpreted the name becomes `kvn_hostcalc.a.f.kvnwrapper3`.
  IdPath wrapper(HCFcnEnv::ExecutionModeStr(mode));
  wrapper.append(path);
  wrapper.append(brf::detail::parse_ids(hcfcn_wrapper_string(index)));

  // The result type must be a tuple with at least one entry, since the subtraction below is
  // unsigned.
  std::size_t const tuple_size = type.get<lang::core::TupleType>().types().size();
  kel::core::Expressions wrapper_arguments{Constant(index)};
  // Only the interpreted wrapper takes this count: a tuple of 3 passes 2. It has to come after the
  // index and before the inputs.
  if (mode == ExecutionMode::Interpreted) wrapper_arguments.push_back(Constant(tuple_size - 1));

  kel::core::Function::Parameters parameters;
  kel::core::Expressions derivatives, call_arguments;
  for (auto const& [argument, argument_type] : arguments) {
    // The number comes from the size before the insertion, so the names run `in1`, `in2` and so
    // on. With index 3, a tuple of 3 and two inputs, the interpreted wrapper is called with (3, 2,
    // in1, in2).
    parameters.push_back(lang::core::ValuePath("in" + std::to_string(parameters.size() + 1)));
    wrapper_arguments.push_back(parameters.back());
    // One derivative type for each parameter, in the same order.
    derivatives.push_back(
        lang::core::make_constant(kel::core::FunctionChecker::expDerivativeType(type, argument_type)));
    call_arguments.push_back(argument);
  }
  // The body mentions only the parameters; the real arguments are bound by the outer call, so
  // their order must match.
  kel::core::Function const function(parameters, kel::core::PathCall(wrapper, wrapper_arguments),
                                     derivatives);
  return kel::core::FunctionCall(function, call_arguments);
}

}  // namespace korvane::compiler::core
