// The message with which an assertion fails.
#pragma once

#include "korvane/client_callbacks.hpp"

namespace korvane::compiler::core {

/// The message for assertions that have none and whose predicate has the shape of `pattern`.
///
/// In the pattern, "id" stands for any name and "lit" for any literal. With a number, as in "id1 > lit2",
/// what they catch fills the hole of that number, which may be at most 65535. Copies may be used on
/// different threads.
class FriendlyAssertRecord {
 public:
  FriendlyAssertRecord(Expr const& pattern, brf::MessageId const& msgId) : msgId_(msgId), pattern_(pattern) {}

  Expr const& pattern() const { return pattern_; }
  brf::MessageId const& msgId() const { return msgId_; }

 private:
  brf::MessageId msgId_;
  Expr pattern_;
};

struct AssertGlobalServices {
  /// The catalogue's text for an identifier and its holes; brf::format_message will do.
  std::function<std::u16string(brf::MessageId const&, std::vector<std::u16string> const&)>
      messageFormatterFcn = {};

  /// Tried in order.
  std::vector<FriendlyAssertRecord> friendlyAssertRecords = {};
};

struct AssertLocalServices : AssertGlobalServices {
  /// What a message shows in place of a reference; none shows the reference.
  std::function<boost::optional<std::u16string>(ValueRef const&)> resolveIdDescriptionFcn =
      default_resolve_id_description;
};

/// How a message shows an argument that is a plain path of identifiers.
enum class VariableStringMode : std::int32_t { Path = 0, Description = 1 };

/// An identifier and a text.
using AssertMessage = std::pair<brf::MessageId, std::u16string>;

/// The assertion's own message; without one, that of the first friendly record that matches, or else
/// "korvane:assert:DefaultID" with an empty text. The catalogue's failures become InvalidMessageID,
/// MessageNotFound, MessageCatalogLoadFailed and IncorrectHoleCount, at the assertion.
KORVANE_API AssertMessage resolve_assert_message(EqnAssertion const& assertion,
                                                 AssertLocalServices const& services,
                                                 VariableStringMode mode);

}  // namespace korvane::compiler::core
