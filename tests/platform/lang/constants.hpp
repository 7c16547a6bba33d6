// Constants for tables of cases, and results as text.
#pragma once

#include <sstream>

#include "platform/brf/text.hpp"
#include "platform/lang/constant.hpp"
#include "support/raised.hpp"

namespace lang::core {

inline constexpr double inf = std::numeric_limits<double>::infinity();
inline constexpr double nan = std::numeric_limits<double>::quiet_NaN();

/// From its rows.
template <class T = double>
Constant matrix_of(std::vector<std::vector<T>> const& rows) {
  brf::SharedVector<T> elements;
  for (std::size_t column = 0; column < rows[0].size(); ++column) {
    for (auto const& row : rows) elements.push_back(row[column]);
  }
  return Array<T>(ArraySize(rows.size(), rows[0].size()), elements);
}

inline Constant zeros(std::size_t rows, std::size_t columns, std::size_t pages = 1) {
  return make_constant(ArrayType(type::Id::Double, ArraySize({rows, columns, pages, 1, 1})));
}

inline std::string text_of(Constant const& constant) {
  std::ostringstream text;
  text << constant;
  return text.str();
}

/// "int 3" for a scalar, "1x1 double 3" or "1x2 logical [true, false]" for an array, or the failure.
inline std::string outcome(std::function<Constant()> const& compute) {
  std::string text;
  std::string const failure = test::raised([&] {
    Constant const result = compute();
    auto const type = value_type(result).get<ArrayType>();
    std::u16string const size = result == to_array(result) ? to_user_string(type.size()) + u" " : u"";
    text = qx::i18n::to_string(size + to_user_string(type.base())) + " " + text_of(result);
  });
  return text.empty() ? failure : text;
}

}  // namespace lang::core
