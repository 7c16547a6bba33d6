// The fixture of the back end's tests: source text in, a value or an exact failure out.
#pragma once

#include <sstream>

#include <gtest/gtest.h>

#include "client/compiler.hpp"
#include "support/raised.hpp"

namespace test {

using namespace korvane::client;

template <class T>
std::string printed(T const& value) {
  std::ostringstream stream;
  stream << value;
  return stream.str();
}

/// The text that `action` gives, or else what it raises, in the form of `raised`, or of `said` where `like`
/// has that form.
std::string outcome(std::function<std::string()> const& action, std::string_view like = {});

/// Pairs of a source text and its expected outcome.
using Cases = std::vector<std::pair<std::string, std::string>>;

/// The numbers of declared variables, in their own units: {{"v", "5"}, {"x", "[1; 2]"}}.
using Point = std::vector<std::pair<std::string, std::string>>;

class Translation : public testing::Test {
 protected:
  /// Makes `name` a constant with the value of the text.
  void define(std::string_view name, std::string const& value);

  TypedExpression translate(std::string const& text) const;
  TranslatedEqnItems translateEquations(std::string const& text) const;

  /// The value at `point`, with the unit of its type. Fails the test if it lacks the declared size or data
  /// type.
  data2::core::Value evaluate(TypedExpression const& value, Point const& point = {}) const;

  /// Expects of each text the outcome that `run` gives for it.
  static void expect_cases(Cases const& cases, std::function<std::string(std::string const&)> const& run);

  /// "{2000, 'm'}"
  void expect_values(Cases const& cases, Point const& point = {}) const;

  /// "{0, 'V'}; {0.5, 'A'}", one value for each residual of an equation section.
  void expect_residuals(Cases const& cases, Point const& point = {}) const;

  Compiler compiler;
};

}  // namespace test
