/*
 * Converts between UTF-8 and UTF-16 through one decoding loop, whose callback sets the policy: the
 * strict functions throw from it, while the lossy ones do nothing and so drop the bad unit.
 * Splitting is separate and returns views into the caller's text.
 */
#include "platform/brf/text.hpp"

#include <boost/locale/utf.hpp>

#include "platform/brf/messages.hpp"

namespace {

namespace utf = boost::locale::utf;

/// Calls `on_error` for each code unit that begins no character, and goes on with the very next one.
template <class To, class From>
std::basic_string<To> convert(std::basic_string_view<From> text, void (*on_error)()) {
  std::basic_string<To> converted;
  converted.reserve(text.size());
  for (auto next = text.begin(); next != text.end();) {
    auto const first = next;
    utf::code_point const character = utf::utf_traits<From>::decode(next, text.end());
    if (utf::is_valid_codepoint(character)) {
      utf::utf_traits<To>::encode(character, std::back_inserter(converted));
    } else {
      on_error();
      // A failed decode may have consumed more than one unit. Going back keeps what follows: for
      // the bytes C3 41 only C3 is dropped, and the A survives.
      next = first + 1;
    }
  }
  return converted;
}

}  // namespace

std::u16string qx::i18n::to_ustring(std::string_view utf8) {
  return convert<char16_t>(utf8, [] { throw brf::error<brf::msg::InvalidUtf8>(); });
}

std::string qx::i18n::to_string(std::u16string_view utf16) {
  return convert<char>(utf16, [] { throw brf::error<brf::msg::InvalidUtf16>(); });
}

std::u16string brf::to_ustring_lossy(std::string_view utf8) {
  return convert<char16_t>(utf8, [] {});
}

std::string brf::to_string_lossy(std::u16string_view utf16) {
  return convert<char>(utf16, [] {});
}

std::vector<std::string_view> brf::split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  if (text.empty()) return pieces;
  // The bound is inclusive so that a trailing separator yields a last empty piece: "a," gives "a"
  // and "".
  for (std::size_t begin = 0; begin <= text.size(); begin += pieces.back().size() + 1) {
    pieces.push_back(text.substr(begin, text.find(separator, begin) - begin));
  }
  return pieces;
}
