// Source text as a sequence of tokens, for the parser.
#pragma once

#include "platform/brf/location.hpp"

namespace korvane::compiler::core::detail {

struct Token {
  /// A character that begins no other token is a sign, whether or not the language has a use for it.
  enum class Kind : std::uint8_t { Word, Number, Text, Sign, End };

  Kind kind = Kind::End;
  std::string_view spelling;  // of a text, with its quotes
  brf::LineColumnRange range;
};

/// Shows the next two tokens. The text must outlive it.
class Scanner {
 public:
  Scanner(std::string_view text, brf::FileName const& file, std::uint32_t firstLine);

  Token const& next() const { return next_; }
  Token const& afterNext() const { return afterNext_; }
  bool at(Token::Kind kind) const { return next_.kind == kind; }
  bool at(std::string_view spelling) const { return next_.spelling == spelling; }

  /// Passes the next token and gives its spelling.
  std::string_view take();

  /// Passes the next token if it is spelt so.
  bool accept(std::string_view spelling);

  /// Passes the next token, or fails unless it is spelt so. `others` lists what else could have stood there.
  void expect(std::string_view spelling, std::string_view others = {});

  /// Passes a text and gives the characters it stands for, or fails.
  std::u16string takeText();

  /// Raises SyntaxError at the next token.
  [[noreturn]] void fail(std::string_view expected) const;

  /// Where the next token begins.
  brf::Location location() const { return {file_, next_.range.begin}; }
  brf::Range nextRange() const { return {location(), {file_, next_.range.end}}; }

  /// From `begin` to the end of the last token passed.
  brf::Range since(brf::Location const& begin) const { return {begin, {file_, passedEnd_}}; }

 private:
  Token scan();
  void skip(std::size_t bytes);

  std::string_view rest_;
  brf::FileName file_;
  brf::LineColumn position_;  // of `rest_`
  brf::LineColumn passedEnd_;
  Token next_;
  Token afterNext_;
};

}  // namespace korvane::compiler::core::detail
