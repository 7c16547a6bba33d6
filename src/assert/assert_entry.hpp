// An assertion as the database keeps it: in terms of full paths, with the values it waits for.
#pragma once

#include <boost/unordered_map.hpp>
#include <boost/unordered_set.hpp>

#include "assert/section_choice.hpp"
#include "korvane/assert_database.hpp"

namespace korvane::compiler::core {

/// The component that an assertion belongs to.
struct AssertOwner {
  InstancePath path;
  boost::optional<std::u16string> description;
  std::vector<brf::Range> ranges;
};

/// A reference without its subscripts.
using ReferenceKey = std::pair<Ident, IdValueIndicesPath>;

inline ReferenceKey key_of(ValueRef const& reference) { return {reference.id(), reference.leadingPath()}; }

struct AssertEntry {
  /// The predicate, the action and the guards name full paths. Its section is `section`.
  FlatAssertion assertion;

  std::shared_ptr<AssertOwner const> owner;

  boost::optional<SectionChoice::Branch> section = {};

  /// The paths that it names, also in its message and in the conditions of if-equations around it, and that
  /// have no value yet.
  PathSet pending = {};

  /// The sections around it whose conditions that decide it name values that are not all known yet.
  std::size_t closedSections = 0;

  /// The first path that each of its references resolved to, of those that mean that path where the
  /// assertion stands.
  boost::unordered_map<ReferenceKey, UniquePath, brf::Hash> references = {};
};

/// The entry of an assertion, with every path that it names pending, but in a branch that `decide` rules out.
/// Raises InvalidFunctionOrValue for a reference to which `lookup` answers none.
AssertEntry resolve_assertion(FlatAssertion const& assertion, std::shared_ptr<AssertOwner const> const& owner,
                              AssertDatabase::LookupFcn const& lookup, DecideFcn const& decide,
                              SectionChoices& sections);

/// Resolves the sections of a component, for as long as `lookup` and `decide` live.
SectionChoices section_choices(InstancePath const& component, AssertDatabase::LookupFcn const& lookup,
                               DecideFcn const& decide);

}  // namespace korvane::compiler::core
