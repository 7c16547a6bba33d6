// A component's declarative section: equations, assertions and when-clauses, some of them under conditions.
#pragma once

#include <memory>

#include "platform/frontend/when_clause.hpp"

namespace korvane::compiler::core {

using VFEqn = brf::TaggedUnion<EqnItem, WhenClause>;

/// None for a when-clause.
boost::optional<EqnItem> to_eqn_item(VFEqn const& eqn);

// One entry of a section's equation list. The union tells a when-clause from the rest, and
// to_eqn_item is the way to filter it out.
class VFEqnItem {
 public:
  explicit VFEqnItem(VFEqn eqn) : eqn_(std::move(eqn)) {}

  VFEqn const& eqn() const { return eqn_; }

 private:
  VFEqn eqn_;
};

// Declared ahead because a conditional section contains VFDeclaratives, which in turn lists
// conditional sections. This recursion is what lets conditions nest to any depth.
class VFConditionalSection;
using VFEqnItems = lang::core::tmpl::Expressions<VFEqnItem>;
using VFConditionalSections = lang::core::tmpl::Expressions<VFConditionalSection>;

/// Immutable; copies share it.
class VFDeclaratives {
 public:
  VFDeclaratives();
  explicit VFDeclaratives(VFEqnItems equations);
  // The two lists are stored apart, so the position of an equation relative to a conditional
  // section is not kept.
  VFDeclaratives(VFEqnItems equations, VFConditionalSections conditionalSections);

  // The reference points into the shared data and stays valid as long as some copy of this object
  // holds that data.
  VFEqnItems const& equations() const;
  VFConditionalSections const& conditionalSections() const;

 private:
  // Left incomplete here, which shared_ptr allows.
  struct Data;

  std::shared_ptr<Data const> data_;
};

/// An if- or elseif-branch.
class VFSection {
 public:
  VFSection(Expr predicate, VFDeclaratives declaratives)
      : predicate_(std::move(predicate)), declaratives_(std::move(declaratives)) {}

  Expr const& predicate() const { return predicate_; }
  VFDeclaratives const& declaratives() const { return declaratives_; }

 private:
  Expr predicate_;
  VFDeclaratives declaratives_;
};

using VFSections = lang::core::tmpl::Expressions<VFSection>;

// Carries no predicate, unlike VFSection, so it is a type of its own.
class VFElseSection {
 public:
  explicit VFElseSection(VFDeclaratives declaratives) : declaratives_(std::move(declaratives)) {}

  VFDeclaratives const& declaratives() const { return declaratives_; }

 private:
  VFDeclaratives declaratives_;
};

// A chain with one if-branch, then any number of elseif-branches in order, then at most one
// else-branch. For "if a, elseif b, else", ifSection holds a, elseifSections has one entry with b,
// and elseSection is set.
class VFConditionalSection {
 public:
  explicit VFConditionalSection(VFSection ifSection, VFSections elseifSections = {},
                                boost::optional<VFElseSection> elseSection = boost::none)
      : ifSection_(std::move(ifSection)),
        elseifSections_(std::move(elseifSections)),
        elseSection_(std::move(elseSection)) {}

  VFSection const& ifSection() const { return ifSection_; }
  VFSections const& elseifSections() const { return elseifSections_; }
  // None means that there is no else-branch, which is distinct from one with empty declaratives.
  boost::optional<VFElseSection> const& elseSection() const { return elseSection_; }

 private:
  VFSection ifSection_;
  VFSections elseifSections_;
  boost::optional<VFElseSection> elseSection_;
};

}  // namespace korvane::compiler::core
