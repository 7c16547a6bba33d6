// Threads that are the first in their process to use the library. Keep this the only test of its program.
#include <latch>
#include <thread>

#include "client/component_builder.hpp"
#include "korvane/item_evaluator.hpp"
#include "korvane/simple_evaluate.hpp"
#include "korvane/special_equations.hpp"
#include "platform/frontend/parse.hpp"
#include "support/translation.hpp"

/// Boost.Regex passes scratch blocks between threads through atomics in its own shared library, which is
/// not instrumented, so ThreadSanitizer cannot see that the blocks change hands.
extern "C" char const* __tsan_default_suppressions() { return "race:boost::re_detail_*::perl_matcher"; }

namespace test {
namespace {

/// The value where every variable is 2.
std::string value_of(kel::core::Expression const& expression) {
  SimpleEvaluate evaluator;
  // The 2 counts in the unit that the variable was declared with: i, declared in mA, becomes 0.002
  // A.
  evaluator.symbolFcn([](auto const&) { return lang::core::to_array(lang::core::Constant(2.0)); }, 0);
  return printed(data2::core::Value(evaluator.evaluate(expression)));
}

std::string residuals(Compiler const& compiler, EqnItems const& items) {
  return brf::join(translate_equations(compiler.translator(), items).get<TypedExpressionList>().exprs(), "; ",
                   [](TypedExpression const& residual) { return value_of(residual.expr()); });
}

// With v = 2 V and i = 2 mA, the first residual is 2 - 1000 * 0.002 * 9 = -16. As v > 0, the
// second is 0.002 - 1 = -0.998.
std::string equations(Compiler const& compiler) {
  return residuals(compiler, compiler.readEquations("v == {1, 'kOhm'} * i * square(3); assert(v > 0);"
                                                    "if v > 0 then i == {1, 'A'} else v == 0 end"));
}

// The left side is a voltage per time and the right side a current times a time, so translation
// refuses the equation before anything is evaluated.
std::string mistake(Compiler const& compiler) {
  return raised_key([&] { residuals(compiler, compiler.readEquations("der(v) == i * time")); });
}

std::string when_clause(Compiler const& compiler) {
  WhenClause const clause(compiler.readWhenBranch("v > {1, 'mV'}", {{"i", "{1, 'A'}"}}));
  return value_of(compiler.translator()(clause).condition());
}

// v is in V and 5 has no unit, yet the signal equation gives 2 - 5 = -3. The strict one compares v
// with itself and gives 0.
std::string signals(Compiler const& compiler) {
  return residuals(compiler, {apply_special_equation(compiler.read("v == 5"), EqnTag::Type::Signal),
                              apply_special_equation(compiler.read("v == v"), EqnTag::Type::StrictSignal)});
}

// r is -1 cm, so d is -2 cm and last is -2. The assertion on T passes and the one on last fails,
// which brings the friendly message with the description "Width" in place of the name. Parameters
// are used before they are declared, so their order must be worked out too.
std::string model(Compiler const& compiler) {
  auto const pipe = ComponentBuilder(compiler, "pipe")
                        .parameter("d", "2 * r", "Diameter")
                        .parameter("r", "{-1, 'cm'}")
                        .parameter("T", "{20, 'degC'}")
                        .variable("q", "{value = {1, 'l/s'}, priority = 2}")
                        .equations("assert(T > {0, 'K'}); assert(last > 0)")
                        .parameter("last", "value(d, 'cm')", "Width")
                        .build();
  try {
    ItemEvaluator(compiler.core(), compiler.assertServices)(elaborate(pipe),
                                                            [](UniquePath const&) { return true; });
  } catch (brf::Exception const& failure) {
    return failure.what();
  }
  return "passed";
}

struct Job {
  std::string (*run)(Compiler const&);
  char const* expected;
};

// The expected texts hold for any starting job, so no job may leave something in the compiler that
// changes the result of another.
constexpr Job jobs[] = {{equations, "-16; -0.998"},
                        {mistake, "EquationTypeMismatch"},
                        {when_clause, "true"},
                        {signals, "-3; 0"},
                        {model, "Width must be above 0."}};

/// Threads begin with different jobs, so that each job is the first use of something.
void run_jobs_from(std::size_t first) {
  // Each thread has a compiler of its own, so what the threads share is the state of the process,
  // such as the message catalog, to which all of them add the same message.
  Compiler compiler;
  compiler.symbols.declare("v", "V");
  compiler.symbols.declare("i", "mA");
  compiler.functions.define("square", {"a"}, "let b = a ^ 2 in b end");
  qx::i18n::MessageCatalog::add(qx::i18n::MessageID("test:friendly:Above"), "{0} must be above {1}.");
  compiler.assertServices.friendlyAssertRecords.emplace_back(str_to_astexpr("id0 > lit1"),
                                                             brf::MessageId("test:friendly:Above"));

  for (std::size_t i = 0; i < std::size(jobs); ++i) {
    // The index wraps around: a thread that begins at 3 runs the jobs 3, 4, 0, 1, 2.
    Job const& job = jobs[(first + i) % std::size(jobs)];
    EXPECT_EQ(outcome([&] { return job.run(compiler); }), job.expected);
  }
}

// Eight threads share five jobs, so the jobs 0, 1 and 2 are each the first of two threads and the
// others of one.
TEST(ColdStart, EightThreadsEachWithItsOwnCore) {
  constexpr std::size_t count = 8;
  // Declared before the threads, as locals are destroyed in reverse order: the destructors of the
  // threads join them while the latch still exists.
  std::latch all_started(count);
  std::vector<std::jthread> threads;
  for (std::size_t i = 0; i < count; ++i) {
    threads.emplace_back([&all_started, i] {
      // No thread goes on until all eight have arrived. Otherwise an early one could finish the
      // first use of everything before the next one starts.
      all_started.arrive_and_wait();
      run_jobs_from(i);
    });
  }
}

}  // namespace
}  // namespace test
