// From the compiler's unique instance paths to the paths that users see.
#pragma once

#include <boost/unordered_map.hpp>

#include "korvane/vocabulary.hpp"
#include "platform/frontend/derivation.hpp"
#include "platform/frontend/unique_path.hpp"
#include "platform/lang/path.hpp"

namespace korvane::compiler::core {

/// Follows the value protocol.
class DisambiguatedPath : public brf::TaggedUnion<lang::core::ValuePath, lang::core::ContainerPath> {
 public:
  using TaggedUnion::TaggedUnion;
};

KORVANE_API std::u16string to_string(DisambiguatedPath const& path);

KORVANE_API DisambiguatedPath operator+(lang::core::ContainerPath const& prefix,
                                        DisambiguatedPath const& path);

/// A value path if `path` ends in a named member, otherwise a container path. Unnamed levels vanish, or
/// with `privateLevels` show as "private" before a privately derived member. While derived-data logging
/// is off, the result is in the encoded form.
///
/// Needs a derivation for each element, with an array size for each array member, and a name for each
/// element but the unnamed levels; raises std::invalid_argument otherwise.
KORVANE_API DisambiguatedPath disambiguate_path(InstancePath const& path,
                                                Expressions<DerivationElement> const& derivations,
                                                brf::BasicHcIdPath<0> const& names, bool privateLevels);

/// `disambiguate_path` with a memory: a path keeps its first result, whatever the other arguments are
/// later. For one thread at a time.
class KORVANE_API DisambiguatePath {
 public:
  DisambiguatedPath operator()(InstancePath const& path, Expressions<DerivationElement> const& derivations,
                               brf::BasicHcIdPath<0> const& names, bool privateLevels) const;

 private:
  mutable boost::unordered_map<InstancePath, DisambiguatedPath, brf::Hash> cache_;
};

}  // namespace korvane::compiler::core
