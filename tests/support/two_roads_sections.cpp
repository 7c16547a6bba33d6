// The sections on which the two roads are checked.
#include "support/two_roads.hpp"

namespace test {
namespace {

/// Where the assertion A stands. Each if-equation is checked as a conditional section of the model too.
constexpr char const* places[] = {
    "A",
    "if 2 < 3 then A end",
    "if 3 < 2 then A end",
    "if 3 < 2 then assert(two > 0, 'x') elseif 2 < 3 then A end",
    "if 3 < 2 then assert(two > 0, 'x') elseif 3 < 2 then A end",
    "if 2 < 3 then assert(two > 0, 'x') elseif 2 < 3 then A end",
    "if 3 < 2 then assert(two > 0, 'x') else A end",
    "if 2 < 3 then assert(two > 0, 'x') else A end",
    "if p > 1 then if 3 < 2 then A end end",
    "if 2 < 3 then if p > 5 then A end end",
    "if p > 1 then A end",
    "if p > 1 then assert(two > 0, 'x') elseif p > 0 then A end",
    "if p > 5 then A end",
    "let c = 1 in A end",
};

/// Its predicate, which holds but for what it calls, if anything. Translation computes the argument of a
/// host call and the action of a called function at once, so those calls take literals.
constexpr char const* predicates[] = {
    "p < 0",                 // calls nothing, and fails
    "checked(q) > -9",       // a function that fails
    "act(2) > q",            // one that fails through its action
    "stats.of(chn(2)) > q",  // one that fails through the argument of a host call
    "wary(7) > q",           // one that warns
    "v(last()) > 6",         // one that reads `end`
};

constexpr char const* actions[] = {"", ", action = 0", ", action = zero", ", action = 1",
                                   ", action = checked(q)"};

/// Forms outside the product on which the two roads have differed.
constexpr char const* recorded[] = {
    "assert(p > 0, 'no')",
    "assert(p < 0, 'a'); assert(checked(q) > -9, 'b', action = 0)",
    "assert(p < 0, 'a'); if p < 5 then assert(checked(q - 1) > -9) end",
    "assert(checked(p) < 10)",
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
    "if p > 1 then assert(two > 0, 'x') elseif checked(q) > 0 then assert(p > 0, action = checked(q)) end",
    "assert(max(abs(q), 1) < two, 'no')",
    "assert(T > {300, 'K'}, 'no')",
    "assert(T < {0, 'degC'})",
    "assert(on, 'no'); assert(~on, 'no', action = 1);",
    "assert(checked(q) > 0 || value(time, 's') > 0)",
};

}  // namespace

std::vector<std::string> two_roads_sections() {
  std::vector<std::string> sections;
  for (std::string const place : places) {
    for (char const* predicate : predicates) {
      for (char const* action : actions) {
        std::string const assertion = "assert(" + std::string(predicate) + ", 'no'" + action + ")";
        sections.push_back(std::string(place).replace(place.find('A'), 1, assertion));
      }
    }
  }
  sections.insert(sections.end(), std::begin(recorded), std::end(recorded));
  return sections;
}

}  // namespace test
