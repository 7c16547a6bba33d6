// The message catalogue: a process-wide table of sentences with numbered holes, "{0}", "{1}" and so on.
#pragma once

#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace qx::i18n {

/// "product:catalog:key", where the catalogue may have further levels.
class MessageID {
 public:
  struct badMessageIDException : std::runtime_error {
    using std::runtime_error::runtime_error;
  };

  /// Raises badMessageIDException for fewer than three levels, or an empty one.
  explicit MessageID(std::string_view id);

  std::string const& getCatalogID() const { return catalog_; }
  std::string const& getMsgKey() const { return key_; }

 private:
  std::string catalog_;
  std::string key_;
};

/// Any thread may add to the catalogue and read from it.
class MessageCatalog {
 public:
  struct MessageCatalogLoadFailed : std::runtime_error {
    using std::runtime_error::runtime_error;
  };
  struct MessageNotFound : std::runtime_error {
    using std::runtime_error::runtime_error;
  };
  struct IncorrectHoleCount : std::runtime_error {
    IncorrectHoleCount(std::size_t wanted, std::size_t given)
        : std::runtime_error("incorrect hole count"), expected(wanted), found(given) {}
    std::size_t expected;
    std::size_t found;
  };

  /// Enters a UTF-8 sentence, in place of the one that `id` had.
  static void add(MessageID const& id, std::string_view sentence);

  /// The sentence with its holes filled. Raises MessageCatalogLoadFailed when nothing was ever added
  /// to the catalogue of `id`, MessageNotFound or IncorrectHoleCount.
  static std::u16string format(MessageID const& id, std::vector<std::u16string> const& holes);

  /// How many values a sentence takes: one more than its highest hole number.
  static constexpr std::size_t holeCount(std::string_view sentence) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < sentence.size(); ++i) {
      if (Hole const hole = holeAt(sentence.substr(i)); hole.length > 0)
        count = std::max(count, hole.number + 1);
    }
    return count;
  }

 private:
  struct Hole {
    std::size_t number = 0;
    std::size_t length = 0;  // 0 where the text does not begin with a hole
  };

  static constexpr Hole holeAt(std::string_view text) {
    constexpr std::size_t max_digits = 5;
    if (!text.starts_with('{')) return {};
    std::size_t const close = text.find_first_not_of("0123456789", 1);
    if (close == 1 || close > max_digits + 1 || text[close] != '}') return {};
    Hole hole{.length = close + 1};
    for (char const digit : text.substr(1, close - 1)) hole.number = 10 * hole.number + (digit - '0');
    return hole;
  }
};

}  // namespace qx::i18n
