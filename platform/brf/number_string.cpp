/*
 * Decides whether a text is a number literal and turns a scalar one into a double. Construction
 * accepts what either read_scalar or is_array accepts. The text is kept as written and number()
 * parses it again on each call, for scalars only, so an array can be constructed but raises there.
 */
#include "platform/brf/number_string.hpp"

#include <charconv>
#include <optional>

#include "platform/brf/messages.hpp"
#include "platform/brf/text.hpp"

namespace brf {
namespace {

constexpr double infinity = std::numeric_limits<double>::infinity();

/// Whether a decimal number that no double holds is too large rather than too small.
bool is_huge(std::string_view number) {
  // Adds the decimal position of the first nonzero digit to the exponent: "123e400" gives 3 + 400,
  // which is huge, and "0.001e-400" gives 1 - 4 - 400, which is tiny.
  std::string_view const digits = number.substr(0, number.find_first_of("eE"));
  auto const point = static_cast<double>(std::min(digits.find('.'), digits.size()));
  double const magnitude = point - static_cast<double>(digits.find_first_of("123456789"));
  std::string_view written = number.substr(std::min(digits.size() + 1, number.size()));
  bool const negative = written.starts_with('-');
  if (negative || written.starts_with('+')) written.remove_prefix(1);
  double exponent = 0;
  // Summed as a double, since an exponent of many digits would overflow an integer.
  for (char const digit : written) exponent = 10 * exponent + (digit - '0');
  return magnitude + (negative ? -exponent : exponent) > 0;
}

std::optional<double> read_magnitude(std::string_view text) {
  if (text == "true" || text == "false") return text == "true";
  if (text == "Inf") return infinity;
  if (text == "NaN") return std::numeric_limits<double>::quiet_NaN();
  // Keeps from_chars from taking "inf", "nan" or a second "-"; for empty text the search gives
  // npos, so that is refused too.
  if (text.find_first_of(".0123456789") != 0) return std::nullopt;
  double value = 0;
  auto const [end, failure] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Also catches a failed parse such as ".", where `end` stays at the start.
  if (end != text.data() + text.size()) return std::nullopt;
  if (failure == std::errc::result_out_of_range) return is_huge(text) ? infinity : 0;
  return value;
}

std::optional<double> read_scalar(std::string_view text) {
  if (!text.starts_with('-')) return read_magnitude(text);
  auto const magnitude = read_magnitude(text.substr(1));
  return magnitude ? std::optional(-*magnitude) : std::nullopt;
}

bool is_array(std::string_view text) {
  if (!text.starts_with('[') || !text.ends_with(']')) return false;
  auto const is_element = [](std::string_view element) {
    // The bool serves as an offset of 0 or 1, so one leading space is dropped and a second is
    // refused.
    return read_scalar(element.substr(element.starts_with(' '))).has_value();
  };
  auto const rows = split(text.substr(1, text.size() - 2), ';');
  std::size_t const width = rows.empty() ? 0 : split(rows.front(), ',').size();
  return std::all_of(rows.begin(), rows.end(), [&](std::string_view row) {
    auto const elements = split(row, ',');
    return width > 0 && elements.size() == width && std::all_of(elements.begin(), elements.end(), is_element);
  });
}

}  // namespace

void detail::NumberStringCheck::check(std::string_view text) {
  if (!read_scalar(text) && !is_array(text)) throw error<msg::InvalidNumberText>(std::string(text));
}

NumberString::NumberString(std::string text) : text_(std::move(text)) {
  detail::NumberStringCheck::check(text_);
}

double NumberString::number() const {
  if (auto const value = read_scalar(text_)) return *value;
  throw error<msg::InvalidNumberText>(text_);
}

}  // namespace brf
