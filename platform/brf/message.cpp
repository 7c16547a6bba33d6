#include "platform/brf/message.hpp"

#include "platform/brf/identifier.hpp"
#include "platform/brf/messages.hpp"

namespace brf {

void detail::MessageIdCheck::check(std::string_view text) {
  auto const levels = split(text, ':');
  if (levels.size() < 2 || !std::all_of(levels.begin(), levels.end(), is_identifier)) {
    throw error<msg::InvalidMessageIdentifier>(std::string(text));
  }
}

std::u16string MessageDatum::stringValue() const {
  return visit([](long number) { return to_ustring_lossy(std::to_string(number)); },
               [](std::string const& text) { return to_ustring_lossy(text); },
               [](std::u16string const& text) { return text; });
}

std::u16string Message::text() const {
  std::vector<std::u16string> texts;
  for (MessageDatum const& hole : holes_) texts.push_back(hole.stringValue());
  try {
    return format_message(id_, texts);
  } catch (std::runtime_error const&) {
    return to_ustring_lossy(id_.view()) + u"(" + join(texts, u", ") + u")";
  }
}

std::u16string format_message(MessageId const& id, std::vector<std::u16string> const& holes) {
  return qx::i18n::MessageCatalog::format(qx::i18n::MessageID(id.view()), holes);
}

MessageId declare_message(std::string_view catalog, std::string_view key, std::string_view sentence) {
  MessageId const id(std::string(catalog) + ":" + std::string(key));
  qx::i18n::MessageCatalog::add(qx::i18n::MessageID(id.view()), sentence);
  return id;
}

}  // namespace brf
