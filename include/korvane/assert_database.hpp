// The checking of a model's assertions while its parameters become known.
#pragma once

#include "korvane/assert_services.hpp"
#include "korvane/expr_translator_core.hpp"
#include "platform/frontend/lookup.hpp"

namespace korvane::compiler::core {

/// An assertion of the model does not hold. The frames are the assertion's and then those of the
/// components around it; the object is its component.
class KORVANE_API AssertDatabaseException : public brf::PreFormattedMessageException {
 public:
  using PreFormattedMessageException::PreFormattedMessageException;

  std::unique_ptr<brf::Exception> clone() const override;
};

class AssertDatabaseData;

/// Tests each assertion as soon as all the values it names are known, and raises AssertDatabaseException
/// from the `add` or `set` at which one fails.
///
/// Only a scalar predicate that is false, with the action "error", fails, and only in a branch that is taken.
/// What an assertion needs is computed as a compiler computes it: the conditions of the conditional sections
/// around it, each once for each component, in order and none after the first that holds; then its action,
/// whose warnings and failures are heard only where the branch is taken; then the conditions of the
/// if-equations around it, each alone, outermost first and none after one that rules the branch out; then its
/// predicate. A condition that is not a single logical rules its branch out, and an action of 0 lets nothing
/// more be computed. An assertion that names no model value is never tested, and one that cannot be resolved
/// or evaluated is passed over; only std::bad_alloc and NestingTooDeep are raised from there, and the failure
/// of an assertion inside a function that a condition, the predicate or the action calls, as a
/// kel::core::FailedAssertion or as the failure that it caused.
///
/// Copies share one database, which is for one thread at a time.
class KORVANE_API AssertDatabase {
 public:
  /// What a reference denotes, relative to its component; none if it cannot be resolved.
  using LookupFcn = std::function<boost::optional<LRScalars>(ValueRef const&)>;

  AssertDatabase(ExprTranslatorCore const& core, AssertGlobalServices const& services);

  /// Registers the assertions, at any depth, of the component at `path`. `ranges` and `description`
  /// become the further frames and the object of a failure.
  void add(VFDeclaratives const& declaratives, InstancePath const& path, LookupFcn lookup,
           std::vector<brf::Range> const& ranges, boost::optional<std::u16string> const& description);

  /// Records a value, unless the path has one, and tests the assertions that waited for it last: outer
  /// components first, then in source order. Those after one that fails are never tested. Messages show
  /// `description` in place of the value's name.
  void set(UniquePath const& path, data2::core::Value value, ConversionType::Type conversion,
           boost::optional<std::u16string> description);

  AssertDatabaseData& data() { return *data_; }

 private:
  std::shared_ptr<AssertDatabaseData> data_;
};

/// Adds the assertions of every component of `model`, and sets every parameter that is already evaluated.
KORVANE_API void populate_assert_database(AssertDatabase& database, ComponentModel const& model);

}  // namespace korvane::compiler::core
