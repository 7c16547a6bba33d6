// The fixture for equations and events: a few unknowns, and residuals as numbers at a point.
#pragma once

#include "support/translation.hpp"

namespace test {

class Equations : public Translation {
 protected:
  /// Declares x, y, z (without unit), v (V), i (mA), the columns u3 and w3 (m), the logicals c, d, p, q
  /// and the int n.
  Equations();

  /// The value, to nine decimals. The point gives der(x) under the name "der_x", and last(x) is x.
  std::string valueAt(TypedExpression const& value, Point const& point) const;

  /// The same for each residual: "{0, 'V'}; {0.5, 'A'}".
  std::string valuesAt(TranslatedEqnItems const& items, Point const& point) const;

  /// Expects of one equation section the residuals that stand beside each point.
  void expect_at(std::string const& section, std::vector<std::pair<Point, std::string>> const& rows) const;

  /// Expects of each section its residuals or its assertions as mathematics, joined by "; ".
  void expect_forms(Cases const& cases) const;

  /// From now on expressions carry their origins.
  void tagRanges();

  /// From now on the client's transform makes "shared(e)" of e, and counts its calls.
  void showTransform();

  RangeTagger tagger;
  int transformCalls = 0;
};

}  // namespace test
