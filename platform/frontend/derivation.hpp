// What a client knows of the levels of an instance path, beyond the path itself.
#pragma once

#include <boost/optional/optional.hpp>

#include "platform/lang/type.hpp"

namespace korvane::compiler::core {

/// How a member comes down from the base class that declares it.
enum class DerivationKind : std::int32_t { Public = 0, Protected = 1, Private = 2 };

/// Goes with one element of an instance path.
struct DerivationElement {
  boost::optional<lang::core::ArraySize> arraySize = boost::none;  // for a member of an array
  DerivationKind kind = DerivationKind::Public;
};

}  // namespace korvane::compiler::core
