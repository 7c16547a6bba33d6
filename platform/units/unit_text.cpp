/*
 * Reads unit text by recursive descent, with one method for each rule of the grammar, and prints
 * factors in a form that the same parser accepts. Reading eats the text from the front, so what is
 * left of it tells both where to go on and where a message must point. Each rule gives finished
 * factors, which the rule above it multiplies or raises to a power.
 */
#include "platform/units/unit_text.hpp"

#include <charconv>

#include "platform/brf/stack_headroom.hpp"
#include "platform/brf/text.hpp"
#include "platform/lang/number_text.hpp"
#include "platform/units/factors.hpp"
#include "platform/units/messages.hpp"

namespace units2::core {
namespace {

class Parser {
 public:
  explicit Parser(std::string_view text) : text_(text), rest_(text) {}

  Factors readAll() {
    Factors factors = readProduct();
    if (!rest_.empty()) fail("'*' or '/'");
    return factors;
  }

 private:
  Factors readProduct() {
    // A parenthesis leads from here through readPower and readPrimary back to here, so this one
    // check covers text with any depth of nesting.
    brf::check_stack_headroom();
    Factors product = readPower();
    while (true) {
      bool const divides = accept('/');
      if (!divides && !accept('*')) return product;
      // A slash turns only the power right after it: "kg/m*s" gives kg^1, m^-1 and s^1.
      multiply(product, readPower(), divides ? -1 : 1);
    }
  }

  Factors readPower() {
    Factors base = readPrimary();
    return accept('^') ? power(base, readExponent()) : base;
  }

  Factors readPrimary() {
    if (!accept('(')) return readName();
    Factors inner = readProduct();
    expectClosing();
    return inner;
  }

  /// Takes in whatever could be meant as part of a name, so that a message quotes all of it.
  Factors readName() {
    // Spaces before the name are gone, as readPrimary has just tried to accept a parenthesis. A
    // space also ends the name, so "kg m" reads kg and then fails in readAll at position 4.
    std::string_view const name = rest_.substr(0, rest_.find_first_of("*/^() "));
    if (name.empty()) fail("a unit");
    rest_.remove_prefix(name.size());
    if (name == "1") return {};
    if (auto const* unit = unit_manager::Unit::find(name)) return {{unit, 1}};
    throw brf::error<msg::UnknownUnit>(std::string(name));
  }

  double readExponent() {
    if (!accept('(')) return readDecimal();
    double const numerator = readDecimal();
    double const denominator = accept('/') ? readDecimal() : 1;
    expectClosing();
    return numerator / denominator;
  }

  double readDecimal() {
    bool const negative = accept('-');
    if (!negative) accept('+');
    // Cutting the view here keeps from_chars from reading "2e3" as 2000; the "e3" stays behind and
    // raises a message. A second point also stays, as only what was converted is removed.
    std::string_view const digits = rest_.substr(0, rest_.find_first_not_of("0123456789."));
    double number = 0;
    auto const [end, failure] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (failure == std::errc::result_out_of_range)
      throw brf::error<msg::InvalidUnitExponent>(std::string(digits));
    if (failure != std::errc()) fail("a number");
    rest_.remove_prefix(end - digits.data());
    return negative ? -number : number;
  }

  /// Skips spaces, whether or not the character follows.
  bool accept(char character) {
    while (rest_.starts_with(' ')) rest_.remove_prefix(1);
    if (!rest_.starts_with(character)) return false;
    rest_.remove_prefix(1);
    return true;
  }

  void expectClosing() {
    if (!accept(')')) fail("')'");
  }

  [[noreturn]] void fail(char const* expected) const {
    throw brf::error<msg::InvalidUnitText>(std::string(text_), text_.size() - rest_.size() + 1, expected);
  }

  std::string_view text_;
  std::string_view rest_;
};

std::string print_power(std::string const& name, double exponent) {
  if (exponent == 1) return name;
  auto const fraction = to_fraction(exponent);
  // A third has no finite decimal form, so it prints as "(1/3)", which readExponent divides again.
  bool const decimal = !fraction || Fraction::max_denominator % fraction->denominator == 0;
  if (decimal) return name + "^" + lang::core::number_text(exponent);
  return name + "^(" + std::to_string(fraction->numerator) + "/" + std::to_string(fraction->denominator) +
         ")";
}

}  // namespace

Factors parse_factors(std::string_view text) { return Parser(text).readAll(); }

std::string print_factors(Factors const& factors) {
  std::vector<std::string> above;
  std::vector<std::string> below;
  for (auto const& [unit, exponent] : factors) {
    (exponent > 0 ? above : below).push_back(print_power(unit->name, std::abs(exponent)));
  }
  std::string const numerator = above.empty() ? "1" : brf::join(above, "*");
  if (below.empty()) return numerator;
  // Two or more units need the parentheses: without them "W/m*K" would read back with K above the
  // line.
  return below.size() == 1 ? numerator + "/" + below.front() : numerator + "/(" + brf::join(below, "*") + ")";
}

}  // namespace units2::core
