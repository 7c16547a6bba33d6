// The comment attached to a declaration.
#pragma once

#include "platform/frontend/ident.hpp"

namespace korvane::compiler::core {

class Markup {
 public:
  Markup() = default;
  explicit Markup(std::u16string text) : text_(std::move(text)) {}

  std::u16string const& text() const { return text_; }

  /// The lines that are not blank, without the blanks around them. The first describes the item.
  std::vector<std::u16string> split() const;

  static auto fields(auto& self) { return std::tie(self.text_); }

 private:
  std::u16string text_;
};

}  // namespace korvane::compiler::core
