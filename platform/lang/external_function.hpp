// Functions that the client computes, called by path from within an expression.
#pragma once

#include <functional>
#include <unordered_map>

#include <boost/function.hpp>
#include <boost/optional/optional.hpp>

#include "platform/brf/identifier.hpp"
#include "platform/lang/constant.hpp"

namespace lang::core {

/// An external function for one list of argument types; empty when there is none.
using ExternalFunctionInstance = std::function<Constant(Constants const&)>;

using ExternalFunctionResolver =
    boost::function<ExternalFunctionInstance(brf::BasicHcIdPath<1> const&, Types const&)>;

/// Evaluates calls through a resolver, each distinct call once.
class ResolverEvalFcn {
 public:
  using PathConstants = std::pair<brf::BasicHcIdPath<1>, Constants>;

  explicit ResolverEvalFcn(ExternalFunctionResolver resolver) : resolver_(std::move(resolver)) {}

  /// None when the resolver knows no such function. An empty resolver raises boost::bad_function_call.
  boost::optional<Constant> operator()(brf::BasicHcIdPath<1> const& path, Constants const& arguments);

 private:
  ExternalFunctionResolver resolver_;
  std::unordered_map<PathConstants, boost::optional<Constant>, brf::Hash> cache_;
};

}  // namespace lang::core
