// Names as a model wrote them, and the source range that every piece of a model carries.
#pragma once

#include <boost/optional/optional.hpp>

#include "platform/brf/identifier.hpp"
#include "platform/lang/expressions.hpp"

namespace korvane::compiler::core {

BRF_USING_VALUE_PROTOCOL;

class ToStringContext;

/// The base of whatever stands somewhere in the source. The range takes no part in the value protocol.
class Located {
 public:
  brf::Range const& range() const { return range_; }
  brf::Location const& location() const { return range_.begin(); }

 protected:
  explicit Located(brf::Range const& range) : range_(range) {}

 private:
  brf::Range range_;
};

class Ident : public Located {
 public:
  explicit Ident(brf::HcId const& id, brf::Range const& range = {}) : Located(range), id_(id) {}

  brf::HcId const& id() const { return id_; }
  std::u16string string(ToStringContext const& context) const;

  static auto fields(auto& self) { return std::tie(self.id_); }

 private:
  brf::HcId id_;
};

/// One place on the left of a declaration; none where an output is passed over with "~".
using OptIdent = boost::optional<Ident>;
using OptIdents = lang::core::tmpl::Expressions<OptIdent>;

/// Calls `handler(ident, position)` for each identifier present. Positions count the omitted ones too.
template <class Handler>
void opt_ident_vector_handler(OptIdents const& idents, Handler&& handler) {
  for (std::size_t position = 0; position < idents.size(); ++position) {
    if (idents[position]) handler(*idents[position], position);
  }
}

}  // namespace korvane::compiler::core
