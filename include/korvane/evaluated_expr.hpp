// The result of evaluating one expression.
#pragma once

#include "korvane/vocabulary.hpp"
#include "platform/brf/sequence_map.hpp"

namespace korvane::compiler::core {

/// What an expression of assertions alone evaluates to.
struct NullValue {
  static auto fields(auto&) { return std::tie(); }
};

using NamedValues = brf::SequenceMap<brf::HcId, data2::core::Value>;

/// Follows the value protocol; copies may be used on different threads.
class EvaluatedExpr : public brf::TaggedUnion<data2::core::Value, NamedValues, NullValue> {
 public:
  using TaggedUnion::TaggedUnion;
};

/// Writes "null".
KORVANE_API std::ostream& operator<<(std::ostream& stream, NullValue const& value);

/// Writes "{1000, 'm'}", "{a=1, b=2}" or "null".
KORVANE_API std::ostream& operator<<(std::ostream& stream, EvaluatedExpr const& value);

}  // namespace korvane::compiler::core
