// The fixture of tests on whole models. The n-th text of a component is on line n of its file.
#pragma once

#include <set>

#include "client/component_builder.hpp"
#include "korvane/item_evaluator.hpp"
#include "platform/frontend/instance_path.hpp"
#include "support/translation.hpp"

namespace test {

class Models : public Translation {
 protected:
  ComponentBuilder component(std::string_view name) const { return {compiler, name}; }

  ItemEvaluator evaluator() const { return {compiler.core(), compiler.assertServices}; }

  /// "m.a = 1; m.sub.b = {2, 'm'}", sorted by name.
  static std::string listed(ItemEvaluator::Results const& results, brf::HcId const& root = brf::HcId("m")) {
    std::set<std::string> lines;
    for (auto const& [path, result] : results) {
      lines.insert(qx::i18n::to_string(dotted_name(root, path)) + " = " +
                   printed(ItemEvaluator::extractValue(result)));
    }
    return brf::join(lines, "; ");
  }

  ItemEvaluator::Results evaluateAll(ComponentBuilder const& model) const {
    return evaluator()(elaborate(model.build()), [](UniquePath const&) { return true; });
  }

  /// The values of all items, or the failure.
  std::string values(ComponentBuilder const& model) const {
    return outcome([&] { return listed(evaluateAll(model)); });
  }

  /// The failure of the model's evaluation, or "nothing".
  std::string failure(ComponentBuilder const& model) const {
    return raised([&] { evaluateAll(model); });
  }
};

/// The path of "a.b.c", in which "^" stands for a base class.
inline UniquePath path_of(std::string_view dotted) {
  return UniquePath(brf::transformed(brf::split(dotted, '.'), [](std::string_view name) -> UniquePathElement {
    if (name == "^") return BaseClassPathElement();
    return MemberPathElement{brf::HcId(name)};
  }));
}

}  // namespace test
