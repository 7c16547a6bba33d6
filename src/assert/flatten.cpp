#include "assert/flatten.hpp"

#include "platform/brf/stack_headroom.hpp"
#include "platform/frontend/used_ids.hpp"
#include "translator/guard_limit.hpp"

namespace korvane::compiler::core {
namespace {

/// The condition under which a place is inactive; none where it is always active.
using Guard = boost::optional<Expr>;

Expr negated(Expr const& condition) {
  return OpExpr(OpExprType::LogicalNot, condition, expr_range(condition));
}

Expr guarded(Guard const& guard, Expr const& predicate) {
  return guard ? OpExpr(OpExprType::LogicalOr, *guard, predicate, expr_range(predicate)) : predicate;
}

class AssertionCollector {
 public:
  AssertionCollector(std::vector<FlatAssertion>& out, DecideFcn const& decide, Guard guard, Guard untaken,
                     std::size_t guards)
      : out_(out), decide_(decide), guard_(std::move(guard)), untaken_(std::move(untaken)), guards_(guards) {}

  void collect(VFDeclaratives const& declaratives) const {
    brf::check_stack_headroom();
    for (VFEqnItem const& equation : declaratives.equations()) {
      if (auto const item = to_eqn_item(equation.eqn())) collect(*item);
    }
    for (VFConditionalSection const& section : declaratives.conditionalSections()) collect(section);
  }

 private:
  void collect(EqnItems const& items) const {
    brf::check_stack_headroom();
    for (EqnItem const& item : items) collect(item);
  }

  void collect(EqnItem const& item) const {
    item.visit(
        [&](EqnAssertion const& assertion) {
          check_guard_count(guards_);
          out_.push_back({guarded(guard_, assertion.predicate()), assertion, assertion.action(), untaken_});
        },
        [&](Expr const& equation) {
          if (auto const* conditional = equation.getIf<IfExpr>()) collect(*conditional);
          if (auto const* let = equation.getIf<LetExpr>()) collect(*let);
        });
  }

  void collect(VFConditionalSection const& section) const {
    AssertionCollector rest = *this;
    if (rest.collectBranch(section.ifSection().predicate(), section.ifSection().declaratives())) return;
    for (VFSection const& branch : section.elseifSections()) {
      if (rest.collectBranch(branch.predicate(), branch.declaratives())) return;
    }
    if (section.elseSection()) rest.collect(section.elseSection()->declaratives());
  }

  void collect(IfExpr const& conditional) const {
    AssertionCollector rest = *this;
    if (rest.collectBranch(conditional.condition(), conditional.ifEqnItems())) return;
    for (ElseifBranch const& branch : conditional.elseifBranches()) {
      if (rest.collectBranch(branch.condition(), branch.eqnItems())) return;
    }
    rest.collect(conditional.elseEqnItems());
  }

  /// Collects from a branch, and becomes the collector of the branches after it. As translation does, it
  /// passes over a branch that `decide` rules out, and gives whether the branch is certain to be taken,
  /// which rules out those after it. An assertion in a branch that translation drops checks nothing.
  template <class Body>
  bool collectBranch(Expr const& condition, Body const& body) {
    if (auto const holds = decide_ ? decide_(condition) : boost::none) {
      if (*holds) collect(body);
      return *holds;
    }
    AssertionCollector branch(out_, decide_, guarded(guard_, negated(condition)), untaken_, ++guards_);
    guard_ = guarded(guard_, condition);
    if constexpr (std::same_as<Body, VFDeclaratives>) {  // of a conditional section
      branch.untaken_ = guarded(untaken_, negated(condition));
      untaken_ = guarded(untaken_, condition);
    }
    branch.collect(body);
    return false;
  }

  void collect(LetExpr const& let) const {
    UsedLetDecls const declarations_used_by(let.declarations(), decide_);

    // The guard was written outside the let, and must stay there if the let hides one of its names.
    // One beyond the limit will never be used, and is not worth searching.
    bool const captures_guard = guard_ && guards_ <= most_guards && !declarations_used_by(*guard_).empty();
    Guard const inside = captures_guard ? boost::none : guard_;
    Guard const outside = captures_guard ? guard_ : boost::none;

    std::vector<FlatAssertion> inner;
    AssertionCollector(inner, decide_, inside, untaken_, guards_).collect(let.eqnItems());
    auto const in_let = [&](Expr const& expr) -> Expr {
      return LetExpr(declarations_used_by(expr), {expr}, expr_range(expr));
    };
    std::vector<brf::HcId> declared;
    for (IdListValuePair const& declaration : let.declarations()) {
      opt_ident_vector_handler(declaration.idents(),
                               [&](Ident const& name, std::size_t) { declared.push_back(name.id()); });
    }
    for (auto& [predicate, assertion, action, untaken, names] : inner) {
      names.insert(names.end(), declared.begin(), declared.end());
      out_.push_back(
          {guarded(outside, in_let(predicate)), assertion, action.map(in_let), untaken, std::move(names)});
    }
  }

  std::vector<FlatAssertion>& out_;
  DecideFcn const& decide_;
  Guard guard_;
  Guard untaken_;       // of the conditional sections around this place
  std::size_t guards_;  // the conditions passed on the way here
};

}  // namespace

std::vector<FlatAssertion> flatten_assertions(VFDeclaratives const& declaratives, DecideFcn const& decide) {
  std::vector<FlatAssertion> assertions;
  AssertionCollector(assertions, decide, boost::none, boost::none, 0).collect(declaratives);
  return assertions;
}

}  // namespace korvane::compiler::core
