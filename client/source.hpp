// Expression text with its place in a file.
#pragma once

#include <string>

#include "platform/frontend/expr.hpp"

namespace korvane::client {

using namespace korvane::compiler::core;

struct Source {
  Source(std::string content, brf::FileName const& fileName = {}, std::uint32_t firstLine = 1)
      : text(std::move(content)), file(fileName), line(firstLine) {}
  Source(char const* content) : Source(std::string(content)) {}

  std::string text;
  brf::FileName file;
  std::uint32_t line;
};

}  // namespace korvane::client
