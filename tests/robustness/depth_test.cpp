// Deep and long input either works or raises NestingTooDeep, on a large stack and on a small one.
#include <pthread.h>

#include "client/component_builder.hpp"
#include "korvane/item_evaluator.hpp"
#include "platform/brf/stack_headroom.hpp"
#include "support/translation.hpp"

namespace test {
namespace {

using std::to_string;
using Action = std::function<std::string()>;

constexpr std::size_t large_stack = 8 * 1024 * 1024;
constexpr std::size_t small_stack = 512 * 1024;
constexpr char too_deep[] = "NestingTooDeep";

// The sanitizers make frames several times larger, and everything slower.
#ifdef NDEBUG
constexpr bool release_build = true;
#else
constexpr bool release_build = false;
#endif
constexpr int huge = release_build ? 50'000 : 3'000;

/// The text that `action` gives, or the key of its failure.
std::string text_or_key(Action const& action) {
  std::string text;
  std::string const key = raised_key([&] { text = action(); });
  return key == "nothing" ? text : key;
}

// Runs `action` in a thread of its own, whose stack size can be chosen. Failures are caught inside
// the thread, because an exception that leaves its start function would end the process. The join
// comes before `result` is read and before `job` goes out of scope. If no thread can be created
// the result is empty, which no test expects.
std::string on_stack_of(std::size_t bytes, Action const& action) {
  std::string result;
  auto job = [&] { result = text_or_key(action); };
  // pthread_create takes a plain function, so this lambda captures nothing and gets `job` through
  // the void pointer.
  auto const start = [](void* erased) -> void* {
    (*static_cast<decltype(job)*>(erased))();
    return nullptr;
  };
  pthread_attr_t attributes;
  pthread_attr_init(&attributes);
  pthread_attr_setstacksize(&attributes, bytes);
  pthread_t thread;
  if (pthread_create(&thread, &attributes, start, &job) == 0) pthread_join(thread, nullptr);
  pthread_attr_destroy(&attributes);
  return result;
}

/// Tries `action` at the very end of the stack, and then with a little more room each time, so that it
/// runs out at one step after another. Gives the first outcome other than NestingTooDeep.
std::string with_least_stack(Action const& action) {
  try {
    brf::check_stack_headroom();
  } catch (brf::NestingTooDeep const&) {
    return too_deep;
  }
  // The recursion comes first: it uses up the stack until the check raises, and the tries happen
  // on the way back. The innermost call gives NestingTooDeep without a try, its caller tries with
  // one frame more room, and so on. Once a try ends otherwise, the outer calls just hand its
  // outcome on.
  std::string const deeper = with_least_stack(action);
  return deeper == too_deep ? text_or_key(action) : deeper;
}

std::string repeated(int n, std::string const& piece) {
  std::string text;
  while (n-- > 0) text += piece;
  return text;
}

/// `piece` of 1 to `n`, one after the other.
std::string numbered(int n, std::string (*piece)(std::string const& k, std::string const& previous)) {
  std::string text;
  // The first piece gets "1" and "0", so a caller writes the element 0 itself.
  for (int k = 1; k <= n; ++k) text += piece(to_string(k), to_string(k - 1));
  return text;
}

std::string nested(int n, std::string const& open, std::string const& core, std::string const& close) {
  return repeated(n, open) + core + repeated(n, close);
}

/// In its texts the variable x is 1.
class Depth : public Translation {
 protected:
  Depth() { compiler.symbols.declare("x"); }

  std::string valueOf(std::string const& text) const {
    return printed(evaluate(translate(text), {{"x", "1"}}));
  }

  /// Of the parameter p0.
  std::string valueIn(ComponentBuilder const& builder) const {
    auto const results = ItemEvaluator(compiler.core(), compiler.assertServices)(
        elaborate(builder.build()), [](UniquePath const&) { return true; });
    return printed(ItemEvaluator::extractValue(
        results.at(UniquePath(UniquePathElement(MemberPathElement{brf::HcId("p0")})))));
  }

  // Gives "1", the value of p0, unless the evaluation raises, as it does for an assertion that
  // fails.
  std::string checkModel(std::string const& equations) const {
    return valueIn(ComponentBuilder(compiler, "m").parameter("p0", "1").equations(equations));
  }

  /// `run` gives `expected` at the size `required` in the release build; at any size that or NestingTooDeep.
  static void expect_at_any_size(std::string const& expected, int required,
                                 std::function<std::string(int)> const& run, int largest = huge) {
    for (int const size : {required, largest}) {
      for (std::size_t const stack : {large_stack, small_stack}) {
        std::string const result = on_stack_of(stack, [&] { return run(size); });
        // At most one of the four runs has to succeed. The others may run out of stack, but an
        // outcome that is neither `expected` nor NestingTooDeep fails in each of them.
        bool const must_work = release_build && size == required && stack == large_stack;
        if (must_work || result != too_deep) {
          EXPECT_EQ(result, expected) << "size " << size << ", stack " << stack;
        }
      }
    }
  }
};

TEST_F(Depth, Sums) {
  // For n = 3 the text is "x + x + x + 0 == 3".
  auto const sum = [&](int n) { return valueOf(repeated(n, "x + ") + "0 == " + to_string(n)); };
  expect_at_any_size("true", 2'000, sum, 20 * huge);
}

TEST_F(Depth, NestedConstructs) {
  compiler.functions.define("same", {"a"}, "let b = a in b end");
  // Each wrapper turns 1 into 1, so the depth does not change the result: x(1) is the first
  // element of a scalar, and value strips the metre that the braces attach.
  Cases const wrappers = {{"(", ")"},
                          {"abs(", ")"},
                          {"same(", ")"},
                          {"- -", ""},
                          {"[", "]"},
                          {"x(", ")"},
                          {"value({", ", 'm'}, 'm')"},
                          {"if x > 0 then ", " else 0 end"},
                          {"let a = ", " in a end"},
                          {"let a = x in ", " end"}};
  for (auto const& wrapper : wrappers) {
    SCOPED_TRACE(wrapper.first);
    expect_at_any_size("1", 500,
                       [&](int n) { return valueOf(nested(n, wrapper.first, "x", wrapper.second)); });
  }
}

TEST_F(Depth, ChainsOfElseif) {
  // No condition holds for x = 1, so the evaluation has to pass all n branches to reach the 7.
  expect_at_any_size("7", 2'000, [&](int n) {
    return valueOf("if x < 0 then 0 " + repeated(n, "elseif x > 1 then 1 ") + "else 7 end");
  });
}

TEST_F(Depth, LongLets) {
  // For n = 2 the text is "let a0 = x; a1 = x * a0; a2 = x * a1 in a2 end".
  expect_at_any_size("1", 2'000, [&](int n) {
    auto const declaration = [](auto const& k, auto const& previous) {
      return "; a" + k + " = x * a" + previous;
    };
    return valueOf("let a0 = x" + numbered(n, declaration) + " in a" + to_string(n) + " end");
  });
}

TEST_F(Depth, ChainsOfFunctions) {
  expect_at_any_size("1", 200, [&](int n) {
    compiler.functions.define("f0", {"a"}, "let b = a in b end");
    // f2 calls f1, which calls f0, so the calls nest n deep although each text is flat.
    for (int k = 1; k <= n; ++k)
      compiler.functions.define("f" + to_string(k), {"a"}, "let b = f" + to_string(k - 1) + "(a) in b end");
    return valueOf("f" + to_string(n) + "(x)");
  });
}

TEST_F(Depth, ChainsOfParameters) {
  expect_at_any_size("7", 500, [&](int n) {
    ComponentBuilder model(compiler, "m");
    // p0 is 1 * p1, p1 is 1 * p2 and so on, so asking for p0 leads through the whole chain to the
    // 7 at its end.
    for (int k = 0; k < n; ++k) model.parameter("p" + to_string(k), "1 * p" + to_string(k + 1));
    return valueIn(model.parameter("p" + to_string(n), "7"));
  });
}

TEST_F(Depth, ADeepAssertionThatFailsNeverPasses) {
  // With p0 = 1 the sum is n, and n < 0 is false. A result of "1" would mean that the assertion
  // got lost when the stack ran short.
  expect_at_any_size("DefaultID", 500,
                     [&](int n) { return checkModel("assert(" + repeated(n, "p0 + ") + "0 < 0)"); });
  expect_at_any_size("DefaultID", 500, [&](int n) {
    return checkModel(nested(n, "if p0 > 0 then ", "assert(p0 < 0)", " end"));
  });
}

TEST_F(Depth, AnAssertionInEachOfManyBranches) {
  // translateEquations reads the chain outside a model, so p0 has to be a symbol here.
  compiler.symbols.declare("p0");
  auto const chain = [](int n) {
    return "if p0 < 0 then " + repeated(n, "elseif p0 < 0 then assert(p0 < 0) ") + "else assert(p0 > 1) end";
  };
  // With p0 = 1 the else branch is taken, and 1 > 1 fails.
  expect_at_any_size("DefaultID", 200, [&](int n) { return checkModel(chain(n)); });
  expect_at_any_size("201", 200,
                     [&](int n) { return printed(translateEquations(chain(n)).get<Asserts>().size()); });
}

TEST_F(Depth, ALongChainOfBranchesWithoutAssertions) {
  auto const chain = [&](int n) {
    return checkModel("if p0 < 0 then p0 == 0 " + repeated(n, "elseif p0 < 0 then p0 == 0 ") +
                      "else p0 == 1 end");
  };
  // The release build must manage 50,000 branches on the large stack. That is 8 MiB / 50,000, or
  // about 167 bytes for each, too little for nested calls per branch.
  expect_at_any_size("1", huge, chain, 4 * huge);
}

TEST_F(Depth, RunningOutOfStackAtAnyStepChangesNoOutcome) {
  compiler.functions.define("twice", {"a"}, "let b = 2 * a in b; assert(a > 0, action = 1 + 1) end");
  auto const least = [](Action const& action) {
    return on_stack_of(small_stack, [&] { return with_least_stack(action); });
  };
  // In the first row the 0 takes on the unit of the branch that is not chosen. The second is
  // twice(2) = 4, and 4^2 = 16.
  Cases const values = {{"if x > 0 then 0 else {1, 'm'} end", "{0, 'm'}"},
                        {"let v = [1, 2, 3] in {twice(v(1 + 1)), 'm'} ^ (1 + 1) end", "{16, 'm^2'}"},
                        {"twice(-x)", "DefaultID"}};
  for (auto const& row : values)
    EXPECT_EQ(least([&] { return valueOf(row.first); }), row.second) << row.first;

  // twice(1) is 2, which is not below 1.
  EXPECT_EQ(least([&] { return checkModel("let a = p0 in if a > 0 then assert(twice(a) < 1) end end"); }),
            "DefaultID");
}

}  // namespace
}  // namespace test
