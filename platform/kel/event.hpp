// Events: equations that hold at the instant at which a condition becomes true.
#pragma once

#include <boost/optional/optional.hpp>

#include "platform/kel/expression.hpp"

namespace kel::core {

/// States that `expr()` is zero.
class Equation {
 public:
  Equation(Expression expr, Flags flags) : expr_(std::move(expr)), flags_(std::move(flags)) {}

  Expression const& expr() const { return expr_; }
  Flags const& flags() const { return flags_; }

  static auto fields(auto& self) { return std::tie(self.expr_, self.flags_); }

 private:
  Expression expr_;
  Flags flags_;
};

/// Immutable; copies share their content.
class Event {
 public:
  Event(Expression condition, Vector<Equation> equations, Vector<Event> events,
        boost::optional<Event> elseEvent);

  Expression const& condition() const;
  Vector<Equation> const& equations() const;

  /// The events nested in this one.
  Vector<Event> const& events() const;

  /// The event that is considered when this one does not occur.
  boost::optional<Event> const& elseEvent() const;

 private:
  struct Content;

  boost::intrusive_ptr<Content const> content_;
};

struct Event::Content : brf::RefCounted<Content> {
  Expression condition;
  Vector<Equation> equations;
  Vector<Event> events;
  boost::optional<Event> elseEvent;
};

inline Event::Event(Expression condition, Vector<Equation> equations, Vector<Event> events,
                    boost::optional<Event> elseEvent)
    : content_(new Content{
          {}, std::move(condition), std::move(equations), std::move(events), std::move(elseEvent)}) {}

inline Expression const& Event::condition() const { return content_->condition; }
inline Vector<Equation> const& Event::equations() const { return content_->equations; }
inline Vector<Event> const& Event::events() const { return content_->events; }
inline boost::optional<Event> const& Event::elseEvent() const { return content_->elseEvent; }

}  // namespace kel::core
