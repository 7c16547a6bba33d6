/*
 * Walks a pattern and a predicate side by side and collects what the numbered placeholders catch.
 * A pattern variable named like `id1` or `lit2` is a placeholder: its extractor splits the target
 * into a caught value and the subscripts after it, the subscripts are matched against the
 * placeholder's own, and the value is then bound to its number. Other nodes must agree in kind,
 * except that a variable may also face a value reference or a call. Holes fill up during the walk,
 * even if it fails later, so a match needs a matcher of its own.
 */
#include "assert/pattern.hpp"

#include <boost/regex.hpp>

#include "platform/brf/immortal.hpp"
#include "platform/brf/stack_headroom.hpp"

namespace korvane::compiler::core {
namespace {

// Bounds the resize in `bind`: number 65535 is still accepted and makes 65536 holes.
constexpr std::size_t max_hole_index = 65535;

using Tail = brf::SharedOptional<Arguments>;

/// A piece that a placeholder can catch, and the arguments that follow it.
struct ExtractionResult {
  HoleValue value;
  Tail tail;
};

using Extractor = boost::optional<ExtractionResult> (*)(Expr const&);

/// None for a tail that is not subscripts.
boost::optional<Tail> tail_of(ValueRef const& reference) {
  // No tail counts as success with an empty `Tail`, which differs from the none returned for a
  // tail of another sort.
  if (!reference.tail()) return Tail();
  auto const* subs = reference.tail()->getIf<ParenSubs>();
  if (!subs) return boost::none;
  return Tail(parensubs_to_arguments(*subs));
}

boost::optional<ExtractionResult> extract_identifier_hole(Expr const& target) {
  if (auto const* variable = target.getIf<Variable>()) {
    if (auto const pair = to_pathtailpair(*variable)) return ExtractionResult{pair->first, pair->second};
  } else if (auto const* ref = target.getIf<ValueRef>()) {
    // The caught reference leaves out its tail, so x(3) and x(4) give the same piece and their
    // subscripts are matched separately.
    ValueRef const bare(ref->id(), ref->leadingPath(), {}, ref->originalVariable(), ref->range());
    if (auto const tail = tail_of(*ref)) return ExtractionResult{bare, *tail};
  }
  return boost::none;
}

boost::optional<ExtractionResult> extract_literal_hole(Expr const& target) {
  // Signs and units are folded in here, so `lit1` catches a negative number or a quantity whole.
  HoleValue const value = to_hole_value(target);
  if (!value.isLiteral()) return boost::none;
  return ExtractionResult{value, {}};
}

struct PlaceholderMatch {
  boost::optional<std::size_t> holeIndex;
  Extractor extract;
};

// The whole name must match: `id12` gives hole 12, `id` a placeholder without a number, and `idx`
// an ordinary name. Leading zeros vanish, so `id07` and `id7` share a hole. A name behind a path
// is never a placeholder.
boost::optional<PlaceholderMatch> as_placeholder(Variable const& pattern) {
  struct PlaceholderEntry {
    boost::regex name;
    Extractor extract;
  };
  using Placeholders = std::vector<PlaceholderEntry>;
  static auto const& placeholders =
      brf::immortal<Placeholders>(Placeholders{{boost::regex("id([0-9]*)"), extract_identifier_hole},
                                               {boost::regex("lit([0-9]*)"), extract_literal_hole}});

  if (!pattern.leadingPath().empty()) return boost::none;
  std::string const text = pattern.id().id().string();
  for (auto const& [name, extract] : placeholders) {
    boost::smatch parts;
    if (!boost::regex_match(text, parts, name)) continue;
    if (parts[1].length() == 0) return PlaceholderMatch{boost::none, extract};
    return PlaceholderMatch{std::stoul(parts[1]), extract};
  }
  return boost::none;
}

/// Each `match` takes a piece of the pattern, then the piece of the target that faces it.
class PatternMatcher {
 public:
  bool match(Expr const& pattern, Expr const& target) {
    brf::check_stack_headroom();
    return pattern.visit(
        [&](Variable const& variable) { return matchVariable(variable, call_as_variable(target)); },
        [&]<brf::OneOf<Time, EndIndex, NumberLiteral, TextLiteral> Leaf>(Leaf const&) {
          return pattern == target;
        },
        [&]<brf::OneOf<UnitExpr, ValueExpr, MatrixExpr, OpExpr> Kind>(Kind const& node) {
          return target.is<Kind>() && match(node, target.get<Kind>());
        },
        []<class Other>(Other const&) { return false; });
  }

  std::vector<HoleValue> holes;

 private:
  /// Patterns are written as source text, where a call is a name with arguments.
  static Expr call_as_variable(Expr const& target) {
    // Without this, f(x) in the target would stay a call and could not match the pattern `f(id1)`,
    // which is a variable with a tail.
    return target.visit(
        []<std::derived_from<FunctionCallBase> Call>(Call const& call) {
          return Expr(make_variable(call.path(), call.argumentsAsTail(), call.range()));
        },
        [&]<class Other>(Other const&) { return target; });
  }

  bool matchVariable(Variable const& pattern, Expr const& target) {
    if (auto const placeholder = as_placeholder(pattern)) {
      auto const caught = placeholder->extract(target);
      // A placeholder without a number binds nothing, so two `id` in one pattern may catch
      // different names.
      return caught && match(pattern.tail(), caught->tail) &&
             (!placeholder->holeIndex || bind(*placeholder->holeIndex, caught->value));
    }
    if (auto const* variable = target.getIf<Variable>()) {
      return match(pattern.leadingPath(), variable->leadingPath()) && pattern.id() == variable->id() &&
             match(pattern.tail(), variable->tail());
    }
    if (auto const* reference = target.getIf<ValueRef>()) {
      auto const tail = tail_of(*reference);
      return to_idvalueindicespath(pattern.leadingPath()) == reference->leadingPath() &&
             pattern.id() == reference->id() && tail && match(pattern.tail(), *tail);
    }
    return false;
  }

  // An empty hole marks a number not yet caught, which works because the extractors never give an
  // empty value. Binding 2 first makes three holes, with 0 and 1 empty. For the pattern `id1 >=
  // id1` against x >= y, hole 1 takes x, then y differs from it and the match fails.
  bool bind(std::size_t index, HoleValue const& value) {
    if (index > max_hole_index) throw std::length_error("the number of a placeholder is above 65535");
    if (holes.size() <= index) holes.resize(index + 1);
    if (holes[index].is<EmptyHole>()) holes[index] = value;
    return holes[index] == value;
  }

  bool match(UnitExpr const& pattern, UnitExpr const& target) {
    return pattern.unit() == target.unit() && match(pattern.expr(), target.expr());
  }

  bool match(ValueExpr const& pattern, ValueExpr const& target) {
    return pattern.unit() == target.unit() && pattern.conversion() == target.conversion() &&
           match(pattern.expr(), target.expr());
  }

  bool match(MatrixExpr const& pattern, MatrixExpr const& target) {
    return match(pattern.rows(), target.rows());
  }

  /// Operands of the target beyond those of the pattern are not looked at.
  bool match(OpExpr const& pattern, OpExpr const& target) {
    // The size test also keeps `matchPrefix` from reading past the target's operands: two operands
    // in the pattern match three in the target, but not the reverse.
    return pattern.opType() == target.opType() && pattern.operands().size() <= target.operands().size() &&
           matchPrefix(pattern.operands(), target.operands());
  }

  bool match(IdParenSubs const& pattern, IdParenSubs const& target) {
    return pattern.id() == target.id() && match(pattern.subs(), target.subs());
  }

  bool match(ParenSubs const& pattern, ParenSubs const& target) {
    return match(pattern.subs(), target.subs());
  }

  bool match(Arguments const& pattern, Arguments const& target) {
    return pattern.namedArgs().empty() && target.namedArgs().empty() &&
           match(pattern.posArgs(), target.posArgs());
  }

  bool match(Subscript const& pattern, Subscript const& target) {
    return pattern.type() == target.type() &&
           (pattern.type() != Subscript::Type::Expression || match(pattern.expr(), target.expr()));
  }

  template <class T>
  bool match(brf::SharedOptional<T> const& pattern, brf::SharedOptional<T> const& target) {
    // Both absent agree, but one absent fails, so a plain `id1` does not match x(3).
    return pattern && target ? match(*pattern, *target) : !pattern && !target;
  }

  template <class T>
  bool match(Expressions<T> const& pattern, Expressions<T> const& target) {
    return pattern.size() == target.size() && matchPrefix(pattern, target);
  }

  template <class T>
  bool matchPrefix(Expressions<T> const& pattern, Expressions<T> const& target) {
    for (std::size_t i = 0; i < pattern.size(); ++i) {
      if (!match(pattern[i], target[i])) return false;
    }
    return true;
  }
};

}  // namespace

boost::optional<std::vector<HoleValue>> match_assert_pattern(Expr const& pattern, Expr const& expression) {
  PatternMatcher matcher;
  // A match without numbered placeholders gives an empty vector, not none, so a caller must test
  // the optional rather than the size.
  if (!matcher.match(pattern, expression)) return boost::none;
  return std::move(matcher.holes);
}

}  // namespace korvane::compiler::core
