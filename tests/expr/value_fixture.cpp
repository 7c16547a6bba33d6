#include "value_fixture.hpp"

#include "platform/frontend/children.hpp"

namespace test {

brf::Range column(std::uint32_t number) { return {{{}, {1, number}}, {{}, {1, number + 1}}}; }

ValueTranslation::ValueTranslation() {
  compiler.symbols.declare("x");
  compiler.symbols.declare("len", "m");
  compiler.symbols.declare("dur", "s");
  compiler.symbols.declare("on", "1", {}, lang::core::type::Id::Logical);
  define("one", "1");
  define("two", "2");
  define("row", "[10, 20, 30]");
  group("none", {});
  group("both", {"one", "two"});
  group("rows", {"row", "two"});
  compiler.functions.define("divide", {"a", "b"}, "let r = a - q * b; q = floor(a / b) in q; r end");
  compiler.lookupUniquePath = [this](UniquePath const& path) -> boost::optional<TypedExpression> {
    if (auto const* value = compiler.symbols.find(path.front().get<MemberPathElement>().name)) return *value;
    return boost::none;
  };
}

Expr ValueTranslation::read(std::string const& text) const { return withFullPaths(compiler.read(text)); }

Expr ValueTranslation::withFullPaths(Expr const& expr) const {
  Expr const below = map_children(expr, [this](Expr const& child) { return withFullPaths(child); });
  auto const* variable = below.getIf<Variable>();
  auto const found = variable ? groups_.find(variable->id().id().string()) : groups_.end();
  if (found == groups_.end()) return below;

  UniquePaths paths;
  for (auto const& symbol : found->second)
    paths.push_back(UniquePath(UniquePathElement(MemberPathElement{brf::HcId(symbol)})));
  brf::SharedOptional<ParenSubs> subs;
  if (variable->tail()) subs = ParenSubs(variable->tail()->posArgs());
  return FullPathVariable(paths, subs, *variable, variable->range());
}

ExprTranslator ValueTranslation::translator() const {
  LocalSymbolFcns lookups = compiler.symbols.lookups();
  lookups.lookupValueRefFcn = [this, other = lookups.lookupValueRefFcn](ValueRef const& reference) {
    auto const found = groups_.find(reference.id().id().string());
    if (found == groups_.end()) return other(reference);
    return brf::transformed(found->second,
                            [&](auto const& symbol) { return *compiler.symbols.find(brf::HcId(symbol)); });
  };
  return compiler.translator(lookups);
}

namespace {

std::string show_each(TranslatedExpr const& result,
                      std::function<std::string(TypedExpression const&)> const& show) {
  return result.visit(
      [&](TranslatedEqnItems const& items) {
        return brf::join(items.get<TypedExpressionList>().exprs(), "; ", show);
      },
      [&](FieldValueArray const& record) {
        return brf::join(record.map(), "; ", [&](auto const& field) {
          return field.first.string() + " = " + show(field.second);
        });
      },
      [&](Outputs const& outputs) { return brf::join(outputs, "; ", show); },
      [&](OptionalOutputs const& outputs) {
        return brf::join(outputs, "; ",
                         [&](auto const& output) { return output ? show(*output) : "missing"; });
      });
}

}  // namespace

std::string ValueTranslation::valuesOf(TranslatedExpr const& result, Point const& point) const {
  return show_each(result, [&](TypedExpression const& value) { return printed(evaluate(value, point)); });
}

std::string ValueTranslation::outcomeOf(Expr const& expr, unsigned long nOut, Point const& point) const {
  return outcome([&] { return valuesOf(translator()(expr, nOut), point); });
}

void ValueTranslation::expect_outcomes(Cases const& cases, Point const& point) const {
  expect_cases(cases, [&](std::string const& text) { return outcomeOf(read(text), 1, point); });
}

void ValueTranslation::expect_built(Cases const& cases) const {
  expect_cases(cases, [&](std::string const& text) {
    return show_each(translator()(read(text), 1),
                     [](TypedExpression const& value) { return printed(value.expr()); });
  });
}

void ValueTranslation::tagOrigins() {
  compiler.rangeServices.rangeTaggingFcn = [this](auto const& expression, auto const& ranges) {
    return tagger_.tag({}, expression, ranges);
  };
  compiler.rangeServices.noteMapperFcn = [this](kel::core::NoteId id) { return tagger_.note(id); };
}

}  // namespace test
