// What an equation section holds: equations and assertions.
#pragma once

#include "platform/frontend/references.hpp"

namespace korvane::compiler::core {

class EqnAssertion : public Located {
 public:
  /// An argument of a message that names a member by its path.
  struct MemberText {
    brf::Range range;
    brf::BasicHcIdPath<1> path;

    static auto fields(auto& self) { return std::tie(self.path); }
  };

  /// An argument of a message that names a value.
  struct RefText {
    brf::Range range;
    ValueRef ref;

    static auto fields(auto& self) { return std::tie(self.ref); }
  };

  using MessageArgument = brf::TaggedUnion<std::u16string, MemberText, RefText>;

  struct NoMessage {
    static auto fields(auto&) { return std::tie(); }
  };

  /// A message of the catalogue, with one argument for each hole.
  struct MessageObject {
    std::vector<MessageArgument> arguments;
    brf::MessageId id;

    static auto fields(auto& self) { return std::tie(self.arguments, self.id); }
  };

  struct PreformattedMessage {
    std::u16string text;
    brf::MessageId id;

    static auto fields(auto& self) { return std::tie(self.text, self.id); }
  };

  using Message = brf::TaggedUnion<NoMessage, MessageObject, PreformattedMessage>;

  /// What a failure of the assertion leads to.
  enum class ActionType : std::int32_t { None = 0, Warning = 1, Error = 2 };

  EqnAssertion(Expr predicate, Message message, boost::optional<Expr> action, brf::Range const& range)
      : Located(range),
        predicate_(std::move(predicate)),
        message_(std::move(message)),
        action_(std::move(action)) {}

  Expr const& predicate() const { return predicate_; }
  Message const& message() const { return message_; }
  boost::optional<Expr> const& action() const { return action_; }

  /// Raises InvalidAssertAction at `location` unless the value is one number, 0, 1 or 2, without a unit.
  static ActionType toActionType(data2::core::Value const& value, brf::Location const& location);

  static auto fields(auto& self) { return std::tie(self.predicate_, self.message_, self.action_); }

 private:
  Expr predicate_;
  Message message_;
  boost::optional<Expr> action_;
};

class EqnItem : public brf::TaggedUnion<Expr, EqnAssertion> {
 public:
  using TaggedUnion::TaggedUnion;
};

using EqnItems = lang::core::tmpl::Expressions<EqnItem>;

/// What a client knows of an equation's origin. The numbers left out mean nothing to the back end.
struct EqnTag {
  enum class Type : std::int32_t { None = 0, Signal = 3, StrictSignal = 4 };
};

}  // namespace korvane::compiler::core
