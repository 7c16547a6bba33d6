// Want of memory raises std::bad_alloc, and changes no outcome. This program has its own operator new.
#include <cstdlib>

#include "assert/hole_value.hpp"
#include "korvane/expr_evaluator.hpp"
#include "support/models.hpp"

namespace {

/// Allocations are numbered as they come. Those from `first` up to, but without, `end` fail.
struct Shortage {
  // With first and end both 0 no allocation fails; this is the state outside the trials.
  std::size_t first = 0;
  std::size_t end = 0;
  std::size_t next = 0;
} shortage;

}  // namespace

void* operator new(std::size_t size, std::nothrow_t const&) noexcept {
  // Every request is numbered, even one that then fails, so afterwards next tells how many were
  // made.
  std::size_t const number = shortage.next++;
  return number >= shortage.first && number < shortage.end ? nullptr : std::malloc(size);
}

// Goes through the form above, so that each request is counted once and both forms fail alike.
void* operator new(std::size_t size) {
  if (void* block = operator new(size, std::nothrow)) return block;
  throw std::bad_alloc();
}

// Once these are inlined, g++ takes them for a mismatch.
[[gnu::noinline]] void operator delete(void* block) noexcept { std::free(block); }
[[gnu::noinline]] void operator delete(void* block, std::size_t) noexcept { std::free(block); }

namespace test {
namespace {

class OutOfMemory : public Models {
 protected:
  /// Lets each allocation of `action` fail in turn: alone, and with all after it.
  static void expect_raised_or_bad_alloc(std::string const& expected, std::function<void()> const& action) {
    // First without shortage: the action must give the expected outcome before its failures mean
    // anything.
    ASSERT_EQ(raised(action), expected);
    for (bool const lasting : {false, true}) {
      for (std::size_t first = 0;; ++first) {
        std::exception_ptr failure;
        // Starts the count again at 0. With first = 3, either only allocation 3 fails, or 3 and
        // all after it.
        shortage = {first, lasting ? SIZE_MAX : first + 1};
        try {
          action();
        } catch (...) {
          failure = std::current_exception();
        }
        // Lifts the shortage before anything else, since making the result text allocates too. If
        // next has not passed first, no allocation was made to fail: an action of five allocations
        // ends the loop at first = 5.
        if (std::exchange(shortage, {}).next <= first) break;
        std::string const result = failure ? raised([&] { std::rethrow_exception(failure); }) : "nothing";
        ASSERT_TRUE(result == expected || result.starts_with("std::bad_alloc")) << first << ": " << result;
      }
    }
  }
};

TEST_F(OutOfMemory, NeverLetsAnAssertionPassOrCutsItsText) {
  compiler.assertServices.friendlyAssertRecords = {
      {compiler.read("id1 > lit2"), brf::declare_message("test:memory", "Above", "{1} is not above {2}.")}};
  // Both assertions are false at d = 1 m. If a want of memory let one pass, the result would be
  // "nothing", which is neither the expected text nor std::bad_alloc.
  Cases const cases = {{"assert(d < (if d > 0 then 0 else d end))", "DefaultID \"\" @2:0 in m"},
                       {"assert(d > {1234567890.1234567, 'km'})",
                        "Above \"d is not above {1234567890.1234567, 'km'}.\" @2:0 in m"}};
  for (auto const& [assertion, expected] : cases) {
    auto const model = component("m").parameter("d", "{1, 'm'}").equations(assertion);
    expect_raised_or_bad_alloc(expected, [&] { evaluateAll(model); });
  }
}

TEST_F(OutOfMemory, NeverCutsTheTextOfAnOperand) {
  // The sum of 0.1 and 0.2 needs all 17 digits to be told from 0.3, so a shortened text would not
  // match.
  expect_raised_or_bad_alloc("InvalidMatrixExponent(0.30000000000000004) @1:0", [&] {
    ExprEvaluator(compiler.translator())(compiler.read("[1, 2; 3, 4] ^ (0.1 + 0.2)"));
  });
}

TEST_F(OutOfMemory, NeverEmptiesAHoleThatIsRead) {
  expect_raised_or_bad_alloc("nothing", [] {
    // Reading -1 normally raises nothing. Under shortage, the only other outcome allowed is
    // std::bad_alloc, wherever it arises.
    HoleValue hole;
    std::istringstream("-1") >> hole;
    hole.get<SignedNumber>();
  });
}

TEST_F(OutOfMemory, ReleasingALongChainTakesNone) {
  compiler.symbols.declare("x");
  std::string sum = "x";
  for (int i = 0; i < 100; ++i) sum += " + 1";
  auto chains = std::make_optional(std::pair(compiler.read(sum), translate(sum)));
  // From here on every allocation fails, so a release that needed memory could not get it.
  shortage = {0, SIZE_MAX};
  chains.reset();
  // The shortage is lifted before the comparison, because reporting a failed one allocates. The
  // count shows that the release asked for no memory at all.
  EXPECT_EQ(std::exchange(shortage, {}).next, 0U);
}

}  // namespace
}  // namespace test
