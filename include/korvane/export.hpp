#pragma once

/// Marks the library's interface; everything else is hidden.
#define KORVANE_API __attribute__((visibility("default")))
