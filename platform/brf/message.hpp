// Messages: a catalogue identifier with the values of its holes, and the way to declare one.
#pragma once

#include <string>
#include <vector>

#include "platform/brf/catalog.hpp"
#include "platform/brf/table_string.hpp"
#include "platform/brf/tagged_union.hpp"

namespace brf {

namespace detail {

struct MessageIdCheck {
  /// Raises InvalidMessageIdentifier unless the text is two or more identifiers joined by ":".
  static void check(std::string_view text);
};

}  // namespace detail

using MessageId = CheckedString<detail::MessageIdCheck>;

/// The value of one hole.
class MessageDatum : public TaggedUnion<long, std::string, std::u16string> {
 public:
  using TaggedUnion::TaggedUnion;

  std::u16string stringValue() const;
};

class Message {
 public:
  Message(MessageId id, std::vector<MessageDatum> holes) : id_(id), holes_(std::move(holes)) {}

  /// The catalogue, ":" and the message's name.
  MessageId const& id() const { return id_; }
  std::vector<MessageDatum> const& holes() const { return holes_; }
  MessageDatum const& datum(std::size_t index) const { return holes_.at(index); }

  /// The catalogue's sentence with the holes filled; failing that, the identifier and the holes.
  std::u16string text() const;

 private:
  MessageId id_;
  std::vector<MessageDatum> holes_;
};

/// Formats a sentence of the catalogue, and raises what the catalogue raises.
std::u16string format_message(MessageId const& id, std::vector<std::u16string> const& holes);

/// Enters a sentence in the catalogue and gives its identifier.
MessageId declare_message(std::string_view catalog, std::string_view key, std::string_view sentence);

/// The kind of a hole that takes 8-bit and UTF-16 text alike.
struct AnyText : MessageDatum {
  AnyText(std::string text) : MessageDatum(std::move(text)) {}
  AnyText(std::u16string text) : MessageDatum(std::move(text)) {}
};

template <class Declared, class Signature>
struct MessageType;

/// The base of a declared message. Each of `Holes` is long, std::string, std::u16string or AnyText.
template <class Declared, class... Holes>
struct MessageType<Declared, void(Holes...)> {
  static constexpr std::size_t hole_count = sizeof...(Holes);

  static Message make(Holes... holes) { return Message(Declared::id, {MessageDatum(std::move(holes))...}); }
};

}  // namespace brf

/// Declares the message `Name` of the catalogue that the enclosing namespace calls `catalog`, and enters
/// its sentence when the library is loaded. `holes` is the list of their kinds, in parentheses.
#define BRF_MESSAGE(Name, holes, sentence)                                                      \
  struct Name : ::brf::MessageType<Name, void holes> {                                          \
    static_assert(::qx::i18n::MessageCatalog::holeCount(sentence) == hole_count);               \
    static inline ::brf::MessageId const id = ::brf::declare_message(catalog, #Name, sentence); \
  }
