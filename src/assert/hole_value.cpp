/*
 * Reduces an expression to the piece that a placeholder may catch, and converts such pieces to and
 * from text. The reduction recurses through units and signs, so a signed number folds into one
 * value; whatever does not reduce becomes the empty value rather than an error. Reading parses a
 * line and sends it through the same reduction, so both accept the same forms.
 */
#include "assert/hole_value.hpp"

#include <istream>
#include <ostream>

#include "platform/brf/attempt.hpp"
#include "platform/brf/host.hpp"
#include "platform/brf/stack_headroom.hpp"
#include "platform/frontend/parse.hpp"
#include "platform/frontend/to_string.hpp"

namespace korvane::compiler::core {
namespace {

constexpr std::string_view empty_text = "<empty>";

// A path with subscripts gives the empty value, since the piece has no place for them.
HoleValue path_hole(Variable const& variable) {
  auto const pair = to_pathtailpair(variable);
  return pair && !pair->second ? HoleValue(pair->first) : HoleValue();
}

// Only a number may stand inside: a unit around text, a path or another unit gives the empty
// value.
HoleValue unit_hole(UnitExpr const& binding) {
  HoleValue const inner = to_hole_value(binding.expr());
  auto const* number = inner.getIf<SignedNumber>();
  return number ? HoleValue(NumberWithUnit{binding.unit().expr(), *number}) : HoleValue();
}

// Signs multiply from the inside out: for two nested minuses on 3, the inner call gives -3 and the
// outer one turns it into +3.
HoleValue signed_hole(OpExpr const& op) {
  bool const minus = op.opType() == OpExprType::UnaryMinus;
  if ((!minus && op.opType() != OpExprType::UnaryPlus) || op.operands().empty()) return {};
  return apply_sign(minus ? -1 : +1, to_hole_value(op.operands().front()));
}

std::string text_of(SignedNumber const& number) {
  return (number.sign < 0 ? "-" : "") + number.number.string();
}

}  // namespace

HoleValue to_hole_value(Expr const& expr) {
  brf::check_stack_headroom();
  return expr.visit(
      [](NumberLiteral const& literal) {
        return HoleValue(SignedNumber{+1, literal.value()});
      },
      [](TextLiteral const& literal) { return HoleValue(literal.value()); },
      [](Variable const& variable) { return path_hole(variable); },
      [](UnitExpr const& binding) { return unit_hole(binding); },
      [](OpExpr const& op) { return signed_hole(op); },
      [](ValueRef const& reference) { return HoleValue(reference); },
      [](auto const&) { return HoleValue(); });
}

HoleValue apply_sign(int sign, HoleValue const& value) {
  auto const with_sign = [&](SignedNumber const& n) {
    return SignedNumber{sign < 0 ? -n.sign : n.sign, n.number};
  };
  if (auto const* number = value.getIf<SignedNumber>()) return with_sign(*number);
  if (auto const* quantity = value.getIf<NumberWithUnit>())
    return NumberWithUnit{quantity->unit, with_sign(quantity->number)};
  return {};
}

// A quantity of sign -1, number 5 and unit m is written {-5, 'm'}; a plus sign is never written.
std::ostream& operator<<(std::ostream& stream, HoleValue const& value) {
  value.visit([&](EmptyHole) { stream << empty_text; }, [&](IdPath const& path) { stream << path.string(); },
              [&](ValueRef const& reference) { stream << Expr(reference); },
              [&](SignedNumber const& number) { stream << text_of(number); },
              [&](NumberWithUnit const& quantity) {
                stream << '{' << text_of(quantity.number) << ", '" << quantity.unit << "'}";
              },
              [&](std::u16string const& text) {
                stream << qx::i18n::to_string(CharacterVectorOutputter::text(text));
              });
  return stream;
}

std::istream& operator>>(std::istream& stream, HoleValue& value) {
  char line[1024] = "";
  stream.getline(line, sizeof line);
  // The marker is checked before parsing because it is no expression. A line that parses but is no
  // piece, such as a sum, also ends up empty.
  auto const read = [&] { return line == empty_text ? HoleValue() : to_hole_value(str_to_astexpr(line)); };
  value = brf::attempt(read, brf::discard_through_host).value_or(HoleValue());
  return stream;
}

}  // namespace korvane::compiler::core
