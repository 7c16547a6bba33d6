/*
 * Looks up a function by path and turns the null of `find` into an UnknownFunction error.
 */
#include "platform/data2/function_environment.hpp"

#include "platform/data2/messages.hpp"

namespace data2::kel {

Function const& FunctionEnvironment::get(brf::BasicHcIdPath<1> const& path) const {
  Function const* function = find(path);
  if (!function) throw brf::error<msg::UnknownFunction>(path.string());
  return *function;
}

}  // namespace data2::kel
