#include "expr/run_time_parameters.hpp"

#include "translator/context.hpp"
#include "value_fixture.hpp"

namespace test {
namespace {

/// Asks within a translation, which holds the context, with a scope of its own.
class Probe final : public ExprTranslatorService {
 public:
  Probe(ExprLookupSymbol scope, bool& answer) : scope_(std::move(scope)), answer_(answer) {}

  TranslatedExpr baseTranslate(ExprTranslatorContext const& ctx, Expr const& expr,
                               unsigned long) const override {
    ExprTranslatorContext inside = ctx;
    inside.lookupSymbol = scope_;
    answer_ = reference_rtp(inside, operandService(), expr);
    return {};
  }

  ExprTranslatorService const& operandService() const override { return value_translate_service(); }

 private:
  ExprLookupSymbol scope_;
  bool& answer_;
};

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
      bool answer = false;
      translator()(read(text), Probe(scope, answer), 1);
      return answer ? "yes" : "no";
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

TEST_F(RunTimeParameters, AreLookedForOnlyWhereTranslationLooks) {
  expect_flags({{"lost", "no"},
                {"if 1 < 2 then 1 else p end", "no"},
                {"if 2 < 1 then p elseif 3 > 2 then 1 else p end", "no"},
                {"if 2 < 1 then 1 elseif x > 0 then p else 2 end", "yes"},
                {"if 2 < 1 then 1 else p end", "yes"},
                {"let a = if true then 1 else flagged end in a end", "no"}});
  expect_outcomes(
      {{"abs(if false then lost else -1 end)", "1"}, {"abs(if false then a(x).b else -1 end)", "1"}});
}

TEST_F(RunTimeParameters, TheWalkGoesOnToANameThatCannotBeSplit) {
  expect_flags({{"p + a(x).b", "InvalidVariable @1:5"}});
}

}  // namespace
}  // namespace test
