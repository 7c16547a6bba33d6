#include "platform/brf/text.hpp"

#include <ios>

#include <boost/locale/encoding_utf.hpp>

#include "platform/brf/messages.hpp"

namespace {

namespace conv = boost::locale::conv;

template <class To, class From>
std::basic_string<To> convert(std::basic_string_view<From> text, conv::method_type on_error) {
  return conv::utf_to_utf<To>(text.data(), text.data() + text.size(), on_error);
}

}  // namespace

std::u16string qx::i18n::to_ustring(std::string_view utf8) {
  try {
    return convert<char16_t>(utf8, conv::stop);
  } catch (conv::conversion_error const&) {
    throw brf::error<brf::msg::InvalidUtf8>();
  }
}

std::string qx::i18n::to_string(std::u16string_view utf16) {
  try {
    return convert<char>(utf16, conv::stop);
  } catch (conv::conversion_error const&) {
    throw brf::error<brf::msg::InvalidUtf16>();
  }
}

std::u16string brf::to_ustring_lossy(std::string_view utf8) { return convert<char16_t>(utf8, conv::skip); }

std::string brf::to_string_lossy(std::u16string_view utf16) { return convert<char>(utf16, conv::skip); }

void brf::setup_stream_locale(std::ios_base& stream) { stream.imbue(std::locale::classic()); }

std::vector<std::string_view> brf::split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  if (text.empty()) return pieces;
  for (std::size_t begin = 0; begin <= text.size(); begin += pieces.back().size() + 1) {
    pieces.push_back(text.substr(begin, text.find(separator, begin) - begin));
  }
  return pieces;
}
