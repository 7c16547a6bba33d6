// Source ranges for generated expressions, and the tagger that turns them into origin tags.
#pragma once

#include <optional>
#include <vector>

#include <boost/unordered_map.hpp>

#include "korvane/vocabulary.hpp"
#include "platform/kel/origin.hpp"

namespace korvane::compiler::core {

/// Where an expression came from: one range, or a range and those that enclose it, innermost first.
/// Follows the value protocol.
class RangeTaggingArgument : public brf::TaggedUnion<brf::Range, std::vector<brf::Range>> {
 public:
  using TaggedUnion::TaggedUnion;
};

/// The range-tagging callback that tags nothing.
KORVANE_API kel::core::Expression default_range_tagging_fcn(kel::core::Expression const& expression,
                                                            RangeTaggingArgument const& ranges);

/// Makes origin tags, and keeps the texts they refer to as notes numbered from 0. Call `tag` from the
/// range-tagging callback and `note` from the note mapper. For one thread at a time.
class KORVANE_API RangeTagger {
 public:
  /// Two texts of the client's choosing that an origin records beside its file.
  struct TagInfo {
    std::u16string first;
    std::u16string second;

    bool operator==(TagInfo const&) const = default;
  };

  /// The number of the text's note, which is added if it is new.
  std::uint32_t addString(lang::core::QuotedString const& text);

  lang::core::QuotedString getClassString(brf::FileName const& file) const;

  kel::core::Origin tag(TagInfo const& info, brf::Range const& range);

  /// The origin of `width` columns from `location` on.
  kel::core::Origin tag(TagInfo const& info, brf::Location const& location, std::uint64_t width);

  /// Raises lang::core::InvalidExpressions1 for an empty list of ranges.
  kel::core::Expression tag(TagInfo const& info, kel::core::Expression const& expression,
                            RangeTaggingArgument const& ranges);

  lang::core::QuotedString const& note(std::uint32_t id) const { return notes_.note(id); }
  kel::core::Notes const& constructNotes() const { return notes_; }

 private:
  /// Tags come in long runs with the same three texts; their numbers are looked up once a run.
  struct Run {
    brf::FileName file;
    TagInfo info;
    std::uint32_t classId;
    std::uint32_t firstId;
    std::uint32_t secondId;
  };

  boost::unordered_map<lang::core::QuotedString, std::uint32_t> ids_;
  std::uint32_t nextId_ = 0;
  kel::core::Notes notes_;
  std::optional<Run> run_;
};

}  // namespace korvane::compiler::core
