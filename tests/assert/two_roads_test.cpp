// Model evaluation gives the verdict of translation on the forms in which the two have differed.
#include "support/two_roads.hpp"

#include <gtest/gtest.h>

namespace test {
namespace {

TEST(TwoRoads, AgreeOnTheFormsInWhichTheyHaveDiffered) {
  TwoRoads const roads;
  for (char const* section : {
           "assert(p > 0, 'no')",
           "assert(p < 0, 'no')",
           "assert(p < 0, 'a'); assert(checked(q) > -9, 'b', action = 0)",
           "assert(q > 0, 'no', action = 1)",
           "assert(checked(p) < 10)",
           "assert(checked(q) > -9, 'x', action = 0)",
           "assert(checked(q) > -9, 'x', action = zero)",
           "assert(wary(7) > 0, 'x', action = 0)",
           "if p < 5 then assert(checked(q - 1) > -9) end",
           "if p < 2 then assert(checked(q - 1) > -9) end",
           "assert(wary(p) > 5, 'own', action = 1)",
           "assert(wary(7) < two, 'own')",
           "assert(v(last()) > 6, 'no'); assert(w(last()) > 8, 'no')",
           "assert(area(d) > {9, 'km^2'}, 'no')",
           "assert(if 3 < 2 then q > 0 else p > 0 end, 'no')",
           "let a = if 1 > 2 then q else 1 end in assert(p > a, 'no') end",
           "let c = q in assert(if 2 > 1 then p > 1 else c > 0 end, 'no') end",
           "if two > 0 then let two = -1 in assert(p > two, 'no') end end",
           "if p == 1 then assert(false, 'no') elseif p == 2 then assert(q > 0, 'no') end",
           "assert(max(abs(q), 1) < two, 'no')",
           "assert(T > {300, 'K'}, 'no')",
           "assert(on, 'no'); assert(~on, 'no', action = 1);",
       }) {
    SCOPED_TRACE(section);
    EXPECT_EQ(roads.disagreement(section).value_or("none"), "none");
  }
}

}  // namespace
}  // namespace test
