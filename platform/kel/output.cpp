/*
 * Writes assertions, equations and events as indented text, leaving the expressions in them to
 * their own stream operator. An event hands its equations and nested events back to these
 * overloads one level deeper, and adds a line break after each because the overloads write none.
 */
#include "platform/kel/output.hpp"

#include <ostream>

#include "platform/brf/stack_headroom.hpp"

namespace kel::core {

std::ostream& operator<<(std::ostream& stream, Indent indent) {
  constexpr std::size_t blanks_per_level = 2;
  return stream << std::string(blanks_per_level * indent.level_, ' ');
}

void output(std::ostream& stream, Assert const& assertion, std::size_t level) {
  stream << Indent(level) << "assert(" << assertion.pred();
  if (auto const& text = assertion.msg().string(); !text.empty()) {
    stream << ", '" << brf::to_string_lossy(text) << '\'';
  }
  if (assertion.type() == lang::core::AssertType::Warning) stream << ", action = warning";
  stream << ')';
}

void output(std::ostream& stream, Equation const& equation, std::size_t level) {
  stream << Indent(level) << equation.expr() << " == 0";
}

void output(std::ostream& stream, Event const& event, std::size_t level) {
  brf::check_stack_headroom();
  auto const lines = [&](auto const& items) {
    for (auto const& item : items) {
      output(stream, item, level + 1);
      stream << '\n';
    }
  };
  // Else-branches are followed in a loop at the same level, so only nested events deepen the
  // stack, and a single "end" closes the whole chain.
  for (Event const* branch = &event; branch; branch = branch->elseEvent().get_ptr()) {
    stream << Indent(level) << (branch == &event ? "when " : "elsewhen ") << branch->condition() << '\n';
    lines(branch->equations());
    lines(branch->events());
  }
  stream << Indent(level) << "end";
}

}  // namespace kel::core
