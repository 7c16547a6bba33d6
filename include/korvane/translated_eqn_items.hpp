// The result of translating equation items, and the ways to combine two of them.
#pragma once

#include "korvane/typed_expression_list.hpp"

namespace korvane::compiler::core {

class TranslatedExpr;

/// Residuals, which carry the assertions they have met; or, while there is no residual, the assertions
/// alone. By default no residuals. Follows the value protocol; copies may be used on different threads.
class TranslatedEqnItems : public brf::TaggedUnion<TypedExpressionList, Asserts> {
 public:
  using TaggedUnion::TaggedUnion;
};

/// Each residual inside an Assertion node that carries all of `asserts`; without residuals, the
/// assertions themselves.
KORVANE_API TranslatedEqnItems merge(TypedExpressionList const& list, Asserts const& asserts);

/// Like after like; residuals and assertions are merged. Move `a` in to extend it in place.
KORVANE_API TranslatedEqnItems cat(TranslatedEqnItems a, TranslatedEqnItems const& b);

/// `cat` with the translation of one equation, which for a call is its first output. Raises
/// InvalidFieldValueArray or UnsupportedTypeFromHostcalc at `location`.
KORVANE_API TranslatedEqnItems append(TranslatedEqnItems items, TranslatedExpr const& value,
                                      brf::Location const& location);

KORVANE_API std::ostream& operator<<(std::ostream& stream, TranslatedEqnItems const& items);

}  // namespace korvane::compiler::core
