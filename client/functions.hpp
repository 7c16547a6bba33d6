// The functions that a model may call, and the step that tells their calls from other names.
#pragma once

#include <boost/unordered_map.hpp>
#include <boost/unordered_set.hpp>

#include "client/source.hpp"
#include "korvane/client_callbacks.hpp"
#include "platform/data2/function_environment.hpp"

namespace korvane::client {

/// Whether a name stands for a value, and so hides a function of that name.
using IsValueFcn = std::function<bool(brf::HcId const&)>;

class Functions {
 public:
  /// Starts with the standard functions and those that connect signals.
  Functions();

  void addNative(std::string_view path, data2::kel::Function const& function);

  /// Makes calls of `path` calls of the host, which an HCFcnEnv must then serve.
  void declareHost(std::string_view path);

  /// Defines a language function. Its body is a let whose items are its outputs and its assertions:
  ///
  ///     define("polar", {"x", "y"}, "let r = sqrt(x^2 + y^2); a = atan2(y, x) in r; a; assert(r > 0) end");
  ///
  /// An output is a plain name, and the body has a declaration or an assertion. Any other body raises a
  /// located SyntaxError.
  void define(std::string_view path, std::vector<std::string_view> const& inputs, Source const& body);

  /// Turns each parsed name with arguments that is a function's into a call of the right kind, and each
  /// other dotted name into a value reference.
  Expr resolve(Expr const& expr, IsValueFcn const& isValue) const;

  data2::kel::FunctionEnvironment const& natives() const { return natives_; }

  /// Refers to this object, and sees later definitions.
  KVNFcnEnv loaders() const;

 private:
  class Resolver;

  struct Definition {
    VFKVNFunction::Inputs inputs;
    Expr body;
  };

  VFKVNFunction load(IdPath const& path) const;

  data2::kel::FunctionEnvironment natives_;
  boost::unordered_set<IdPath, brf::Hash> hosts_;
  boost::unordered_map<IdPath, Definition, brf::Hash> definitions_;
};

}  // namespace korvane::client
