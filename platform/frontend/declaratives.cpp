/*
 * Keeps the two lists of a declarative section in one shared block, which the constructor taking
 * both lists allocates for the others too.
 */
#include "platform/frontend/declaratives.hpp"

#include "platform/brf/share.hpp"

namespace korvane::compiler::core {

boost::optional<EqnItem> to_eqn_item(VFEqn const& eqn) {
  if (auto const* item = eqn.getIf<EqnItem>()) return *item;
  return boost::none;
}

// Sections hold VFDeclaratives by value and VFDeclaratives lists sections, so the pointer to this
// struct is what breaks the cycle.
struct VFDeclaratives::Data {
  VFEqnItems equations;
  VFConditionalSections conditionalSections;
};

// Even an empty section gets a Data, so the accessors dereference data_ without a check.
VFDeclaratives::VFDeclaratives() : VFDeclaratives({}, {}) {}

VFDeclaratives::VFDeclaratives(VFEqnItems equations) : VFDeclaratives(std::move(equations), {}) {}

VFDeclaratives::VFDeclaratives(VFEqnItems equations, VFConditionalSections conditionalSections)
    : data_(brf::share(Data{std::move(equations), std::move(conditionalSections)})) {}

VFEqnItems const& VFDeclaratives::equations() const { return data_->equations; }

VFConditionalSections const& VFDeclaratives::conditionalSections() const {
  return data_->conditionalSections;
}

}  // namespace korvane::compiler::core
