// What a call needs stays alive until it returns. The sanitizers see the faults that do not crash.
#include "korvane/assert_database.hpp"
#include "korvane/expr_evaluator.hpp"
#include "korvane/heuristic_expr_typer.hpp"
#include "support/models.hpp"

namespace test {
namespace {

class Lifetime : public Models {
 protected:
  /// What `use` gives for the last handle of a translator whose first lookup destroys that handle.
  template <class Handle>
  std::string whileDropping(std::function<std::string(Handle const&)> const& use) {
    std::unique_ptr<Handle> handle;
    // The value is translated beforehand and kept in the lambda, which reads it after the reset,
    // so the callable has to outlive the handle as well. A second lookup, as in a + b, resets a
    // pointer that is already empty, which does nothing.
    auto const lookup = [&handle, value = translate("2")](Ident const&) {
      handle.reset();
      return value;
    };
    handle = std::make_unique<Handle>(compiler.translator({.lookupIdentFcn = lookup}));
    // From the first lookup on, the reference that `use` holds is to a destroyed handle, so the
    // call under way cannot rely on it.
    return use(*handle);
  }
};

TEST_F(Lifetime, ALookupMayDropTheLastHandleOfWhatCalledIt) {
  Expr const sum = compiler.read("a + b");
  EqnItems const equations = compiler.readEquations("a == b");
  WhenClause const clause(compiler.readWhenBranch("a > b", {}));
  std::pair<std::function<std::string(ExprTranslator const&)>, char const*> const cases[] = {
      {[&](auto& translator) { return printed(translator(sum, 1)); }, "{2 + 2 : double}"},
      {[&](auto& translator) { return printed(translate_equations(translator, equations)); },
       "{2 - 2 : double}"},
      {[&](auto& translator) { return printed(translator(clause).condition()); }, "(2 > 2)[0]"}};
  for (auto const& [use, expected] : cases) EXPECT_EQ(whileDropping(use), expected);

  // Handle cannot be deduced from a lambda, so it is named here.
  EXPECT_EQ(whileDropping<ExprEvaluator>([&](auto& evaluator) { return printed(evaluator(sum)); }), "4");
  EXPECT_EQ(whileDropping<HeuristicExprTyper>([&](auto& typer) { return printed(*typer(sum)); }), "double");
}

TEST_F(Lifetime, ACallbackMayDropTheLastHandleOfADatabase) {
  std::unique_ptr<AssertDatabase> database;
  compiler.functions.declareHost("h");
  // Destroys the database in the middle of an evaluation and then gives back the last argument. So
  // h(a) == 0 holds for a = 0, and the failure that is expected has to come from a > 0.
  compiler.host.evaluationFcn = [&](auto const&, lang::core::Constants const& arguments) {
    database.reset();
    return lang::core::Constant(lang::core::Tuple({arguments.back()}));
  };
  Parameter const zero(ConcreteValueExpr(data2::core::Value(0.0)), {}, EvaluationState::Evaluated);
  auto const model =
      component("m").item("a", zero).equations("assert(h(a) == 0); assert(a > 0, 'no')").build();
  // This component has no assertion that fails, so in `populate` the UserMessage can come just
  // from `second`.
  auto const first = component("first").item("a", zero).equations("assert(h(a) == 0)").build();
  auto const set = [&] {
    database->set(path_of("a"), data2::core::Value(0.0), ConversionType::Affine, boost::none);
  };
  auto const add = [&] {
    auto const lookup = [&](ValueRef const& name) { return local_lookup(name, model, LookupAccess::Inside); };
    database->add(model.declaratives(), {}, lookup, {}, boost::none);
  };
  auto const populate = [&] {
    populate_assert_database(*database,
                             component("m").component("first", first).component("second", model).build());
  };
  std::function<void()> const uses[] = {[&] { add(), set(); }, [&] { set(), add(); }, populate};
  for (auto const& use : uses) {
    // h empties the pointer, so each use starts with a new database.
    database = std::make_unique<AssertDatabase>(compiler.core(), compiler.assertServices);
    EXPECT_EQ(raised_key(use), "UserMessage");
  }
}

/// Reaches every process-wide table.
void compile_a_model() {
  Compiler compiler;
  compiler.assertServices.friendlyAssertRecords = {
      {compiler.read("id1 > lit2"), brf::declare_message("test:lifetime", "Above", "{1} is not above {2}.")}};
  compiler.symbols.declare("x", "mV");
  auto const equations = compiler.readEquations(
      "internal.specialEquation.signal(x, 1); der(x) == abs(x) / {1, 's'}; assert(x > 0)");
  translate_equations(compiler.translator(), equations);

  // -sqrt(4) is -2, so p > 0 fails; it has the form of the record above, which gives the key
  // Above.
  auto const model = ComponentBuilder(compiler, "m").parameter("p", "-sqrt(4)").equations("assert(p > 0)");
  ItemEvaluator const evaluate(compiler.core(), compiler.assertServices);
  // The death test matches what is written to standard error, so the key goes there.
  std::cerr << raised_key([&] { evaluate(elaborate(model.build()), [](auto const&) { return true; }); })
            << ' ';
}

TEST(ProcessWideValues, OutliveTheStaticsOfAClient) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");  // a new process, which has made no table yet
  auto const compile_now_and_at_exit = [] {
    // Exit handlers and the destructors of statics run in the reverse order of their registration.
    // As this handler is registered before the first compilation, it runs after the destruction of
    // any static which that compilation made, and must still find its tables usable.
    std::atexit(compile_a_model);
    compile_a_model();
    std::exit(0);
  };
  // One Above comes from the direct call and one from the exit handler.
  EXPECT_EXIT(compile_now_and_at_exit(), testing::ExitedWithCode(0), "Above Above");
}

}  // namespace
}  // namespace test
