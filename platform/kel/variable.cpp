#include "platform/kel/variable.hpp"

#include <charconv>

namespace kel::core {
namespace {

/// Counting never gets this far. A name with such a number is passed over, lest the count wrap around.
constexpr std::size_t out_of_reach = std::numeric_limits<std::size_t>::max() / 2;

}  // namespace

SecondaryVariableFactoryBuilder::SecondaryVariableFactoryBuilder(lang::core::ValuePath const& prefix)
    : prefix_(prefix.string()) {}

void SecondaryVariableFactoryBuilder::operator()(lang::core::ValuePath const& name) {
  std::string const text = name.string();
  if (!text.starts_with(prefix_)) return;
  char const* const end = text.data() + text.size();
  std::size_t number = out_of_reach;
  if (std::from_chars(text.data() + prefix_.size(), end, number).ptr == end && number < out_of_reach) {
    nextIndex_ = std::max(nextIndex_, number + 1);
  }
}

}  // namespace kel::core
