/*
 * Cuts UTF-8 text into tokens on demand, with two in view. `take` hands out the first, moves the
 * second up and scans one more, so `rest_` and `position_` stand behind the second token. `scan`
 * skips blanks, lets `classify` choose kind and length, and advances through `skip`, which keeps
 * line and column. An unclosed text still becomes a token; the error comes when `takeText` reads
 * it.
 */
#include "platform/frontend/scanner.hpp"

#include "platform/brf/text.hpp"
#include "platform/frontend/errors.hpp"
#include "platform/frontend/messages.hpp"
#include "platform/frontend/op_expr_type.hpp"

namespace korvane::compiler::core::detail {
namespace {

constexpr char quote = '\'';

bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_word_character(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || is_digit(c);
}
bool continues_utf8_character(char c) { return (c & 0xc0) == 0x80; }

char character_at(std::string_view text, std::size_t position) {
  return position < text.size() ? text[position] : '\0';
}

/// The first position from `position` on whose character fails `test`.
std::size_t end_of_run(std::string_view text, std::size_t position, bool (*test)(char)) {
  while (position < text.size() && test(text[position])) ++position;
  return position;
}

bool begins_with_two_character_sign(std::string_view text) {
  return text.size() >= 2 && find_infix_operator(text.substr(0, 2));
}

/// The dot of "2.*x" belongs to the operator.
std::size_t number_length(std::string_view text) {
  std::size_t end = end_of_run(text, 0, is_digit);
  if (character_at(text, end) == '.' && !begins_with_two_character_sign(text.substr(end))) {
    end = end_of_run(text, end + 1, is_digit);
  }
  if (character_at(text, end) != 'e' && character_at(text, end) != 'E') return end;
  char const sign = character_at(text, end + 1);
  // In "2e+5" the exponent's digits would begin at 3, and the length is 4. In "2e+x" no digit
  // stands there, so the number is "2" and "e" begins a word.
  std::size_t const exponent = end + (sign == '+' || sign == '-' ? 2 : 1);
  return is_digit(character_at(text, exponent)) ? end_of_run(text, exponent, is_digit) : end;
}

/// A text that is not closed runs to the end of its line.
std::size_t text_length(std::string_view text) {
  std::size_t end = 0;
  // A doubled quote looks like a text that closes and opens again. For "'it''s'" the first round
  // ends at 4, where another quote stands, and the second at 7.
  while (character_at(text, end) == quote) {
    end = std::min(text.find_first_of("'\r\n", end + 1), text.size());
    if (character_at(text, end) == quote) ++end;
  }
  return end;
}

std::pair<Token::Kind, std::size_t> classify(std::string_view text) {
  using enum Token::Kind;
  if (text.empty()) return {End, 0};
  // Numbers are tested before words because digits are word characters too. ".5" is a number,
  // while a dot without a digit after it falls through to the signs.
  if (is_digit(character_at(text, text.starts_with('.') ? 1 : 0))) return {Number, number_length(text)};
  if (is_word_character(text.front())) return {Word, end_of_run(text, 0, is_word_character)};
  if (text.front() == quote) return {Text, text_length(text)};
  // The continuation bytes go with their first byte, so a character beyond ASCII makes one sign.
  return {Sign, begins_with_two_character_sign(text) ? 2 : end_of_run(text, 1, continues_utf8_character)};
}

std::u16string describe(Token const& token) {
  if (token.kind == Token::Kind::End) return u"the end of the input";
  std::u16string const spelling = brf::to_ustring_lossy(token.spelling);
  return token.kind == Token::Kind::Text ? u"the text " + spelling : u"'" + spelling + u"'";
}

}  // namespace

// Members are initialised in the order the header declares them: `rest_` and `position_` must come
// before `next_`, and `next_` before `afterNext_`.
Scanner::Scanner(std::string_view text, brf::FileName const& file, std::uint32_t firstLine)
    : rest_(text), file_(file), position_{firstLine, 1}, next_(scan()), afterNext_(scan()) {}

std::string_view Scanner::take() {
  // Must be read before `next_` is replaced, since `since` ends its range here.
  passedEnd_ = next_.range.end;
  return std::exchange(next_, std::exchange(afterNext_, scan())).spelling;
}

bool Scanner::accept(std::string_view spelling) {
  if (!at(spelling)) return false;
  take();
  return true;
}

void Scanner::expect(std::string_view spelling, std::string_view others) {
  if (accept(spelling)) return;
  std::string const wanted = quote + std::string(spelling) + quote;
  fail(others.empty() ? wanted : std::string(others) + " or " + wanted);
}

std::u16string Scanner::takeText() {
  if (!at(Token::Kind::Text)) fail("a text in quotes");
  std::string_view const spelling = next_.spelling;
  // A closed text has an even number of quotes: "'it''s'" has 4, the unclosed "'it''s" has 3.
  if (std::ranges::count(spelling, quote) % 2 != 0) {
    throw make_msg_exe(frontend_msg::SyntaxError::make("a closing quote", u"the end of the line"),
                       {file_, next_.range.end});
  }
  std::string characters;
  // Leaves out the outer quotes and steps over the second of a doubled pair, so "'it''s'" gives
  // "it's".
  for (std::size_t i = 1; i + 1 < spelling.size(); i += spelling[i] == quote ? 2 : 1)
    characters += spelling[i];
  // Taken before `take`, after which `location()` would be that of the following token.
  brf::Location const begin = location();
  take();
  try {
    return qx::i18n::to_ustring(characters);
  } catch (brf::Exception& failure) {
    attach_stack_frame(failure, begin);
    throw;
  }
}

void Scanner::fail(std::string_view expected) const {
  throw make_msg_exe(frontend_msg::SyntaxError::make(std::string(expected), describe(next_)), location());
}

Token Scanner::scan() {
  skip(end_of_run(rest_, 0, is_blank));
  auto const [kind, length] = classify(rest_);
  // The range begins at `position_` as it is before `skip`; its end is filled in afterwards and
  // lies just behind the token.
  Token token{kind, rest_.substr(0, length), {position_, {}}};
  skip(length);
  token.range.end = position_;
  return token;
}

void Scanner::skip(std::size_t bytes) {
  for (char const c : rest_.substr(0, bytes)) {
    if (c == '\n') {
      position_ = {position_.line + 1, 1};
    } else if (!continues_utf8_character(c)) {
      // Only the first byte of a character counts, so a two-byte character advances the column by
      // one.
      ++position_.column;
    }
  }
  rest_.remove_prefix(bytes);
}

}  // namespace korvane::compiler::core::detail
