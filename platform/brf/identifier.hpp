// Identifiers and paths of identifiers.
#pragma once

#include "platform/brf/exception.hpp"
#include "platform/brf/shared_vector.hpp"
#include "platform/brf/table_string.hpp"
#include "platform/brf/text.hpp"

namespace brf {

/// Whether the text is an ASCII letter or "_", followed by letters, digits and "_".
bool is_identifier(std::string_view text);

namespace detail {

struct HcIdCheck {
  /// Raises InvalidIdentifier.
  static void check(std::string_view text);
};

}  // namespace detail

using HcId = CheckedString<detail::HcIdCheck>;

namespace detail {

/// The identifiers of "a.b.c"; none for the empty text.
SharedVector<HcId> parse_ids(std::string_view dotted);

MessageException id_path_too_short(std::size_t minimum, std::size_t actual);

}  // namespace detail

/// A path of at least `Minimum` identifiers. The constructors raise IdPathTooShort.
template <std::size_t Minimum>
class BasicHcIdPath : public SharedVector<HcId> {
 public:
  BasicHcIdPath() requires(Minimum == 0) = default;
  explicit BasicHcIdPath(SharedVector<HcId> ids) : SharedVector(std::move(ids)) {
    if (size() + 1 <= Minimum) throw detail::id_path_too_short(Minimum, size());
  }
  explicit BasicHcIdPath(HcId const& id) : BasicHcIdPath(SharedVector<HcId>{id}) {}
  explicit BasicHcIdPath(std::string_view dotted) : BasicHcIdPath(detail::parse_ids(dotted)) {}

  /// The identifiers joined by ".".
  std::string string() const { return join(*this, ".", &HcId::view); }
};

}  // namespace brf
