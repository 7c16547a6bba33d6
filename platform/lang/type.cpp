/*
 * Checks array sizes as they are built and writes types out for messages. The constructor from
 * dimensions keeps a scalar as an empty pointer and raises when the element count overflows; the
 * one from rows and columns passes through it. That is why numElements, and extent through it, can
 * multiply without a check.
 */
#include "platform/lang/type.hpp"

#include "platform/brf/text.hpp"
#include "platform/lang/messages.hpp"

namespace lang::core {

ArraySize::ArraySize(Dimensions const& dimensions) {
  if (dimensions != ones) dimensions_ = dimensions;

  // A dimension of 0 excuses nothing, so that any of the dimensions can be multiplied without a check.
  std::size_t count = 1;
  for (std::size_t const dimension : dimensions) {
    if (dimension != 0 && __builtin_mul_overflow(count, dimension, &count)) {
      // The text is taken from this very object, so dimensions_ has to be set before the count is
      // checked.
      throw brf::error<msg::ArrayTooLarge>(to_user_string(*this));
    }
  }
}

ArraySize::ArraySize(std::size_t rows, std::size_t columns) : ArraySize(Dimensions{rows, columns, 1, 1, 1}) {}

std::size_t ArraySize::extent(std::size_t position, std::size_t count) const {
  if (position >= num_dimensions) return 1;
  if (position + 1 < count) return (*this)[position];
  // Of 2 subscripts into 2x3x4, the last has position 1: dimension 0 becomes 1, which leaves 1*3*4
  // = 12.
  Dimensions rest = dimensions();
  std::fill_n(rest.begin(), position, 1);
  return ArraySize(rest).numElements();
}

TupleType::TupleType(Types types) : types_(std::move(types)) {}

std::u16string to_user_string(type::Id id) {
  constexpr std::array names = {u"logical", u"int", u"unsigned long", u"double"};
  return names.at(static_cast<std::size_t>(id));
}

std::u16string to_user_string(ArraySize const& size) {
  std::span<std::size_t const> shown = size.dimensions();
  while (shown.size() > 2 && shown.back() == 1) shown = shown.first(shown.size() - 1);
  return qx::i18n::to_ustring(
      brf::join(shown, "x", [](std::size_t length) { return std::to_string(length); }));
}

std::u16string to_user_string(ArrayType const& type) {
  std::u16string const base = to_user_string(type.base());
  return type.size().isScalar() ? base : to_user_string(type.size()) + u" " + base;
}

}  // namespace lang::core
