// Graphs with much sharing, and long chains. A walk that took a graph for a tree would never end here.
#include <cmath>

#include <gtest/gtest.h>

#include "build.hpp"
#include "platform/kel/evaluator.hpp"
#include "platform/kel/event.hpp"
#include "platform/kel/tags.hpp"
#include "support/raised.hpp"

namespace kel::core::shorthand {
namespace {

// Feeds each result into the next step, so a step that uses its argument twice doubles the number
// of paths while adding a fixed number of nodes.
Expression repeated(int count, Expression x, auto step) {
  for (int i = 0; i < count; ++i) x = step(x);
  return x;
}

TEST(Scale, SharedNodesCostOnce) {
  using Step = Expression (*)(Expression const&);
  // Newton's step for the square root of 2: from 1 it gives 1.5, then about 1.4167. It uses x
  // twice, so 200 steps make 2^200 paths through the graph.
  Step const plain = [](Expression const& x) { return (x + num(2.0) / x) / num(2.0); };
  Step const sharedTag = [](Expression const& x) { return at(1, (x + num(2.0) / x) / num(2.0)); };
  // The two uses of x carry different tags, so they are different nodes over one shared x.
  Step const ownTags = [](Expression const& x) { return (at(1, x) + num(2.0) / at(2, x)) / num(2.0); };
  auto const root = [](Step step, double start = 1) { return repeated(200, num(start), step); };
  for (Step const step : {plain, sharedTag, ownTags}) {
    // twin is built anew, so the comparison cannot end at once on finding the same node.
    Expression const x = root(step), twin = root(step);
    EXPECT_DOUBLE_EQ(ExpressionEvaluator().evaluate(x).get<double>(), std::sqrt(2.0));
    EXPECT_EQ(hash_value(x), hash_value(root(plain)));
    EXPECT_TRUE(x == twin);
    EXPECT_TRUE(equal_ignoring_origin(x, root(plain)));
    EXPECT_TRUE(strip_tags(x, origin_tags) == root(plain));
    // The left operands are equal, and the right ones differ just in the start value, 1 against 2,
    // at the very bottom.
    EXPECT_EQ(compare(x + x, twin + root(step, 2)), brf::Ordering::Less);
  }
}

TEST(Scale, NodesBuiltFromOneListOfOperandsCostOnce) {
  // The value stays at 5: (5 + 1) - min(5, 1) = 5.
  auto const step = [](Expression const& x) {
    Expressions const list = {x, num(1.0)};
    return Op(OpId::Add, list) - Op(OpId::Min, list);
  };
  Expression const x = repeated(200, num(5.0), step);
  EXPECT_EQ(ExpressionEvaluator().evaluate(x), Constant(5.0));
  EXPECT_TRUE(x == repeated(200, num(5.0), step));
}

TEST(Scale, AChainOfAMillionNodesIsRefusedByWalksAndReleased) {
  auto const chain = [] {
    // The tag lies at the innermost node, so stripping it means going down the whole chain.
    return repeated(1'000'000, at(1, num(1.0)), [](Expression const& x) { return -x; });
  };
  Expression const x = chain(), twin = chain();
  std::function<void()> const walks[] = {
      [&] { ExpressionEvaluator().evaluate(x); },
      [&] { compare(x, twin); },
      [&] { strip_tags(x, origin_tags); },
      [&] { fingerprint(x); },
      [&] { text(x); },
  };
  for (auto const& walk : walks) {
    std::string const outcome = test::raised(walk);
    // A walk may refuse the depth or finish; what it must not do is exhaust the stack. The release
    // of both chains at the end of the test has no such way out.
    EXPECT_TRUE(outcome == "NestingTooDeep" || outcome == "nothing") << outcome;
  }
}

TEST(Scale, LongChainsOfEventsAndFunctionsAreReleased) {
  boost::optional<Event> event;
  // Each event holds the one before it as its elsewhen branch. The test has no expectation, as it
  // passes when both long chains are destroyed without a crash.
  for (int i = 0; i < 100'000; ++i) event = Event(num(true), {}, {}, event);
  repeated(100'000, num(1), [](Expression const& x) { return FunctionCall(Function({}, x, {}), {}); });
}

}  // namespace
}  // namespace kel::core::shorthand
