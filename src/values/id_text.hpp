// Identifier paths as the UTF-16 text of a message hole.
#pragma once

#include "platform/brf/identifier.hpp"

namespace korvane::compiler::core {

/// "a.b.c". Identifiers are ASCII, so each character becomes the unit of the same value.
inline std::u16string to_dotted_u16string(brf::BasicHcIdPath<1> const& path) {
  return qx::i18n::to_ustring(path.string());
}

}  // namespace korvane::compiler::core
