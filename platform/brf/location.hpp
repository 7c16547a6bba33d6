// Positions in source text.
#pragma once

#include "platform/brf/table_string.hpp"

namespace brf {

/// The name of a source file; empty for text that comes from none.
class FileName {
 public:
  FileName() = default;
  explicit FileName(std::u16string_view path) : path_(path) {}

  std::u16string_view path() const { return path_.view(); }

  static auto fields(auto& self) { return std::tie(self.path_); }

 private:
  BasicTableString<char16_t> path_;
};

/// Both count from 1; 0 is unknown.
struct LineColumn {
  std::uint32_t line = 0;
  std::uint32_t column = 0;

  static auto fields(auto& self) { return std::tie(self.line, self.column); }
};

struct LineColumnRange {
  LineColumn begin;
  LineColumn end;

  static auto fields(auto& self) { return std::tie(self.begin, self.end); }
};

/// The default location is nowhere.
class Location {
 public:
  Location() = default;
  Location(FileName fileName, LineColumn lineColumn) : fileName_(fileName), lineColumn_(lineColumn) {}

  FileName const& fileName() const { return fileName_; }
  LineColumn const& lineColumn() const { return lineColumn_; }

  static auto fields(auto& self) { return std::tie(self.fileName_, self.lineColumn_); }

 private:
  FileName fileName_;
  LineColumn lineColumn_;
};

/// The text from `begin` up to, but without, `end`.
class Range {
 public:
  Range() = default;
  Range(Location begin, Location end) : begin_(begin), end_(end) {}

  Location const& begin() const { return begin_; }
  Location const& end() const { return end_; }

  static auto fields(auto& self) { return std::tie(self.begin_, self.end_); }

 private:
  Location begin_;
  Location end_;
};

/// The hull of two ranges. A default range adds nothing, nor does a second range in another file.
inline Range operator+(Range const& a, Range const& b) {
  if (a == Range()) return b;
  if (b == Range() || a.begin().fileName() != b.begin().fileName()) return a;
  auto const before = [](Location const& x, Location const& y) { return compare(x, y) == Ordering::Less; };
  return {std::min(a.begin(), b.begin(), before), std::max(a.end(), b.end(), before)};
}

}  // namespace brf
