/*
 * Keeps the typed expressions of a record by field name, and raises a std::logic_error that ends
 * in the name when a field is added twice or asked for in vain.
 */
#include "korvane/field_value_array.hpp"

namespace korvane::compiler::core {

FieldValueArray::DuplicateField::DuplicateField(brf::HcId const& name)
    : std::logic_error("FieldValueArray::DuplicateField" + name.string()) {}

FieldValueArray::UnknownField::UnknownField(brf::HcId const& name)
    : std::logic_error("FieldValueArray::UnknownField" + name.string()) {}

void FieldValueArray::add(brf::HcId const& name, TypedExpression const& value) {
  // A false result from insert means the name is taken, so a second add raises.
  if (!map_.insert(name, value)) throw DuplicateField(name);
}

TypedExpression const& FieldValueArray::field(brf::HcId const& name) const {
  if (auto const* value = map_.find(name)) return *value;
  throw UnknownField(name);
}

// The names come in the map's iteration order.
std::vector<brf::HcId> FieldValueArray::fieldNames() const {
  std::vector<brf::HcId> names;
  for (auto const& entry : map_) names.push_back(entry.first);
  return names;
}

}  // namespace korvane::compiler::core
