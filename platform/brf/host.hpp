// What the hosting process provides: termination, the logging switch and the diagnostic service.
#pragma once

#include <exception>

namespace foundation::core::diag {

/// Reports a broken invariant on standard error and aborts.
[[noreturn]] void terminate(char const* message, char const* file, int line, char const* function) noexcept;

}  // namespace foundation::core::diag

namespace logging2::core {

/// Whether paths are logged in the form that users see. On until switched off.
bool derived_data_logging();
void set_derived_data_logging(bool on);

}  // namespace logging2::core

/// A failure in the hands of the host.
using dgsvDiagnostic = std::exception_ptr;

/// The diagnostic of the exception being handled.
inline dgsvDiagnostic dgsvCreateDiagnosticFromCatchClause() noexcept { return std::current_exception(); }

/// This host has no interrupts, so there is nothing to restore.
inline void dgsvDiscardDiagnosticAndRestoreInterruptBitIfNecessary(dgsvDiagnostic&& diagnostic) noexcept {
  diagnostic = nullptr;
}

namespace brf {

/// Hands the exception being handled to the host, to be discarded.
inline void discard_through_host() noexcept {
  dgsvDiscardDiagnosticAndRestoreInterruptBitIfNecessary(dgsvCreateDiagnosticFromCatchClause());
}

}  // namespace brf
