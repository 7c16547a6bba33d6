/*
 * Writes literals back as source text, numbers unchanged and character vectors in quotes.
 */
#include "platform/frontend/leaves.hpp"

namespace korvane::compiler::core {

std::u16string SimpleOutputter::text(brf::NumberString const& number) {
  return qx::i18n::to_ustring(number.string());
}

std::u16string CharacterVectorOutputter::text(std::u16string_view characters) {
  std::u16string quoted = u"'";
  // Doubling keeps an inner quote from ending the text: it's becomes 'it''s'.
  for (char16_t const character : characters) quoted.append(character == u'\'' ? 2 : 1, character);
  return quoted + u'\'';
}

}  // namespace korvane::compiler::core
