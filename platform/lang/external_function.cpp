/*
 * Answers external calls from a cache keyed by path and arguments, and asks the resolver, by
 * argument types, only for a new call.
 */
#include "platform/lang/external_function.hpp"

namespace lang::core {

boost::optional<Constant> ResolverEvalFcn::operator()(brf::BasicHcIdPath<1> const& path,
                                                      Constants const& arguments) {
  PathConstants call(path, arguments);
  if (auto const known = cache_.find(call); known != cache_.end()) return known->second;

  boost::optional<Constant> result;
  if (auto const function = resolver_(path, brf::transformed(arguments, value_type)))
    result = function(arguments);
  // An unknown function is remembered too, but an exception leaves no entry, so that call is tried
  // again.
  cache_.emplace(std::move(call), result);
  return result;
}

}  // namespace lang::core
