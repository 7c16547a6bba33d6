#include "platform/brf/catalog.hpp"

#include <map>
#include <mutex>

#include "platform/brf/immortal.hpp"
#include "platform/brf/text.hpp"

namespace qx::i18n {
namespace {

struct Table {
  std::mutex mutex;
  std::map<std::string, std::map<std::string, std::string>> sentences;  // by catalogue, then by key
};

Table& table() {
  static Table& instance = brf::immortal<Table>();
  return instance;
}

std::string sentence_of(MessageID const& id) {
  std::lock_guard const lock(table().mutex);
  auto const catalog = table().sentences.find(id.getCatalogID());
  if (catalog == table().sentences.end()) {
    throw MessageCatalog::MessageCatalogLoadFailed("no catalogue " + id.getCatalogID());
  }
  auto const sentence = catalog->second.find(id.getMsgKey());
  if (sentence == catalog->second.end())
    throw MessageCatalog::MessageNotFound("no message " + id.getMsgKey());
  return sentence->second;
}

}  // namespace

MessageID::MessageID(std::string_view id) {
  auto const levels = brf::split(id, ':');
  if (levels.size() < 3 || std::count(levels.begin(), levels.end(), "") > 0) {
    throw badMessageIDException("bad message id " + std::string(id));
  }
  catalog_ = id.substr(0, id.rfind(':'));
  key_ = levels.back();
}

void MessageCatalog::add(MessageID const& id, std::string_view sentence) {
  std::lock_guard const lock(table().mutex);
  table().sentences[id.getCatalogID()][id.getMsgKey()] = sentence;
}

std::u16string MessageCatalog::format(MessageID const& id, std::vector<std::u16string> const& holes) {
  std::string const sentence = sentence_of(id);
  if (holeCount(sentence) != holes.size()) throw IncorrectHoleCount(holeCount(sentence), holes.size());

  std::string text;
  for (std::string_view rest = sentence; !rest.empty();) {
    Hole const hole = holeAt(rest);
    text += hole.length > 0 ? brf::to_string_lossy(holes[hole.number]) : std::string(1, rest.front());
    rest.remove_prefix(std::max<std::size_t>(hole.length, 1));
  }
  return brf::to_ustring_lossy(text);
}

}  // namespace qx::i18n
