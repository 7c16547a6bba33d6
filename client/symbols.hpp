// The typed names of one scope.
#pragma once

#include <unordered_map>

#include "client/source.hpp"
#include "korvane/client_callbacks.hpp"

namespace korvane::client {

class Symbols {
 public:
  /// An unknown of the simulation, which appears in expressions as the value path of its name.
  void declare(std::string_view name, std::string_view unit = "1", lang::core::ArraySize const& size = {},
               lang::core::type::Id dataType = lang::core::type::Id::Double);

  /// Gives a name, which may be dotted, this value in place of any that it had.
  void define(std::string_view name, TypedExpression const& value);
  void define(std::string_view name, data2::core::Value const& value) {
    define(name, TypedExpression(value));
  }

  /// Null for an unknown name.
  TypedExpression const* find(brf::HcId const& name) const;

  /// They refer to this object, and see later changes.
  LocalSymbolFcns lookups() const;

 private:
  Expressions<TypedExpression> lookup(ValueRef const& reference) const;

  std::unordered_map<brf::HcId, TypedExpression, brf::HcId::AddressHash> plain_;
  std::unordered_map<std::string, TypedExpression> dotted_;
};

}  // namespace korvane::client
