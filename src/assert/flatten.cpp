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
  AssertionCollector(std::vector<FlatAssertion>& out, DecideFcn const& decide, Guard guard,
                     std::size_t guards)
      : out_(out), decide_(decide), guard_(std::move(guard)), guards_(guards) {}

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
          out_.push_back({guarded(guard_, assertion.predicate()), assertion, assertion.action()});
        },
        [&](Expr const& equation) {
          if (auto const* conditional = equation.getIf<IfExpr>()) collect(*conditional);
          if (auto const* let = equation.getIf<LetExpr>()) collect(*let);
        });
  }

  void collect(VFConditionalSection const& section) const {
    AssertionCollector rest = *this;
    rest.collectBranch(section.ifSection().predicate(), section.ifSection().declaratives());
    for (VFSection const& branch : section.elseifSections())
      rest.collectBranch(branch.predicate(), branch.declaratives());
    if (section.elseSection()) rest.collect(section.elseSection()->declaratives());
  }

  void collect(IfExpr const& conditional) const {
    AssertionCollector rest = *this;
    rest.collectBranch(conditional.condition(), conditional.ifEqnItems());
    for (ElseifBranch const& branch : conditional.elseifBranches())
      rest.collectBranch(branch.condition(), branch.eqnItems());
    rest.collect(conditional.elseEqnItems());
  }

  /// Collects from a branch, and becomes the collector of the branches after it.
  template <class Body>
  void collectBranch(Expr const& condition, Body const& body) {
    AssertionCollector(out_, decide_, guarded(guard_, negated(condition)), ++guards_).collect(body);
    guard_ = guarded(guard_, condition);
  }

  void collect(LetExpr const& let) const {
    UsedLetDecls const declarations_used_by(let.declarations(), decide_);

    // The guard was written outside the let, and must stay there if the let hides one of its names.
    // One beyond the limit will never be used, and is not worth searching.
    bool const captures_guard = guard_ && guards_ <= most_guards && !declarations_used_by(*guard_).empty();
    Guard const inside = captures_guard ? boost::none : guard_;
    Guard const outside = captures_guard ? guard_ : boost::none;

    std::vector<FlatAssertion> inner;
    AssertionCollector(inner, decide_, inside, guards_).collect(let.eqnItems());
    auto const in_let = [&](Expr const& expr) -> Expr {
      return LetExpr(declarations_used_by(expr), {expr}, expr_range(expr));
    };
    std::vector<brf::HcId> declared;
    for (IdListValuePair const& declaration : let.declarations()) {
      opt_ident_vector_handler(declaration.idents(),
                               [&](Ident const& name, std::size_t) { declared.push_back(name.id()); });
    }
    for (auto& [predicate, assertion, action, names] : inner) {
      names.insert(names.end(), declared.begin(), declared.end());
      out_.push_back({guarded(outside, in_let(predicate)), assertion, action.map(in_let), std::move(names)});
    }
  }

  std::vector<FlatAssertion>& out_;
  DecideFcn const& decide_;
  Guard guard_;
  std::size_t guards_;  // the conditions passed on the way here
};

}  // namespace

std::vector<FlatAssertion> flatten_assertions(VFDeclaratives const& declaratives, DecideFcn const& decide) {
  std::vector<FlatAssertion> assertions;
  AssertionCollector(assertions, decide, boost::none, 0).collect(declaratives);
  return assertions;
}

}  // namespace korvane::compiler::core
