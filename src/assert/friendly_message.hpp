// The message of an assertion that was written without one.
#pragma once

#include "korvane/assert_services.hpp"

namespace korvane::compiler::core {

/// The message of the first record whose pattern matches the predicate as it was written, with one
/// argument for each hole from 0 to the last that a placeholder filled.
boost::optional<EqnAssertion::MessageObject> friendly_message(
    Expr const& predicate, std::vector<FriendlyAssertRecord> const& records);

}  // namespace korvane::compiler::core
