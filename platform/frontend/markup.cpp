/*
 * Cuts the text of a comment into its non-blank lines, each without surrounding blanks.
 */
#include "platform/frontend/markup.hpp"

namespace korvane::compiler::core {

std::vector<std::u16string> Markup::split() const {
  constexpr std::u16string_view blanks = u" \t\r\n";
  std::vector<std::u16string> parts;
  std::size_t begin = text_.find_first_not_of(blanks);
  while (begin != std::u16string::npos) {
    std::size_t const lineEnd = text_.find(u'\n', begin);
    // On the last line lineEnd is npos: this search then covers the whole text, and the next one
    // finds nothing and ends the loop.
    std::size_t const last = text_.find_last_not_of(blanks, lineEnd);
    parts.push_back(text_.substr(begin, last + 1 - begin));
    begin = text_.find_first_not_of(blanks, lineEnd);
  }
  return parts;
}

}  // namespace korvane::compiler::core
