// The rewriting of a component's references to paths from the top of the model.
#pragma once

#include <functional>

#include "platform/brf/positive.hpp"
#include "platform/frontend/children.hpp"
#include "platform/frontend/lookup_result.hpp"

namespace korvane::compiler::core {

/// Resolves a variable without a leading path.
using ResolveVariableFcn = std::function<boost::optional<LRScalar>(Variable const&)>;

/// Resolves a value reference, or a dotted variable made into one.
using ResolveValueRefFcn = std::function<LRScalars(ValueRef const&)>;

/// Finds the item, if there is one, that stands for an output (counted from 1) of a call of a bare name.
using ResolveOutputFcn = std::function<boost::optional<LRScalar>(brf::Positive<unsigned long>,
                                                                 brf::HcId const&, brf::Location const&)>;

/// `expr` with each reference that resolves replaced by a FullPathVariable, whose paths are `componentPath`
/// followed by each path found. It keeps the range and the original variable, and its subscripts are
/// rewritten too. Left as they are, but for their subscripts and arguments: a name that a let binds or whose
/// first identifier it binds, a call with named arguments, and whatever resolves to nothing.
///
/// Raises a located PathIndexNotLiteral for a name like "pipes(n).d", whose path depends on a value. A branch
/// that `decide` rules out is left as it is.
Expr to_full_path(ResolveVariableFcn const& resolveVariable, ResolveValueRefFcn const& resolveValueRef,
                  ResolveOutputFcn const& resolveOutput, InstancePath const& componentPath, Expr const& expr,
                  DecideFcn const& decide = {});

/// The same, with every name resolved as a value reference, and no output resolved.
Expr to_full_path(ResolveValueRefFcn const& resolve, InstancePath const& componentPath, Expr const& expr);

}  // namespace korvane::compiler::core
