#include "platform/brf/identifier.hpp"

#include "platform/brf/messages.hpp"

namespace brf {

bool is_identifier(std::string_view text) {
  auto const is_letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; };
  auto const continues = [&](char c) { return is_letter(c) || (c >= '0' && c <= '9'); };
  return !text.empty() && is_letter(text.front()) && std::all_of(text.begin(), text.end(), continues);
}

namespace detail {

void HcIdCheck::check(std::string_view text) {
  if (!is_identifier(text)) throw error<msg::InvalidIdentifier>(std::string(text));
}

SharedVector<HcId> parse_ids(std::string_view dotted) {
  return transformed(split(dotted, '.'), [](std::string_view text) { return HcId(text); });
}

MessageException id_path_too_short(std::size_t minimum, std::size_t actual) {
  return error<msg::IdPathTooShort>(minimum, actual);
}

}  // namespace detail
}  // namespace brf
