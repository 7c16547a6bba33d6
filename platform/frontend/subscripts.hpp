// What stands in parentheses after a name: subscripts, or the arguments of a call.
#pragma once

#include "platform/frontend/expr_handle.hpp"

namespace korvane::compiler::core {

class Subscript : public Located {
 public:
  enum class Type : std::int32_t { Colon = 0, Expression = 1 };

  /// Stands where `expr` does.
  explicit Subscript(Expr expr);
  static Subscript colon(brf::Range const& range = {}) { return Subscript(range); }

  Type type() const { return expr_ ? Type::Expression : Type::Colon; }

  /// Raises boost::bad_optional_access for a colon.
  Expr const& expr() const { return expr_.value(); }

  static auto fields(auto& self) { return std::tie(self.expr_); }

 private:
  explicit Subscript(brf::Range const& range) : Located(range) {}

  boost::optional<Expr> expr_;
};

using Subscripts = lang::core::tmpl::Expressions<Subscript>;

class ParenSubs : public Located {
 public:
  explicit ParenSubs(Subscripts subs, brf::Range const& range = {})
      : Located(range), subs_(std::move(subs)) {}

  Subscripts const& subs() const { return subs_; }

  static auto fields(auto& self) { return std::tie(self.subs_); }

 private:
  Subscripts subs_;
};

/// "name = value": a field of a record, an assignment of a when-clause or a named argument.
class IdentValuePair {
 public:
  IdentValuePair(Ident const& ident, Expr value, brf::Location const& location)
      : ident_(ident), value_(std::move(value)), location_(location) {}

  /// Stands where the name does.
  IdentValuePair(Ident const& ident, Expr value)
      : IdentValuePair(ident, std::move(value), ident.location()) {}

  Ident const& ident() const { return ident_; }
  Expr const& value() const { return value_; }
  brf::Location const& location() const { return location_; }

  static auto fields(auto& self) { return std::tie(self.ident_, self.value_); }

 private:
  Ident ident_;
  Expr value_;
  brf::Location location_;
};

using IdentValuePairs = lang::core::tmpl::Expressions<IdentValuePair>;
using NamedArgument = IdentValuePair;

/// The parentheses after a name of which it is not yet known whether it is a value or a function.
class Arguments : public Located {
 public:
  explicit Arguments(Subscripts posArgs, IdentValuePairs namedArgs = {}, brf::Range const& range = {})
      : Located(range), posArgs_(std::move(posArgs)), namedArgs_(std::move(namedArgs)) {}

  Subscripts const& posArgs() const { return posArgs_; }

  /// In the order written; a name may repeat.
  IdentValuePairs const& namedArgs() const { return namedArgs_; }

  static auto fields(auto& self) { return std::tie(self.posArgs_, self.namedArgs_); }

 private:
  Subscripts posArgs_;
  IdentValuePairs namedArgs_;
};

Arguments parensubs_to_arguments(ParenSubs const& subs);

}  // namespace korvane::compiler::core
