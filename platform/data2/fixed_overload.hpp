// Overloads that are declared by rules.
#pragma once

#include "platform/data2/function.hpp"
#include "platform/data2/type_rules.hpp"

namespace data2::kel {

struct FixedFunctionOverload {
  struct KelConstructionInfo {
    /// In the declared order and types. Those that must be constant are bare constants.
    lang::core::tmpl::Expressions<::kel::core::Expression> arguments;
  };

  /// Builds one expression for each result type. The transform is the caller's, and never empty.
  using ConstructFcn = std::function<lang::core::tmpl::Expressions1<::kel::core::Expression>(
      KelConstructionInfo const&, Transform const&)>;
};

/// An overload for calls that meet the constraints, taken in order, and whose arguments can be coerced to
/// `argumentTypes`; a constant zero without unit takes the declared unit. The last of these arguments are
/// passed by name, one for each of `names`. Raises std::invalid_argument for more names than arguments.
FunctionOverload fixed_overload(core::ConstantExprs constraints,
                                lang::core::tmpl::Expressions<core::TypeExpr> resultTypes,
                                lang::core::tmpl::Expressions<core::TypeExpr> argumentTypes,
                                FixedFunctionOverload::ConstructFcn construct,
                                std::vector<core::ArgSpec> const& constants,
                                std::vector<brf::HcId> names = {});

}  // namespace data2::kel
