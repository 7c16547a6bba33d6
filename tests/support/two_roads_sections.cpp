// The sections on which the two roads are checked.
#include "support/two_roads.hpp"

namespace test {
namespace {

/// Where the assertion A stands, and the condition C around it, if any. Each if-equation is checked as a
/// conditional section of the model too.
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
    "if p > 5 then A end",
    "let c = 1 in A end",
    // Before, in and after the branch that is taken, behind a condition that is computed or not.
    "if C then A end",
    "if C then assert(two > 0, 'x') else A end",
    "if p > 5 then A elseif C then assert(two > 0, 'x') end",
    "if p > 5 then assert(two > 0, 'x') elseif C then A end",
    "if p > 1 then assert(two > 0, 'x') elseif C then A end",
    "if p > 1 then assert(two > 0, 'x') elseif C then assert(two > 0, 'x') else A end",
    "if p > 1 then if C then A end end",
    "if C then let c = 1 in A end end",
    "let c = 1 in if C then A end end",
};

/// What a condition or a predicate calls, if anything. Each holds but for that. Translation computes the
/// argument of a host call and the action of a called function at once, so those calls take literals.
constexpr char const* calls[] = {
    "p > 1",                 // nothing
    "checked(q) > -9",       // a function that fails
    "act(2) > q",            // one that fails through its action
    "stats.of(chn(2)) > q",  // one that fails through the argument of a host call
    "wary(7) > q",           // one that warns
};

/// The predicate of A, which fails if it calls nothing, and the condition C, which may be no logical.
constexpr char const* predicates[] = {"p < 0", "v(last()) > 6"};
constexpr char const* conditions[] = {"v > 1"};

constexpr char const* actions[] = {"",
                                   ", action = 0",
                                   ", action = zero",
                                   ", action = 1",
                                   ", action = checked(q)",       // one that fails
                                   ", action = wary(7) * 0 + 1",  // one that warns
                                   ", action = wary(7) * 0"};     // one of 0 that warns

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
    "assert(checked(q) > 0 || der(p) > 0, 'no')",
    "if checked(q) > 0 then assert(p > 0, 'a') else assert(p > 0, 'b') end",
    "if p > 1 then assert(p > 0) elseif act(2) > 0 then assert(p > 0, 'e') end",
    "if p > 1 then assert(p < 0, 'a'); assert(checked(q - 1) > -9) end",
    "let c = 1 in assert(p < 0, 'a'); assert(checked(q - 1) > -9) end",
    "if 3 < 2 then assert(lwo > 0, 'x') elseif 2 < 3 then assert(wary(7) > +1) end",
    "if p > 1 then assert(wary(7) > 1) end",
    "if wary(7) then assert(two > 4, 'x') else assert(otnctas.oK(chn(4)) > ',qno', action = 0) end",
    "assert(checked(q) > 0 || two(p) > 0, 'no')",
    "if [] + wary(7) then assert(two > 4, 'x') else assert(otnctas.oK(chn(4)) > ',qno', action = 0) end",
};

}  // namespace

std::vector<std::string> two_roads_sections() {
  std::vector<std::string> predicate_list(std::begin(predicates), std::end(predicates));
  predicate_list.insert(predicate_list.begin() + 1, std::begin(calls) + 1, std::end(calls));
  std::vector<std::string> condition_list(std::begin(calls), std::end(calls));
  condition_list.insert(condition_list.end(), std::begin(conditions), std::end(conditions));

  std::vector<std::string> sections;
  for (std::string const place : places) {
    bool const conditional = place.find('C') != std::string::npos;
    for (std::string const& condition : conditional ? condition_list : std::vector<std::string>{""}) {
      for (std::string const& predicate : predicate_list) {
        for (char const* action : actions) {
          std::string section = place;
          section.replace(section.find('A'), 1, "assert(" + predicate + ", 'no'" + action + ")");
          if (conditional) section.replace(section.find('C'), 1, condition);
          sections.push_back(std::move(section));
        }
      }
    }
  }
  sections.insert(sections.end(), std::begin(recorded), std::end(recorded));
  return sections;
}

}  // namespace test
