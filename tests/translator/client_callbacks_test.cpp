/*
 * Checks what a client gets from the callbacks it has not replaced: the lookups find nothing or
 * raise a located error, the function loaders raise a logic error that names the default in
 * question, and the sink update writes nothing. The last test follows a client's lookup to the
 * backdoor it finds, or to an error.
 */
#include "korvane/backdoor.hpp"
#include "platform/frontend/sample_model.hpp"
#include "support/samples.hpp"

namespace test {
namespace {

TEST(DefaultCallbacks, KnowNoName) {
  Ident const x(brf::HcId("x"));
  EXPECT_FALSE(LocalSymbolFcns().lookupIdentFcn(x));
  // The two leading blanks move the name to column 3, which the error reports, while the name
  // itself is printed without them.
  EXPECT_EQ(raised([] { LocalSymbolFcns().lookupValueRefFcn(reference("  a(2).x")); }),
            "InvalidFunctionOrValue(a(2).x) @1:3");
  EXPECT_FALSE(AssertLocalServices().resolveIdDescriptionFcn(reference("x")));
  EXPECT_EQ(default_resolve_object_fcn()(x), u"");
}

TEST(DefaultCallbacks, LoadNoFunction) {
  KVNFcnEnv const env;
  IdPath const path("f");
  brf::HcId const name("g");
  std::string const error = "std::logic_error: should not come ";
  EXPECT_EQ(raised([&] { env.loadFcn(path); }), error + "to default_kvnfunction_load");
  EXPECT_EQ(raised([&] { env.ctpFcn(path); }), error + "to default_kvnfunction_ctp");
  EXPECT_EQ(raised([&] { env.dependencyFcn(path); }), error + "to default_kvnfunction_dependency");
  EXPECT_EQ(raised([&] { env.localLoadFcn(path, name); }), error + "default_localkvnfunction_load");
  EXPECT_EQ(raised([&] { env.localCtpFcn(path, name); }), error + "default_localkvnfunction_ctp");
  EXPECT_EQ(raised([&] { env.localDependencyFcn(path, name); }),
            error + "default_localkvnfunction_dependency");

  brf::Sink sink = [](char const*, std::size_t) { ADD_FAILURE(); };
  env.sinkUpdateFcn(sink);
}

TEST(Backdoor, IsWhatTheClientsLookupFinds) {
  auto const lookup = [](IdPath const& id) -> boost::optional<KELBackdoor> {
    if (id != IdPath("a.b")) return boost::none;
    return KELBackdoor{{}, [](auto const& arguments) { return arguments.back().expr(); }};
  };
  EXPECT_EQ(get_backdoor_object(lookup, IdPath("a.b"), {}).constructFcn(vars("x y")), var("y").expr());
  // A path that merely extends a known one is not found, and the error carries the range passed as
  // the third argument.
  EXPECT_EQ(raised([&] { get_backdoor_object(lookup, IdPath("a.b.c"), place(3, 7)); }),
            "InvalidInternalEquationId(a.b.c) @3:7");
  // An empty lookup is called all the same, so the failure is that of an empty boost::function and
  // not an unknown equation id.
  EXPECT_THROW(get_backdoor_object({}, IdPath("a.b"), {}), boost::bad_function_call);
}

}  // namespace
}  // namespace test
