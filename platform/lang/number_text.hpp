// The text of a single number.
#pragma once

#include <string>

namespace lang::core {

/// The fewest digits that read back exactly: plain from 1e-6 up to below 1e21, otherwise as "1e-07" or
/// "1e+21"; "Inf", "-Inf" and "NaN".
std::string number_text(double number);

inline std::string number_text(bool truth) { return truth ? "true" : "false"; }
inline std::string number_text(int number) { return std::to_string(number); }
inline std::string number_text(unsigned long number) { return std::to_string(number); }

}  // namespace lang::core
