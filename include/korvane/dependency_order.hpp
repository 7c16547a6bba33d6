// The order of the declarations in let-expressions and language functions. Any thread may call these.
#pragma once

#include "korvane/export.hpp"
#include "platform/frontend/expr.hpp"
#include "platform/frontend/function.hpp"

namespace korvane::compiler::core {

/// The let with each declaration after those it uses, and for each position the declaration's former
/// index. Raises DuplicateIdentifiersInLet, or CyclicDependencyInLetDeclarations with a frame at each name.
/// Here every branch of a conditional counts; translation leaves out those that a condition of literals
/// rules out.
KORVANE_API std::pair<LetExpr, std::vector<std::size_t>> sort_xform_LetExpr(LetExpr const& let);

/// The function's declarations, with its outputs and then its assertions as the items.
KORVANE_API LetExpr translate_function_to_let(VFKVNFunction const& function);

/// The function with its declarations in dependency order, followed by its assertions. Raises
/// DuplicateIdentifiersInFunction or CyclicDependencyInFunction, with a last frame at the function's name.
/// Every branch counts here too.
KORVANE_API VFKVNFunction sort_function(VFKVNFunction const& function);

}  // namespace korvane::compiler::core
