// The text and the order of instance paths.
#pragma once

#include "platform/frontend/unique_path.hpp"

namespace korvane::compiler::core {

/// "plant.pipes(2).d": `root`, then the named levels of the path. Members of arrays count from 1.
std::u16string dotted_name(brf::HcId const& root, InstancePath const& path);

/// Negative when `a` comes first: the path with fewer named levels, then the one through fewer base classes,
/// then by their elements. Only equal paths give 0.
int shallowest_first_minimize_base_cmp(InstancePath const& a, InstancePath const& b);

}  // namespace korvane::compiler::core
