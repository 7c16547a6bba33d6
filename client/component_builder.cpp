/*
 * Grows a model step by step out of text. Each text first gets its lines in the file, is then read
 * by the compiler with `isItem` to tell values from functions, and ends up among the items,
 * equations or sections that `build` puts together. `isItem` sees only what is there at that
 * moment, so a base or an item must be added before a text that indexes it under the name of a
 * function.
 */
#include "client/component_builder.hpp"

#include "platform/frontend/full_path.hpp"
#include "platform/frontend/model_transform.hpp"

namespace korvane::client {

ComponentBuilder::ComponentBuilder(Compiler const& compiler, std::string_view name)
    : compiler_(compiler), name_(name), file_(qx::i18n::to_ustring(name) + u".kvn") {}

// Takes no lines, and a second base replaces the first.
ComponentBuilder& ComponentBuilder::extends(ComponentModel const& base) {
  base_ = BaseClassItem(TypedBaseClass(base));
  return *this;
}

template <class Item>
ComponentBuilder& ComponentBuilder::addValue(std::string_view name, Item const& item,
                                             std::string_view description) {
  return add(name, item, expr_range(item.initValue()), description);
}

ComponentBuilder& ComponentBuilder::parameter(std::string_view name, std::string value,
                                              std::string_view description, ConversionType::Type conversion) {
  // The value is read before the name is added, so within its own value the name does not yet hide
  // a function.
  return addValue(name, Parameter(read(std::move(value)), conversion), description);
}

ComponentBuilder& ComponentBuilder::variable(std::string_view name, std::string value,
                                             std::string_view description) {
  return addValue(name, Variable_(read(std::move(value))), description);
}

ComponentBuilder& ComponentBuilder::input(std::string_view name, std::string value,
                                          std::string_view description) {
  return addValue(name, Input(read(std::move(value))), description);
}

ComponentBuilder& ComponentBuilder::output(std::string_view name, std::string value,
                                           std::string_view description) {
  return addValue(name, Output(read(std::move(value))), description);
}

ComponentBuilder& ComponentBuilder::component(std::string_view name, ComponentModel const& model) {
  return item(name, TypedComponent(model));
}

ComponentBuilder& ComponentBuilder::item(std::string_view name, ModelItem const& item,
                                         std::string_view description) {
  brf::Location const start(file_, {line_++, 1});
  return add(name, item, {start, start}, description);
}

ComponentBuilder& ComponentBuilder::equations(std::string text) {
  equations_.append(readEquations(std::move(text)));
  return *this;
}

ComponentBuilder& ComponentBuilder::when(std::string condition, std::vector<Assignment> body) {
  equations_.push_back(VFEqnItem(WhenClause(readWhenBranch(std::move(condition), std::move(body)))));
  return *this;
}

ComponentBuilder& ComponentBuilder::elseWhen(std::string condition, std::vector<Assignment> body) {
  if (equations_.empty()) throw std::logic_error("elseWhen: there is no when-clause before it");
  auto const clause = equations_.back().eqn().get<WhenClause>();
  auto elseWhens = clause.elseWhens();
  elseWhens.push_back(readWhenBranch(std::move(condition), std::move(body)));
  // The longer clause takes the place of the old one, which must be the last equation: a call of
  // `equations` in between would part the two.
  equations_.edit().back() = VFEqnItem(WhenClause(clause.whenBranch(), elseWhens));
  return *this;
}

ComponentBuilder& ComponentBuilder::sections(std::vector<std::pair<std::string, std::string>> const& branches,
                                             std::string otherwise) {
  // At least one pair is needed, since the first makes the section itself and the others its
  // alternatives. The condition is read in a statement of its own: as two arguments of one call,
  // it and the equations could take their lines in either order.
  Expressions1<VFSection> const all(brf::transformed(branches, [this](auto const& branch) {
    Expr const condition = read(branch.first);
    return VFSection(condition, VFDeclaratives(readEquations(branch.second)));
  }));
  boost::optional<VFElseSection> last;
  if (!otherwise.empty()) last = VFElseSection(VFDeclaratives(readEquations(std::move(otherwise))));
  sections_.push_back(VFConditionalSection(all.front(), VFSections(all.begin() + 1, all.end()), last));
  return *this;
}

ComponentModel ComponentBuilder::build() const {
  return {name_, base_, items_, VFDeclaratives(equations_, sections_)};
}

Source ComponentBuilder::nextLines(std::string text) {
  // A text takes one line more than it has line breaks. With `line_` at 3, a text with one break
  // is placed at 3 and `line_` becomes 5.
  auto const lines = static_cast<std::uint32_t>(1 + std::count(text.begin(), text.end(), '\n'));
  return {std::move(text), file_, std::exchange(line_, line_ + lines)};
}

Expr ComponentBuilder::read(std::string text) { return compiler_.read(nextLines(std::move(text)), isItem()); }

VFEqnItems ComponentBuilder::readEquations(std::string text) {
  return brf::transformed(compiler_.readEquations(nextLines(std::move(text)), isItem()),
                          [](EqnItem const& item) { return VFEqnItem(item); });
}

WhenBranch ComponentBuilder::readWhenBranch(std::string condition, std::vector<Assignment> body) {
  Source const source = nextLines(std::move(condition));
  for (Assignment& assignment : body) assignment.value = nextLines(assignment.value.text);
  return compiler_.readWhenBranch(source, body, isItem());
}

ComponentBuilder& ComponentBuilder::add(std::string_view name, ModelItem const& item, brf::Range const& range,
                                        std::string_view description) {
  auto const annotations =
      description.empty() ? ItemAnnotations() : ItemAnnotations(Markup(qx::i18n::to_ustring(description)));
  items_.add({brf::HcId(name), item, range, annotations});
  return *this;
}

// The predicate points to the builder and searches anew on each call, first the chain of base
// models and then the items added so far.
IsValueFcn ComponentBuilder::isItem() const {
  return [this](brf::HcId const& name) {
    auto const* typed = base_ ? base_->getIf<TypedBaseClass>() : nullptr;
    for (auto const* base = typed ? &typed->instance() : nullptr; base; base = base->baseModel()) {
      if (base->symbolTable().find(name)) return true;
    }
    return items_.find(name) != nullptr;
  };
}

ComponentModel elaborate(ComponentModel const& model) {
  // Names are looked up from where the item stands and completed with its owner's path, so the
  // same name in two subcomponents gives two different paths.
  return transform_values(model, [](SymbolTableItem<ModelItem> const& entry,
                                    LookupXformCursor const& cursor) {
    auto const lookup = [&](ValueRef const& name) { return cursor.localLookup(name, LookupAccess::Inside); };
    return with_init_value(entry.item(),
                           to_full_path(lookup, cursor.owner().path(), *init_value(entry.item())));
  });
}

}  // namespace korvane::client
