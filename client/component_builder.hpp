// Component models from expression text.
#pragma once

#include "client/compiler.hpp"
#include "platform/frontend/model.hpp"

namespace korvane::client {

/// Collects what the file "<name>.kvn" would declare. Each text takes the next lines of that file, from
/// line 1 on, and so does each subcomponent; messages point there. A name hides a function of its
/// spelling once it is declared or inherited.
///
///     auto const pipe = ComponentBuilder(compiler, "pipe")
///                           .parameter("d", "{2, 'cm'}", "Diameter")
///                           .equations("assert(d > 0)")
///                           .build();
class ComponentBuilder {
 public:
  ComponentBuilder(Compiler const& compiler, std::string_view name);

  ComponentBuilder& extends(ComponentModel const& base);

  ComponentBuilder& parameter(std::string_view name, std::string value, std::string_view description = {},
                              ConversionType::Type conversion = ConversionType::Affine);
  ComponentBuilder& variable(std::string_view name, std::string value, std::string_view description = {});
  ComponentBuilder& input(std::string_view name, std::string value, std::string_view description = {});
  ComponentBuilder& output(std::string_view name, std::string value, std::string_view description = {});
  ComponentBuilder& component(std::string_view name, ComponentModel const& model);

  /// An item of any kind.
  ComponentBuilder& item(std::string_view name, ModelItem const& item, std::string_view description = {});

  /// Equations and assertions, separated by ";".
  ComponentBuilder& equations(std::string text);
  ComponentBuilder& when(std::string condition, std::vector<Assignment> body);

  /// A further branch of the when-clause just before it.
  ComponentBuilder& elseWhen(std::string condition, std::vector<Assignment> body);

  /// A conditional section: pairs of a condition and its equations, then those for when none holds.
  ComponentBuilder& sections(std::vector<std::pair<std::string, std::string>> const& branches,
                             std::string otherwise = {});

  /// Its init values still name other items as they were written; see `elaborate`.
  ComponentModel build() const;

 private:
  Source nextLines(std::string text);
  Expr read(std::string text);
  VFEqnItems readEquations(std::string text);
  WhenBranch readWhenBranch(std::string condition, std::vector<Assignment> body);
  ComponentBuilder& add(std::string_view name, ModelItem const& item, brf::Range const& range,
                        std::string_view description);
  template <class Item>
  ComponentBuilder& addValue(std::string_view name, Item const& item, std::string_view description);
  IsValueFcn isItem() const;

  Compiler const& compiler_;
  brf::HcId name_;
  brf::FileName file_;
  std::uint32_t line_ = 1;
  boost::optional<BaseClassItem> base_;
  SymbolTable<ModelItem> items_;
  VFEqnItems equations_;
  VFConditionalSections sections_;
};

/// The model as the top of a tree of instances, ready for an ItemEvaluator: in every init value, each name
/// of an item has become its full path.
ComponentModel elaborate(ComponentModel const& model);

}  // namespace korvane::client
