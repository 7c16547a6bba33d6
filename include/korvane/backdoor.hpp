// The objects that a client keeps for the internal equations of a model.
#pragma once

#include <boost/function.hpp>
#include <boost/optional/optional.hpp>

#include "korvane/vocabulary.hpp"

namespace korvane::compiler::core {

/// The client's two callbacks for one internal equation. The library hands them on and never calls them.
struct KELBackdoor {
  boost::function<data2::core::Type(Expressions<data2::core::Type> const&)> typeFcn;
  boost::function<kel::core::Expression(Expressions<TypedExpression> const&)> constructFcn;
};

/// What `lookup` finds for `id`. Raises InvalidInternalEquationId at `location` if it finds nothing.
KORVANE_API KELBackdoor
get_backdoor_object(boost::function<boost::optional<KELBackdoor>(IdPath const&)> lookup, IdPath const& id,
                    brf::Location const& location);

}  // namespace korvane::compiler::core
