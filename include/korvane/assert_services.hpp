// What a client provides for the messages of assertions.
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

}  // namespace korvane::compiler::core
