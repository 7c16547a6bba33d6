// The fixture of the tests of expressions in value position, with the references that no text spells.
#pragma once

#include <map>

#include "support/translation.hpp"

namespace test {

/// The range of one column of line 1.
brf::Range column(std::uint32_t number);

/// Knows the unknowns `x` (no unit), `len` (m), `dur` (s) and `on` (logical), the constants `one`, `two` and
/// `row`, which is [10, 20, 30], and the language function `divide`, which gives a quotient and a remainder.
class ValueTranslation : public Translation {
 protected:
  ValueTranslation();

  /// Makes `name` a full-path variable, and `ref.name` a value reference, that stand for these symbols.
  /// At first `none`, `both` and `rows` stand for nothing, for one and two, and for row and two.
  void group(std::string const& name, std::vector<std::string> const& symbols) { groups_[name] = symbols; }

  Expr read(std::string const& text) const;
  ExprTranslator translator() const;

  /// Every value of a result at `point`: "1; {2, 'm'}; missing".
  std::string valuesOf(TranslatedExpr const& result, Point const& point = {}) const;

  /// The values of the expression, or what it raises.
  std::string outcomeOf(Expr const& expr, unsigned long nOut = 1, Point const& point = {}) const;

  void expect_outcomes(Cases const& cases, Point const& point = {}) const;

  /// Expects what is built, not evaluated: "x + 1; y".
  void expect_built(Cases const& cases) const;

  /// From now on every value gets an origin tag, and failed assertions find their frames.
  void tagOrigins();

 private:
  Expr withFullPaths(Expr const& expr) const;

  std::map<std::string, std::vector<std::string>> groups_;
  RangeTagger tagger_;
};

}  // namespace test
