#include "platform/brf/host.hpp"

#include <atomic>
#include <cstdio>
#include <cstdlib>

namespace {

constinit std::atomic<bool> derived_data_logging_on = true;

}  // namespace

void foundation::core::diag::terminate(char const* message, char const* file, int line,
                                       char const* function) noexcept {
  std::fprintf(stderr, "%s:%d: %s: %s\n", file, line, function, message);
  std::abort();
}

bool logging2::core::derived_data_logging() { return derived_data_logging_on; }

void logging2::core::set_derived_data_logging(bool on) { derived_data_logging_on = on; }
