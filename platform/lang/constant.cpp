/*
 * Builds, prints, types and converts constants. Scalars and arrays are read through Elements and
 * made through generate, which checks each number against the target type. Tuples are handled by
 * recursion into their members, with a check of the stack at each level, except that convert
 * rejects them.
 */
#include "platform/lang/constant.hpp"

#include <ostream>

#include "platform/brf/stack_headroom.hpp"
#include "platform/lang/elements.hpp"
#include "platform/lang/messages.hpp"
#include "platform/lang/number_text.hpp"

namespace lang::core {

// The hash is taken from the member, as the parameter has been moved from by then; this relies on
// elements_ being declared before elementsHash_.
template <class T>
Array<T>::Array(ArraySize const& size, brf::SharedVector<T> elements)
    : size_(size), elements_(std::move(elements)), elementsHash_(brf::hash_value(elements_)) {
  if (elements_.size() != size.numElements()) {
    throw brf::error<msg::ElementCountMismatch>(to_user_string(size), elements_.size());
  }
}

template <class T>
std::string Array<T>::toUserString() const {
  // Covers sizes such as 2-by-0 as well, whose rows would otherwise read elements that do not
  // exist.
  if (elements_.empty()) return "[]";
  if (elements_.size() == 1) return number_text(elements_.front());
  std::size_t const rows = size_[0];
  std::string text = "[";
  for (std::size_t row = 0; row < rows; ++row) {
    if (row > 0) text += "; ";
    text += number_text(elements_[row]);
    // Elements lie column by column, so a step of `rows` stays in the row. With 2 rows and the
    // elements 1, 3, 2, 4, row 0 takes indices 0 and 2, giving "[1, 2; 3, 4]".
    for (std::size_t i = row + rows; i < elements_.size(); i += rows)
      text += ", " + number_text(elements_[i]);
  }
  return text + "]";
}

template class Array<bool>;
template class Array<int>;
template class Array<unsigned long>;
template class Array<double>;

Tuple::Tuple(Constants constants) : constants_(std::move(constants)) {}

Type value_type(Constant const& constant) {
  if (auto const* tuple = constant.getIf<Tuple>()) {
    brf::check_stack_headroom();
    return TupleType(brf::transformed(tuple->constants(), value_type));
  }
  Elements const elements(constant);
  return ArrayType(elements.dataType(), elements.size());
}

Constant make_constant(Type const& type) {
  brf::check_stack_headroom();
  return type.visit(
      [](ArrayType const& array) {
        // The size is never null, so even a 1-by-1 type gives an array, not a scalar.
        return generate(array.base(), &array.size(), [](std::size_t) { return 0.0; });
      },
      [](TupleType const& tuple) { return Constant(Tuple(brf::transformed(tuple.types(), make_constant))); });
}

Constant convert(type::Id id, Constant const& constant) {
  Elements const elements(constant);
  if (elements.dataType() == id) return constant;
  // A null shape keeps a scalar a scalar. Reading as Exact loses nothing, so generate judges the
  // original number.
  return generate(id, elements.shape(), [&](std::size_t i) { return elements.at<Exact>(i); });
}

Constant to_array(Constant const& constant) {
  return constant.visit([&]<class A>(A const& content) -> Constant {
    if constexpr (std::is_arithmetic_v<A>) {
      return Array<A>(content);
    } else {
      return constant;
    }
  });
}

std::ostream& operator<<(std::ostream& stream, Constant const& constant) {
  constant.visit(
      [&](Tuple const& tuple) {
        brf::check_stack_headroom();
        // Empty before the first member and ", " from then on.
        char const* separator = "";
        stream << '(';
        for (Constant const& member : tuple.constants()) stream << std::exchange(separator, ", ") << member;
        stream << ')';
      },
      [&]<class T>(Array<T> const& array) { stream << array.toUserString(); },
      [&](auto const& scalar) { stream << number_text(scalar); });
  return stream;
}

}  // namespace lang::core
