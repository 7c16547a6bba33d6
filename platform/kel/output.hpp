// Assertions, equations and events as indented text. None of it ends with a line break.
#pragma once

#include "platform/kel/assert.hpp"
#include "platform/kel/event.hpp"

namespace kel::core {

/// Writes two blanks for each level.
class Indent {
 public:
  explicit Indent(std::size_t level) : level_(level) {}

  friend std::ostream& operator<<(std::ostream& stream, Indent indent);

 private:
  std::size_t level_;
};

/// "assert(x > 0)", "assert(x > 0, 'text')", "assert(x > 0, 'text', action = warning)".
void output(std::ostream& stream, Assert const& assertion, std::size_t level);

/// "x - last(y) == 0".
void output(std::ostream& stream, Equation const& equation, std::size_t level);

/// The lines "when c", "elsewhen d" and "end", with the equations and nested events one level deeper.
void output(std::ostream& stream, Event const& event, std::size_t level);

}  // namespace kel::core
