#include "platform/brf/exception.hpp"

#include "platform/brf/text.hpp"

namespace brf {

Exception::Exception(MessageId id, std::u16string_view text, Stack stack)
    : id_(id), text_(to_string_lossy(text)), stack_(std::move(stack)) {}

MessageException::MessageException(Message message)
    : AttributedException(message.id(), message.text()), message_(std::move(message)) {}

std::unique_ptr<Exception> MessageException::clone() const {
  return std::make_unique<MessageException>(*this);
}

PreFormattedMessageException::PreFormattedMessageException(MessageId id, std::u16string_view text,
                                                           Stack stack)
    : AttributedException(id, text, std::move(stack)) {}

std::unique_ptr<Exception> PreFormattedMessageException::clone() const {
  return std::make_unique<PreFormattedMessageException>(*this);
}

InternalException::InternalException(std::string_view name)
    : Exception(MessageId("brennic:internal:" + std::string(name)), to_ustring_lossy(name)) {}

}  // namespace brf
