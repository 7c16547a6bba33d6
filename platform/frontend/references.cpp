/*
 * Moves between dotted paths, a `Variable` as written and a `ValueRef` whose leading subscripts
 * are known values. `to_valueref` sends the leading path through `to_idvalueindicespath`, which
 * converts level by level with `known_level` and index by index with `known_index`. One unknown
 * index gives none, and `convert_all` carries that up until the whole conversion gives none.
 */
#include "platform/frontend/references.hpp"

#include "platform/frontend/expr.hpp"

namespace korvane::compiler::core {
namespace {

// A colon and an array literal are no single index, so both give none. So does "i + 1", since
// nothing is evaluated here.
boost::optional<data2::core::Value> known_index(Subscript const& subscript) {
  if (subscript.type() == Subscript::Type::Colon) return boost::none;
  if (auto const* concrete = subscript.expr().getIf<ConcreteValueExpr>()) return concrete->value();
  auto const* literal = subscript.expr().getIf<NumberLiteral>();
  if (!literal || literal->value().isArray()) return boost::none;
  return data2::core::Value(literal->value().number());
}

/// What `convert` gives for each element; none unless it gives something for all.
template <class To, class From>
boost::optional<brf::SharedVector<To>> convert_all(brf::SharedVector<From> const& elements,
                                                   boost::optional<To> (*convert)(From const&)) {
  brf::SharedVector<To> results;
  results.reserve(elements.size());
  for (From const& element : elements) {
    auto result = convert(element);
    if (!result) return boost::none;
    results.push_back(std::move(*result));
  }
  return results;
}

// "b" gives a level without indices, but "b()" gives one with an empty list.
boost::optional<IdValueIndices> known_level(IdParenSubs const& level) {
  if (!level.subs()) return IdValueIndices(level.id());
  auto indices = convert_all(level.subs()->subs(), known_index);
  if (!indices) return boost::none;
  return IdValueIndices(level.id(), std::move(indices));
}

}  // namespace

Variable make_variable(brf::BasicHcIdPath<1> const& path, brf::SharedOptional<Arguments> tail,
                       brf::Range const& range) {
  auto const level = [&](brf::HcId const& id) { return IdParenSubs(Ident(id, range)); };
  // "a.b.c" gives the leading path a, b and the last name c. `size() - 1` relies on the path
  // having at least one name.
  return {Ident(path.back(), range), brf::transformed(std::span(path.data(), path.size() - 1), level),
          std::move(tail), range};
}

Variable hcidpath_to_variable(brf::BasicHcIdPath<1> const& path, brf::Range const& range) {
  return make_variable(path, boost::none, range);
}

boost::optional<PathTailPair> to_pathtailpair(Variable const& variable) {
  brf::SharedVector<brf::HcId> ids;
  ids.reserve(variable.leadingPath().size() + 1);
  for (IdParenSubs const& level : variable.leadingPath()) {
    // "a.b.c(2)" gives the path a.b.c and the tail "(2)"; "a.b(2).c" gives none, as a plain name
    // has no place for the subscript.
    if (level.subs()) return boost::none;
    ids.push_back(level.id().id());
  }
  ids.push_back(variable.id().id());
  return PathTailPair(std::move(ids), variable.tail());
}

boost::optional<IdValueIndicesPath> to_idvalueindicespath(IdParenSubsPath const& path) {
  return convert_all(path, known_level);
}

boost::optional<ValueRef> to_valueref(Variable const& variable) {
  auto leadingPath = to_idvalueindicespath(variable.leadingPath());
  if (!leadingPath) return boost::none;
  // Subscripts of the tail stay expressions, so "x(i)" converts although "a(i).x" does not.
  brf::SharedOptional<ValueRefTail> tail;
  if (auto const& arguments = variable.tail()) {
    if (!arguments->namedArgs().empty()) return boost::none;
    tail = ValueRefTail(ParenSubs(arguments->posArgs(), arguments->range()));
  }
  return ValueRef(variable.id(), std::move(*leadingPath), std::move(tail), variable, variable.range());
}

}  // namespace korvane::compiler::core
