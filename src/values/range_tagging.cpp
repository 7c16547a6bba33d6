/*
 * Tags expressions with the source ranges they come from. A tag names its file and its two info
 * strings by number. The numbers come from addString, which also records each new string in
 * notes_. run_ keeps the numbers for the latest file and info, so a series of tags from one place
 * looks its strings up once.
 */
#include "korvane/range_tagging.hpp"

#include <boost/numeric/conversion/cast.hpp>

namespace korvane::compiler::core {

using kel::core::Expression;
using kel::core::Origin;
using lang::core::QuotedString;

Expression default_range_tagging_fcn(Expression const& expression, RangeTaggingArgument const&) {
  return expression;
}

// A known text gives its old number and leaves nextId_ alone: "a", "b", "a" from 5 gives 5, 6, 5.
std::uint32_t RangeTagger::addString(QuotedString const& text) {
  if (auto const known = ids_.find(text); known != ids_.end()) return known->second;
  ids_.emplace(text, nextId_);
  notes_.add(nextId_, text);
  return nextId_++;
}

QuotedString RangeTagger::getClassString(brf::FileName const& file) const {
  return QuotedString(std::u16string(file.path()));
}

Origin RangeTagger::tag(TagInfo const& info, brf::Range const& range) {
  // The file is that of the range's begin; the end adds only its line and column.
  brf::FileName const& file = range.begin().fileName();
  if (!run_ || run_->file != file || run_->info != info) {
    // Braced initializers run left to right, so new strings are numbered file first, then
    // info.first, then info.second.
    run_ = Run{file, info, addString(getClassString(file)), addString(QuotedString(info.first)),
               addString(QuotedString(info.second))};
  }
  return Origin(run_->classId, run_->firstId, run_->secondId,
                {range.begin().lineColumn(), range.end().lineColumn()});
}

Origin RangeTagger::tag(TagInfo const& info, brf::Location const& location, std::uint64_t width) {
  auto const [line, column] = location.lineColumn();
  // The range stays on one line: column 4 with width 3 ends at column 7. A sum that does not fit
  // 32 bits throws instead of being cut.
  brf::Location const end(location.fileName(), {line, boost::numeric_cast<std::uint32_t>(column + width)});
  return tag(info, brf::Range(location, end));
}

Expression RangeTagger::tag(TagInfo const& info, Expression const& expression,
                            RangeTaggingArgument const& ranges) {
  auto const origin = [&](brf::Range const& range) { return tag(info, range); };
  return kel::core::Tag(
      expression,
      ranges.visit([&](brf::Range const& one) { return kel::core::TagData(origin(one)); },
                   [&](std::vector<brf::Range> const& several) {
                     return kel::core::TagData(Expressions1<Origin>(brf::transformed(several, origin)));
                   }));
}

}  // namespace korvane::compiler::core
