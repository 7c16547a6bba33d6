#include "korvane/intermediates_factory.hpp"

#include "platform/kel/variable.hpp"

namespace korvane::compiler::core {
namespace {

std::size_t first_free_number(ComponentModel const& model, brf::HcId const& prefix) {
  kel::core::SecondaryVariableFactoryBuilder taken{lang::core::ValuePath(prefix)};
  for (auto const* level = &model;; level = &level->baseClass().get<TypedBaseClass>().instance()) {
    for (auto const& entry : level->symbolTable()) taken(lang::core::ValuePath(entry.name()));
    if (!level->hasBaseClass()) return taken.nextIndex();
  }
}

}  // namespace

IntermediatesFactory::IntermediatesFactory(ComponentModel const& model, brf::HcId const& prefix)
    : prefix_(prefix), counter_(first_free_number(model, prefix)) {}

brf::HcId IntermediatesFactory::operator()() {
  return brf::HcId(prefix_.string() + std::to_string(counter_++));
}

boost::optional<IdPath> default_io_filtering_fcn(IdPath const&) { return boost::none; }

}  // namespace korvane::compiler::core
