// The callbacks through which a client tells the translator about its model, and their defaults.
//
// What a callback raises reaches the translator's caller. An empty one raises bad_function_call when it
// is needed. A translator copies its callbacks once, so a callback's own state lasts as long as the
// translator, not just for one call.
#pragma once

#include <boost/function.hpp>

#include "korvane/common_unit.hpp"
#include "korvane/multiple_return_values.hpp"
#include "korvane/range_tagging.hpp"
#include "platform/frontend/function.hpp"
#include "platform/kel/evaluator.hpp"

namespace korvane::compiler::core {

/// The value at an instance path; none if there is none.
using LookupUniquePathFcn = boost::function<boost::optional<TypedExpression>(UniquePath const&)>;

/// Applied to a generated expression that is about to be used more than once.
using ExprXform = data2::kel::Transform;

/// The name under which users know the object of an identifier; empty if it has none.
using ResolveObjectFcn = boost::function<std::u16string(Ident const&)>;

using LookupIdentFcn = std::function<boost::optional<TypedExpression>(Ident const&)>;

/// All values that a reference stands for.
using LookupValueRefFcn = std::function<Expressions<TypedExpression>(ValueRef const&)>;

using MRVResolutionFcn = std::function<TypedExpression(MRVIndex const&, TranslateFcn const&)>;

using RangeTaggingFcn =
    std::function<kel::core::Expression(kel::core::Expression const&, RangeTaggingArgument const&)>;

/// Finds nothing.
KORVANE_API boost::optional<TypedExpression> default_lookup_ident_fcn(Ident const& ident);

/// Raises InvalidFunctionOrValue at the reference.
KORVANE_API Expressions<TypedExpression> default_lookup_valueref_fcn(ValueRef const& reference);

/// Describes nothing.
KORVANE_API boost::optional<std::u16string> default_resolve_id_description(ValueRef const& reference);

/// A callback that names no object.
KORVANE_API ResolveObjectFcn default_resolve_object_fcn();

/// Each raises std::logic_error: a client whose models call language functions must replace it.
KORVANE_API VFKVNFunction default_kvnfunction_load(IdPath const& path);
KORVANE_API void default_kvnfunction_ctp(IdPath const& path);
KORVANE_API void default_kvnfunction_dependency(IdPath const& path);
KORVANE_API VFKVNFunction default_localkvnfunction_load(IdPath const& path, brf::HcId const& name);
KORVANE_API void default_localkvnfunction_ctp(IdPath const& path, brf::HcId const& name);
KORVANE_API void default_localkvnfunction_dependency(IdPath const& path, brf::HcId const& name);

/// Feeds nothing.
KORVANE_API void default_sink_update(brf::Sink& sink);

/// What the names of one scope mean.
struct LocalSymbolFcns {
  LookupIdentFcn lookupIdentFcn = default_lookup_ident_fcn;
  LookupValueRefFcn lookupValueRefFcn = default_lookup_valueref_fcn;
  MRVResolutionFcn mRVResolutionFcn = default_resolve_mrvindex;
};

/// How generated expressions remember their source.
struct RangeServices {
  RangeTaggingFcn rangeTaggingFcn = default_range_tagging_fcn;

  /// The ranges that enclose what is translated, innermost first, as `path_to_stack` gives them.
  std::vector<brf::Range> rangeStack = {};

  /// Gives the text of a note that an origin tag refers to. May stay empty.
  kel::core::NoteMapperFcn noteMapperFcn = {};
};

/// Where language functions come from. The library calls the two loaders, at every call it translates,
/// and only carries the rest.
struct KVNFcnEnv {
  std::function<VFKVNFunction(IdPath const&)> loadFcn = default_kvnfunction_load;
  std::function<void(IdPath const&)> ctpFcn = default_kvnfunction_ctp;
  std::function<void(IdPath const&)> dependencyFcn = default_kvnfunction_dependency;

  /// Takes the path of a file and the name of a function local to it.
  std::function<VFKVNFunction(IdPath const&, brf::HcId const&)> localLoadFcn = default_localkvnfunction_load;
  std::function<void(IdPath const&, brf::HcId const&)> localCtpFcn = default_localkvnfunction_ctp;
  std::function<void(IdPath const&, brf::HcId const&)> localDependencyFcn =
      default_localkvnfunction_dependency;

  std::function<void(brf::Sink&)> sinkUpdateFcn = default_sink_update;
};

/// The units of a model, and who is told when two different ones meet.
class ExprUnitsEnv {
 public:
  explicit ExprUnitsEnv(ComputationalUnits const& units, UnitListener listener = {})
      : units_(units), listener_(std::move(listener)) {}

  ComputationalUnits const& computationalUnits() const { return units_; }
  UnitListener const& listenerFcn() const { return listener_; }

 private:
  ComputationalUnits units_;
  UnitListener listener_;
};

}  // namespace korvane::compiler::core
