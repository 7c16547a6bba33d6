// Short names for the platform types that run through the whole interface.
#pragma once

#include "korvane/export.hpp"
#include "platform/brf/identifier.hpp"
#include "platform/data2/typed_expression.hpp"
#include "platform/kel/assert.hpp"

namespace korvane::compiler::core {

BRF_USING_VALUE_PROTOCOL;

using data2::kel::TypedExpression;
using lang::core::tmpl::Expressions;
using lang::core::tmpl::Expressions1;

/// The path of a function, such as "pkg.f".
using IdPath = brf::BasicHcIdPath<1>;

using Asserts = kel::core::Vector<kel::core::Assert>;

}  // namespace korvane::compiler::core
