// Results and failures as a modeller reads them. Each function writes whole lines, indented to `level`.
#pragma once

#include <iosfwd>

#include "client/source.hpp"
#include "korvane/item_evaluator.hpp"

namespace korvane::client {

/// A table of the parameters among `values`, in the order of their declaration, with their descriptions.
void report_parameters(std::ostream& stream, ComponentModel const& model,
                       ItemEvaluator::Results const& values, std::size_t level);

/// Each residual after its unit, then the assertions, but for those that hold whatever the unknowns are.
void report_equations(std::ostream& stream, TranslatedEqnItems const& items, std::size_t level);

/// A failure with its place, objects, outer frames and causes:
///
///     pipe.kvn:3:1: error: The sides of the equation do not fit: ...
///       in plant.inlet
///       from plant.kvn:7:1
///       note: d is {2, 'cm'}.
void report_failure(std::ostream& stream, brf::AttributedException const& failure, std::size_t level);

}  // namespace korvane::client
