// The typing rules of the operators and the standard functions.
//
// A rule types a call and builds the node of the operator on constants that it is given. It raises nothing
// for operands that do not fit, but declines them, and does so before it asks the unit combiner.
#pragma once

#include "platform/data2/function.hpp"
#include "platform/lang/op.hpp"

namespace data2::kel::rules {

using OpId = lang::core::op::Id;
using Rule = Outcome (*)(OpId, Call const&);

/// One operand of any unit: -x, abs(x); sign(x).
Outcome keep_unit(OpId id, Call const& call);
Outcome drop_unit(OpId id, Call const& call);

/// One operand or two without dimension, taken in the unit 1: sin(x), a & b.
Outcome on_plain_number(OpId id, Call const& call);
Outcome on_plain_numbers(OpId id, Call const& call);

/// a && b and a || b, for And and Or.
Outcome short_circuit(OpId id, Call const& call);

/// Two operands that meet in one unit, which the result has (a + b) or has not (a < b).
Outcome sum(OpId id, Call const& call);
Outcome comparison(OpId id, Call const& call);

/// The rest combine units, and so decline an affine one. a .* b and a ./ b; a * b; a / b.
Outcome element_product(OpId id, Call const& call);
Outcome matrix_product(OpId id, Call const& call);
Outcome scalar_quotient(OpId id, Call const& call);

/// a .^ b; a ^ b; sqrt(a); inv(a).
Outcome element_power(OpId id, Call const& call);
Outcome matrix_power(OpId id, Call const& call);
Outcome square_root(OpId id, Call const& call);
Outcome inverse(OpId id, Call const& call);

/// The overload that applies a rule. It takes as many arguments as the operator has operands, and asks for
/// an exponent as a constant.
FunctionOverload overload(Rule rule, OpId id);

}  // namespace data2::kel::rules
