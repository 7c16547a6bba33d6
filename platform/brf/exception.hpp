// The exception family: failures with a message identifier, source frames, causes and objects.
#pragma once

#include <exception>
#include <memory>

#include "platform/brf/location.hpp"
#include "platform/brf/message.hpp"

namespace brf {

/// One place in the source that a failure concerns.
struct StackFrame {
  FileName file;
  std::u16string function;
  std::uint32_t line = 0;
  std::uint32_t column = 0;  // 0 when unknown
};

/// Innermost first.
using Stack = std::vector<StackFrame>;

class Exception : public std::exception {
 public:
  MessageId const& id() const { return id_; }

  /// The text, in UTF-8.
  char const* what() const noexcept override { return text_.c_str(); }

  Stack const& stack() const { return stack_; }
  Stack& stack() { return stack_; }

  /// A copy of the same dynamic type.
  virtual std::unique_ptr<Exception> clone() const = 0;

 protected:
  Exception(MessageId id, std::u16string_view text, Stack stack = {});

 private:
  MessageId id_;
  std::string text_;
  Stack stack_;
};

/// An exception that gathers its causes, and the names of the model objects it concerns, on its way out.
class AttributedException : public Exception {
 public:
  std::size_t numCauses() const { return causes_.size(); }
  Exception const& cause(std::size_t index) const { return *causes_.at(index); }
  void addCause(Exception const& cause) { causes_.push_back(cause.clone()); }

  std::size_t numObjects() const { return objects_.size(); }
  std::u16string const& object(std::size_t index) const { return objects_.at(index); }
  void addObject(std::u16string name) { objects_.push_back(std::move(name)); }

 protected:
  using Exception::Exception;

 private:
  std::vector<std::shared_ptr<Exception const>> causes_;
  std::vector<std::u16string> objects_;
};

/// A user's error, told by a message of the catalogue.
class MessageException : public AttributedException {
 public:
  explicit MessageException(Message message);

  Message const& internal() const { return message_; }
  std::unique_ptr<Exception> clone() const override;

 private:
  Message message_;
};

/// A user's error whose text is already formatted.
class PreFormattedMessageException : public AttributedException {
 public:
  PreFormattedMessageException(MessageId id, std::u16string_view text, Stack stack = {});

  std::unique_ptr<Exception> clone() const override;
};

/// The base of exceptions that steer the program and are not meant for a user.
class InternalException : public Exception {
 protected:
  /// The identifier is "brennic:internal:" followed by `name`.
  explicit InternalException(std::string_view name);
};

/// The exception for the declared message `M`, without a frame.
template <class M, class... Holes>
[[nodiscard]] MessageException error(Holes&&... holes) {
  return MessageException(M::make(std::forward<Holes>(holes)...));
}

}  // namespace brf
