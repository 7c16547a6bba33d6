// The translation of a record such as {value = 1, priority = 2}.
#pragma once

#include <stdexcept>

#include "korvane/vocabulary.hpp"
#include "platform/brf/sequence_map.hpp"

namespace korvane::compiler::core {

/// Named typed values in the order in which they were added. Copies share them until one changes.
class KORVANE_API FieldValueArray {
 public:
  using Map = brf::SequenceMap<brf::HcId, TypedExpression>;

  struct DuplicateField : std::logic_error {
    explicit DuplicateField(brf::HcId const& name);
  };
  struct UnknownField : std::logic_error {
    explicit UnknownField(brf::HcId const& name);
  };

  /// Raises DuplicateField, and changes nothing, if the name is present.
  void add(brf::HcId const& name, TypedExpression const& value);

  bool hasField(brf::HcId const& name) const { return map_.find(name) != nullptr; }

  /// Valid until the record changes. Raises UnknownField.
  TypedExpression const& field(brf::HcId const& name) const;

  std::vector<brf::HcId> fieldNames() const;

  Map const& map() const { return map_; }
  Map& map() { return map_; }

  static auto fields(auto& self) { return std::tie(self.map_); }

 private:
  Map map_;
};

/// Writes "{a=x, b=y}".
KORVANE_API std::ostream& operator<<(std::ostream& stream, FieldValueArray const& record);

}  // namespace korvane::compiler::core
