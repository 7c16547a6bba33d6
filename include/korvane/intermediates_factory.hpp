// Fresh names for the intermediate variables of a component.
#pragma once

#include "korvane/vocabulary.hpp"
#include "platform/frontend/model.hpp"

namespace korvane::compiler::core {

/// Copies count independently; each is for one thread at a time.
class KORVANE_API IntermediatesFactory {
 public:
  /// Starts beyond the names of the model and its base classes. Raises brf::BadGet for a base class that
  /// is not typed.
  IntermediatesFactory(ComponentModel const& model, brf::HcId const& prefix);

  /// The prefix and the next number: "tmp3", "tmp4".
  brf::HcId operator()();

 private:
  brf::HcId prefix_;
  std::size_t counter_;
};

/// The callback that puts no filter on the input or output at `path`: gives none.
KORVANE_API boost::optional<IdPath> default_io_filtering_fcn(IdPath const& path);

}  // namespace korvane::compiler::core
