/*
 * Checks name lookup through nested scopes, each of which adds one name with a value and a flag to
 * the scope around it. A search runs from the innermost scope outwards and ends at the client's
 * callbacks in the root.
 */
#include "translator/lookup_scope.hpp"

#include "platform/frontend/sample_model.hpp"
#include "support/samples.hpp"

namespace test {
namespace {

using brf::HcId;

ExprLookupSymbol const& root() {
  static ExprLookupSymbol const scope([](Ident const& ident) { return var("client." + ident.id().string()); },
                                      [](ValueRef const&) { return vars("one two"); });
  return scope;
}

TEST(LookupScope, TheInnermostNameHidesTheOthersAndTheClientIsAskedLast) {
  ExprLookupSymbol const outer(root(), HcId("x"), var("outer"), true);
  ExprLookupSymbol const middle(outer, HcId("y"), var("middle"), true);
  ExprLookupSymbol const inner(middle, HcId("x"), var("inner"), false);

  EXPECT_EQ(inner.lookup(Ident(HcId("x"))).value(), var("inner"));
  EXPECT_EQ(inner.lookup(Ident(HcId("y"))).value(), var("middle"));
  EXPECT_EQ(inner.lookup(Ident(HcId("z"))).value(), var("client.z"));
  EXPECT_EQ(middle.lookup(Ident(HcId("x"))).value(), var("outer"));

  // The subscript plays no part in finding x. A dotted name goes to the client, even if one of its
  // parts is bound.
  EXPECT_EQ(inner.lookup(reference("x(2)")), vars("inner"));
  for (char const* name : {"z", "a.x", "x.a"})
    EXPECT_EQ(inner.lookup(reference(name)), vars("one two")) << name;

  EXPECT_TRUE(middle.bindingFlag(IdPath("x")));
  EXPECT_TRUE(inner.bindingFlag(IdPath("y")));
  // The inner x has a false flag and hides the true one of the outer x.
  for (char const* path : {"x", "z", "y.y"}) EXPECT_FALSE(inner.bindingFlag(IdPath(path))) << path;
}

TEST(LookupScope, ALongChainNeedsNoStack) {
  HcId const name("filler");
  TypedExpression const value = var("filler");
  ExprLookupSymbol scope(root(), HcId("x"), var("first"), false);
  // Each turn wraps the previous scope, so visiting or destroying the chain by recursion would go
  // 500,000 calls deep.
  for (int i = 0; i < 500'000; ++i) scope = ExprLookupSymbol(scope, name, value, false);
  EXPECT_EQ(scope.lookup(Ident(HcId("x"))).value(), var("first"));
}

}  // namespace
}  // namespace test
