// Tags: what an expression can carry besides its meaning, above all the source text that it came from.
#pragma once

#include <map>

#include "platform/brf/location.hpp"
#include "platform/lang/quoted_string.hpp"

namespace kel::core {

BRF_USING_VALUE_PROTOCOL;

/// The number of a text in Notes.
using NoteId = std::uint32_t;

/// The texts that origins refer to.
class Notes {
 public:
  /// An id keeps the text that it was given first.
  void add(NoteId id, lang::core::QuotedString text) { notes_.emplace(id, std::move(text)); }

  /// Raises std::out_of_range for an id that has no text.
  lang::core::QuotedString const& note(NoteId id) const { return notes_.at(id); }

  std::size_t size() const { return notes_.size(); }

 private:
  std::map<NoteId, lang::core::QuotedString> notes_;
};

/// A range of a source file, with two notes of the client's. Source frames show the first as their function.
class Origin {
 public:
  Origin(NoteId file, NoteId first, NoteId second, brf::LineColumnRange const& range)
      : file_(file), first_(first), second_(second), range_(range) {}

  NoteId file() const { return file_; }
  NoteId first() const { return first_; }
  NoteId second() const { return second_; }
  brf::LineColumnRange const& range() const { return range_; }

  static auto fields(auto& self) { return std::tie(self.file_, self.first_, self.second_, self.range_); }

 private:
  NoteId file_;
  NoteId first_;
  NoteId second_;
  brf::LineColumnRange range_;
};

/// Innermost first.
using Origins = lang::core::tmpl::Expressions1<Origin>;

/// Marks the condition of a transition of a mode chart.
struct ChartTransition {
  static auto fields(auto&) { return std::tie(); }
};

/// A set of the alternatives of TagData, one bit for each.
using TagSet = std::uint8_t;

inline constexpr TagSet no_tags = 0;
inline constexpr TagSet single_origin_tags = 1 << 1;

/// The tags of one origin and of several. These are the annotations of the value protocol.
inline constexpr TagSet origin_tags = single_origin_tags | 1 << 2;

class TagData : public brf::TaggedUnion<ChartTransition, Origin, Origins> {
 public:
  using TaggedUnion::TaggedUnion;

  /// The set of the alternative held.
  TagSet kind() const { return static_cast<TagSet>(1 << id()); }
};

}  // namespace kel::core
