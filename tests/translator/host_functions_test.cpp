/*
 * Checks the defaults of a host function environment, from the queries that reject every function
 * to the translation of a call. A path such as "kvn_hostcalc_coder.pkg.f" is split into a mode and
 * the function's own path, and the translator uses the mode to choose the wrapper it calls. The
 * wrapper call sits in a function that also carries derivatives, all of them zero.
 */
#include "korvane/host_functions.hpp"

#include "support/samples.hpp"

namespace test {
namespace {

using Mode = HCFcnEnv::ExecutionMode;

// A value beyond the three modes, which print as 0, 1 and 2 in the path test below.
constexpr auto no_mode = static_cast<Mode>(3);

lang::core::Type doubles(std::size_t rows, std::size_t columns) {
  return lang::core::ArrayType(lang::core::type::Id::Double, {rows, columns});
}

TEST(HostEnvironment, SupportsNoFunctionByDefault) {
  HCFcnEnv const env;
  IdPath const path("a.b.c");
  EXPECT_EQ(raised([&] { env.typerFcn(path, {}); }), "UnsupportedHostcalcFunction(a.b.c)");
  EXPECT_EQ(raised([&] { env.evaluationFcn(path, {}); }), "UnsupportedHostcalcFunction(a.b.c)");
  EXPECT_EQ(raised([&] { env.indexingFcn(path, {}); }), "UnsupportedHostcalcFunction(a.b.c)");
  EXPECT_EQ(raised([&] { env.infoQueryFcn(12); }), "InvalidHostcalcFunctionIndex(12)");
  // The environment leaves the index count unset, although a default for it exists as a free
  // function that returns 0.
  EXPECT_FALSE(env.numOfIndexedFcn || env.sinkUpdateFcn || env.rejectHostCalls);
  EXPECT_EQ(default_hcfcn_num_of_indexed(), 0U);
}

TEST(HostEnvironment, TheFlagsMatterOnlyForARunTimeParameter) {
  // Without the first flag the other two are ignored. With it, the third wins over the second, as
  // the last row shows.
  auto const mode = HCFcnEnv().executionModeFcn;
  EXPECT_EQ(mode(false, true, true), Mode::Interpreted);
  EXPECT_EQ(mode(true, false, false), Mode::Interpreted);
  EXPECT_EQ(mode(true, true, false), Mode::Coder);
  EXPECT_EQ(mode(true, false, true), Mode::CodeGeneration);
  EXPECT_EQ(mode(true, true, true), Mode::CodeGeneration);
}

// The first part has to match as a whole, so "kvn_hostcalc2" is no mode. It is removed once only,
// which leaves "kvn_hostcalc.f" in the third row, and a path with nothing behind the mode is an
// error.
TEST(HostEnvironment, APathMayBeginWithTheNameOfAMode) {
  auto const resolved = [](std::string const& path) -> std::string {
    auto const found = HCFcnEnv::ResolveFunctionName(IdPath(path));
    return found ? found->first.string() + " " + std::to_string(static_cast<int>(found->second)) : "none";
  };
  for (auto const& row : Cases{{"kvn_hostcalc.f", "f 0"},
                               {"kvn_hostcalc_coder.pkg.f", "pkg.f 1"},
                               {"kvn_hostcalc_cg.kvn_hostcalc.f", "kvn_hostcalc.f 2"},
                               {"kvn_hostcalc2.f", "none"},
                               {"pkg.kvn_hostcalc", "none"},
                               {"kvn_hostcalc", "IdPathTooShort(1, 0)"}}) {
    EXPECT_EQ(outcome([&] { return resolved(row.first); }), row.second);
  }
  EXPECT_EQ(raised([] { HCFcnEnv::ExecutionModeStr(no_mode); }),
            "boost::wrapexcept<std::out_of_range>: Unable to find key in unordered_map.");
}

TEST(HostEnvironment, TheDefaultTranslationCallsAWrapper) {
  lang::core::Type const tuple = lang::core::TupleType({doubles(1, 1), doubles(2, 1), doubles(1, 1)});
  HostArguments const two = {{var("x").expr(), doubles(1, 1)}, {var("y").expr(), doubles(1, 3)}};
  auto const call = [](HostArguments const& arguments, lang::core::Type const& type, Mode mode) {
    return HCFcnEnv().translatorFcn(IdPath("pkg.f"), 7, arguments, type, mode, {});
  };
  // The 7 goes into the wrapper's name and is also its first operand. Only the interpreted form
  // passes a second number, 2, which matches the two arguments and not the three outputs.
  EXPECT_EQ(printed(call(two, tuple, Mode::Interpreted)),
            "(function(in1, in2) kvn_hostcalc.pkg.f.kvnwrapper7(7, 2, in1, in2))(x, y)");
  EXPECT_EQ(printed(call(two, tuple, Mode::Coder)),
            "(function(in1, in2) kvn_hostcalc_coder.pkg.f.kvnwrapper7(7, in1, in2))(x, y)");
  EXPECT_EQ(printed(call({}, tuple, Mode::CodeGeneration)),
            "(function() kvn_hostcalc_cg.pkg.f.kvnwrapper7(7))()");

  auto const function = call(two, tuple, Mode::Interpreted).get<kel::core::FunctionCall>().callee();
  auto const counts = function.body().get<kel::core::PathCall>().operands();
  EXPECT_EQ(counts[0].get<lang::core::Constant>(), lang::core::Constant(7UL));
  EXPECT_EQ(counts[1].get<lang::core::Constant>(), lang::core::Constant(2UL));
  // One group for each argument, with one zero block for each output. A block has the rows of the
  // output and the columns of the argument: the 2x1 output by the 1x3 argument y gives 2x3.
  EXPECT_EQ(brf::join(function.derivatives(), " ", printed<kel::core::Expression>),
            "(0, [0; 0], 0) ([0, 0, 0], [0, 0, 0; 0, 0, 0], [0, 0, 0])");

  EXPECT_EQ(raised([&] { call(two, doubles(1, 1), Mode::Coder); }),
            "brf::BadGet: bad get: expected lang::core::TupleType");
  // The type is no tuple here either, yet the unknown mode is what gets reported.
  EXPECT_THROW(call(two, doubles(1, 1), no_mode), std::out_of_range);
}

}  // namespace
}  // namespace test
