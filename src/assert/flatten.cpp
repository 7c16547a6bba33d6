/*
 * Lists the assertions of a component, each with what decides whether it is checked: its branch of
 * a conditional section and the guards of the if-equations around it. The collector is a small
 * value: to enter a branch it copies itself, changes the copy and collects with that, so the
 * branches beside it see no change. The copies append to one list, except within a let, whose
 * assertions are gathered apart, wrapped in the declarations they use and then passed on.
 */
#include "assert/flatten.hpp"

#include "platform/brf/stack_headroom.hpp"
#include "platform/frontend/used_ids.hpp"
#include "translator/guard_limit.hpp"

namespace korvane::compiler::core {
namespace {

/// The guards on the way to a place, innermost first, shared by the places after it.
struct GuardChain {
  GuardChain(Guard last, std::shared_ptr<GuardChain> outer, std::size_t count)
      : guard(std::move(last)), before(std::move(outer)), length(count) {}
  GuardChain(GuardChain const&) = delete;

  /// Releases the links that no other chain shares one by one, however long the chain of branches.
  ~GuardChain() {
    while (before && before.use_count() == 1) before = std::move(before->before);
  }

  Guard guard;
  std::shared_ptr<GuardChain> before;
  // Counts this link too, so that the limit can be checked without a walk along the chain.
  std::size_t length;
};

using Guards = std::shared_ptr<GuardChain>;

// Adds one link and leaves `guards` as it was, so several branches can extend the same chain.
// `untakenWhen` is the value of the condition that rules the place out: false for a branch's own
// condition, true for that of a branch before it.
Guards followed_by(Guards const& guards, Expr const& condition, bool untakenWhen) {
  std::size_t const length = guards ? guards->length + 1 : 1;
  return std::make_shared<GuardChain>(Guard{condition, untakenWhen}, guards, length);
}

/// Outermost first. Raises NestingTooDeep past the limit, before it takes the memory.
std::vector<Guard> listed(Guards const& guards) {
  if (!guards) return {};
  check_guard_count(guards->length);
  std::vector<Guard> list;
  list.reserve(guards->length);
  for (GuardChain const* link = guards.get(); link; link = link->before.get()) list.push_back(link->guard);
  std::ranges::reverse(list);
  return list;
}

class AssertionCollector {
 public:
  AssertionCollector(std::vector<FlatAssertion>& out, DecideFcn const& decide)
      : out_(&out), decide_(decide) {}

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
          // The chain is written out only here, so a branch without assertions never pays for a
          // list of its guards.
          out_->push_back({assertion.predicate(), assertion, assertion.action(), section_, listed(guards_)});
        },
        [&](Expr const& equation) {
          if (auto const* conditional = equation.getIf<IfExpr>()) collect(*conditional);
          if (auto const* let = equation.getIf<LetExpr>()) collect(*let);
        });
  }

  void collect(VFConditionalSection const& section) const {
    // The branches of one section share this object, and it points to the branch around the
    // section, so the outer ones can be reached from the innermost.
    auto const conditions = std::make_shared<ConditionalSection>(ConditionalSection{section_, {}});
    auto const enter = [&](Expr const* condition, VFDeclaratives const& body) {
      AssertionCollector branch = *this;
      // The index is taken before the condition is added. With conditions a and b, the branches
      // get 0 and 1, and the else branch gets 2, the number of conditions that must fail.
      branch.section_ = SectionBranch{conditions, conditions->conditions.size()};
      if (condition) conditions->conditions.push_back(*condition);
      branch.collect(body);
    };
    if (walkInto(section.ifSection().predicate(), section.ifSection().declaratives(), enter)) return;
    for (VFSection const& branch : section.elseifSections()) {
      if (walkInto(branch.predicate(), branch.declaratives(), enter)) return;
    }
    if (section.elseSection()) enter(nullptr, section.elseSection()->declaratives());
  }

  void collect(IfExpr const& conditional) const {
    Guards before = guards_;  // and the conditions of the branches before
    auto const enter = [&](Expr const* condition, EqnItems const& body) {
      AssertionCollector branch = *this;
      // Uses `before` ahead of its update, or a branch would also require its own condition to
      // fail. For conditions a and b, the first branch needs a, the second needs a false and b
      // true, and the else branch needs both false.
      branch.guards_ = condition ? followed_by(before, *condition, false) : before;
      if (condition) before = followed_by(before, *condition, true);
      branch.collect(body);
    };
    if (walkInto(conditional.condition(), conditional.ifEqnItems(), enter)) return;
    for (ElseifBranch const& branch : conditional.elseifBranches()) {
      if (walkInto(branch.condition(), branch.eqnItems(), enter)) return;
    }
    enter(nullptr, conditional.elseEqnItems());
  }

  /// As translation does, passes over a branch that `decide` rules out, and enters one certain to be taken
  /// without its condition. Gives whether the branch is certain to be taken, which rules out those after it.
  template <class Body, class Enter>
  bool walkInto(Expr const& condition, Body const& body, Enter const& enter) const {
    // An empty `decide` decides nothing, so every branch is entered with its condition. An
    // undecided condition compares unequal to both false and true: its branch is entered and the
    // later ones still follow.
    auto const holds = decide_ ? decide_(condition) : boost::none;
    if (holds != false) enter(holds ? nullptr : &condition, body);
    return holds == true;
  }

  void collect(LetExpr const& let) const {
    std::vector<FlatAssertion> inner;
    AssertionCollector within = *this;
    within.out_ = &inner;
    within.collect(let.eqnItems());

    UsedLetDecls const declarations_used_by(let.declarations(), decide_);
    auto const in_let = [&](Expr const& expr) -> Expr {
      Declarations const used = declarations_used_by(expr);
      // An expression that uses none of the declarations stays bare, so the assertion does not
      // come to name values that only an unused declaration needs.
      return used.empty() ? expr : LetExpr(used, {expr}, expr_range(expr));
    };
    std::vector<brf::HcId> declared;
    for (IdListValuePair const& declaration : let.declarations()) {
      opt_ident_vector_handler(declaration.idents(),
                               [&](Ident const& name, std::size_t) { declared.push_back(name.id()); });
    }
    // The lists run from the outermost guard, so the first `outside` entries cannot see the let's
    // names and stay as they are. With one guard outside and two within, only indexes 1 and 2 are
    // wrapped.
    std::size_t const outside = guards_ ? guards_->length : 0;  // written before the let
    for (FlatAssertion& flat : inner) {
      flat.predicate = in_let(flat.predicate);
      flat.action = flat.action.map(in_let);
      for (std::size_t k = outside; k < flat.guards.size(); ++k) {
        flat.guards[k].condition = in_let(flat.guards[k].condition);
      }
      // The message is not wrapped, so these names are kept to tell which of its references mean a
      // let's variable. For nested lets the inner one finishes first, and the outer one wraps
      // around it.
      flat.letNames.insert(flat.letNames.end(), declared.begin(), declared.end());
      out_->push_back(std::move(flat));
    }
  }

  // A pointer, so that a let can direct its copy to another list.
  std::vector<FlatAssertion>* out_;
  // Held by reference, so the caller's function must outlive the collector and its copies.
  DecideFcn const& decide_;
  boost::optional<SectionBranch> section_;
  // Null where no undecided if-equation surrounds the place.
  Guards guards_;
};

}  // namespace

std::vector<FlatAssertion> flatten_assertions(VFDeclaratives const& declaratives, DecideFcn const& decide) {
  std::vector<FlatAssertion> assertions;
  AssertionCollector(assertions, decide).collect(declaratives);
  return assertions;
}

}  // namespace korvane::compiler::core
