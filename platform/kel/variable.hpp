// What the kernel knows about variables: their priorities, and fresh names for them.
#pragma once

#include "platform/lang/path.hpp"

namespace kel::core {

/// How hard initialisation tries to meet a variable's start value. Every int is a priority.
struct Priority {
  enum Type : int { None = 0, Low = 1, High = 2 };
};

/// Finds the number from which a prefix followed by a number gives only names that are not yet taken.
class SecondaryVariableFactoryBuilder {
 public:
  explicit SecondaryVariableFactoryBuilder(lang::core::ValuePath const& prefix);

  /// Notes a name that is taken.
  void operator()(lang::core::ValuePath const& name);

  /// One more than the greatest number seen after the prefix; 0 when there was none.
  std::size_t nextIndex() const { return nextIndex_; }

 private:
  std::string prefix_;
  std::size_t nextIndex_ = 0;
};

}  // namespace kel::core
