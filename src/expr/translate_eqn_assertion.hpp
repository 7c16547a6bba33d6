// Assertions among equations.
#pragma once

#include "korvane/translate_service.hpp"

namespace korvane::compiler::core {

using MaybeAssert = boost::optional<kel::core::Assert>;

/// None if the assertion's action is "none". The predicate is tagged with the assertion's range and those
/// around it. Raises FailToEvalAssertAction for an action that is not constant.
MaybeAssert translate_eqn_assertion(ExprTranslatorContext const& ctx, ExprTranslatorService const& service,
                                    EqnAssertion const& assertion);

}  // namespace korvane::compiler::core
