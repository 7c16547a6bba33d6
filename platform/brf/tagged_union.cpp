/*
 * Puts the readable name of the expected type into BadGet's message.
 */
#include "platform/brf/tagged_union.hpp"

#include <boost/core/demangle.hpp>

namespace brf {

BadGet::BadGet(std::type_info const& expected)
    : std::logic_error("bad get: expected " + boost::core::demangle(expected.name())) {}

}  // namespace brf
