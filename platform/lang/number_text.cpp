/*
 * Writes a double with the fewest digits that read back exactly, choosing the notation by
 * magnitude.
 */
#include "platform/lang/number_text.hpp"

#include <charconv>
#include <cmath>

namespace lang::core {

std::string number_text(double number) {
  constexpr double first_plain = 1e-6;
  constexpr double end_of_plain = 1e21;
  // Enough for the longest plain text, a sign, "0.", five zeros and 17 digits, which makes 25.
  constexpr std::size_t longest_text = 32;

  if (std::isnan(number)) return "NaN";
  if (std::isinf(number)) return number < 0 ? "-Inf" : "Inf";
  bool const plain = number == 0 || (std::abs(number) >= first_plain && std::abs(number) < end_of_plain);
  auto const notation = plain ? std::chars_format::fixed : std::chars_format::scientific;
  char text[longest_text];
  return {text, std::to_chars(text, text + longest_text, number, notation).ptr};
}

}  // namespace lang::core
