#include "expr/run_time_parameters.hpp"

#include "value_fixture.hpp"

namespace test {
namespace {

class RunTimeParameters : public ValueTranslation {
 protected:
  RunTimeParameters() {
    compiler.symbols.define("sum", translate("1 + 2"));
    group("p", {"x"});
    group("mixed", {"one", "x", "two"});
    group("computed", {"sum"});
    group("lost", {"gone"});
  }

  /// Of the local names, "flagged" is bound to a run-time parameter and "plain" is not.
  void expect_flags(Cases const& cases) const {
    ExprLookupSymbol scope(default_lookup_ident_fcn, default_lookup_valueref_fcn);
    scope = ExprLookupSymbol(scope, brf::HcId("flagged"), translate("x"), true);
    scope = ExprLookupSymbol(scope, brf::HcId("plain"), translate("x"), false);
    expect_cases(cases, [&](std::string const& text) {
      return reference_rtp(read(text), scope, compiler.lookupUniquePath) ? "yes" : "no";
    });
  }
};

TEST_F(RunTimeParameters, AreFullPathsThatAreNoBareConstantAndNamesBoundToThem) {
  expect_flags({{"1 + 2", "no"},
                {"p", "yes"},
                {"both", "no"},
                {"mixed", "yes"},
                {"computed", "yes"},
                {"flagged", "yes"},
                {"plain", "no"},
                {"x + time", "no"},
                {"ref.p", "no"},
                {"p + both + plain", "yes"}});
}

TEST_F(RunTimeParameters, AreFoundAtAnyDepth) {
  expect_flags({{"plain(p)", "yes"},
                {"rows(1, flagged)", "yes"},
                {"ref.rows(p)", "yes"},
                {"sin([1, {p, 'm'}])", "yes"},
                {"if p then 1 else 2 end", "yes"},
                {"let a = 1 in a; assert(flagged) end", "yes"}});
}

TEST_F(RunTimeParameters, ADroppedBranchMayNameAnUnknownPath) {
  expect_flags({{"lost", "no"}});
  expect_outcomes({{"abs(if false then lost else -1 end)", "1"}});
}

TEST_F(RunTimeParameters, TheWalkGoesOnToANameThatCannotBeSplit) {
  expect_flags({{"p + a(x).b", "InvalidVariable @1:5"}});
  expect_outcomes({{"abs(if false then a(x).b else 1 end)", "InvalidVariable @1:19"}});
}

}  // namespace
}  // namespace test
