// Filling an assertion database during a walk over a model.
#pragma once

#include "korvane/assert_database.hpp"
#include "platform/frontend/model_visit.hpp"

namespace korvane::compiler::core {

/// A walk that adds the assertions of every component and base class to `database`. What happens at an
/// item is for the caller to fill in.
VisitFcns assertion_registering_walk(AssertDatabase database);

}  // namespace korvane::compiler::core
