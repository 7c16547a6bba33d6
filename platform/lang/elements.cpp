/*
 * Gives Elements its view of a constant and picks the message for a number that a data type cannot
 * hold.
 */
#include "platform/lang/elements.hpp"

#include "platform/lang/messages.hpp"
#include "platform/lang/number_text.hpp"

namespace lang::core {

Elements::Elements(Constant const& constant) {
  constant.visit([](Tuple const&) { throw brf::error<msg::UnexpectedTuple>(); },
                 [&]<class T>(Array<T> const& array) {
                   first_ = array.elements().data();
                   shape_ = &array.size();
                   // An empty array is not single, so at() must not be called on it.
                   single_ = array.elements().size() == 1;
                 },
                 [&](auto const& scalar) { first_ = &scalar; });
}

void detail::raise_unrepresentable(Exact number, type::Id id) {
  if (id == type::Id::Logical) throw brf::error<msg::NanAsLogical>();
  std::string const text = number_text(static_cast<double>(number));
  // A NaN differs from itself and so also ends here; 2.5 does too, while 3e9 or an infinity as an
  // int goes on to the overflow.
  if (std::trunc(number) != number) throw brf::error<msg::NotAnInteger>(text, to_user_string(id));
  throw brf::error<msg::IntegerOverflow>(text, to_user_string(id));
}

}  // namespace lang::core
