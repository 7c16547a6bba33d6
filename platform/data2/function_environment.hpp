// Functions by path, and what can be known of their arguments before a call is typed.
#pragma once

#include "platform/brf/sequence_map.hpp"
#include "platform/data2/function.hpp"
#include "platform/data2/op_id.hpp"

namespace data2::kel {

/// Empty by default. Copies share the table until one of them changes.
class FunctionEnvironment {
 public:
  /// Replaces a function of the same path.
  void add(brf::BasicHcIdPath<1> const& path, Function function) {
    functions_.assign(path, std::move(function));
  }

  /// Null for an unknown path. Valid until the environment changes, as is the result of `get`.
  Function const* find(brf::BasicHcIdPath<1> const& path) const { return functions_.find(path); }

  /// Raises UnknownFunction.
  Function const& get(brf::BasicHcIdPath<1> const& path) const;

 private:
  brf::SequenceMap<brf::BasicHcIdPath<1>, Function> functions_;
};

/// The function of every operator, under its hc_name. `transformOf`, unless empty, gives for each operator
/// the transform of the expressions that it builds.
FunctionEnvironment op_function_environment(boost::function<Transform(core::op::Id)> const& transformOf);

/// time, der, and the mathematical functions.
FunctionEnvironment standard_function_environment();

/// Valid as long as the FunctionArgInfo that gave it.
class FunctionArgInfoResult {
 public:
  explicit FunctionArgInfoResult(core::ArgSpecSet const& required) : required_(&required) {}

  core::ArgSpecSet const& requiredConstants() const { return *required_; }

 private:
  core::ArgSpecSet const* required_;
};

class FunctionArgInfo {
 public:
  explicit FunctionArgInfo(FunctionEnvironment environment) : environment_(std::move(environment)) {}

  /// Nothing is required of arguments that fit no overload. Raises UnknownFunction.
  FunctionArgInfoResult operator()(brf::BasicHcIdPath<1> const& path, std::size_t numPositional,
                                   std::vector<brf::HcId> const& names) const {
    return FunctionArgInfoResult(environment_.get(path).requiredConstants(numPositional, names));
  }

 private:
  FunctionEnvironment environment_;
};

struct OpRequiredConstants {
  /// The operands to fold where they can be folded: the exponents. Raises UnknownOperator.
  core::ArgSpecSet const& operator()(core::op::Id id, std::size_t numOperands) const;
};

}  // namespace data2::kel
