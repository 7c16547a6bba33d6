// The dependency order of a let's declarations.
#define BOOST_ALLOW_DEPRECATED_HEADERS  // Boost.Graph 1.74 includes some itself

#include <boost/graph/adjacency_list.hpp>
#include <boost/graph/strong_components.hpp>
#include <boost/graph/topological_sort.hpp>
#include <boost/unordered_map.hpp>

#include "expr/let.hpp"
#include "korvane/dependency_order.hpp"
#include "messages/messages.hpp"
#include "platform/frontend/used_ids.hpp"

namespace korvane::compiler::core {
namespace {

/// Vertex k is declaration k; an edge leads from a user to a definer.
using DependencyGraph = boost::adjacency_list<boost::vecS, boost::vecS, boost::directedS>;

// Needs at least one name: the first gives the error its location, and each further one adds a
// stack frame at its own location.
brf::MessageException make_cyclic_dependency_error(std::vector<Ident> const& names) {
  auto const text = brf::join(names, ", ", [](Ident const& name) { return name.id().view(); });
  auto error = make_exe<msg::CyclicDependencyInLetDeclarations>(names.front().location(), text);
  for (Ident const& name : std::span(names).subspan(1)) attach_stack_frame(error, name.location());
  return error;
}

/// Raises the error of the first name that its own value uses, or that is declared again.
DependencyGraph make_dependency_graph(Declarations const& declarations, DecideFcn const& decide) {
  // Entry i holds the names used by declaration i. The second loop reads it again, once all the
  // definers are known.
  std::vector<UsedIds> uses;
  boost::unordered_map<brf::HcId, std::size_t> definers;
  for (std::size_t i = 0; i < declarations.size(); ++i) {
    uses.emplace_back(declarations[i].value(), decide);
    opt_ident_vector_handler(declarations[i].idents(), [&](Ident const& name, std::size_t) {
      // Catching self-use here keeps self-loops out of the graph. Such a loop would form a group
      // of one, which names_in_first_cycle does not look for.
      if (uses[i].count(name.id())) throw make_cyclic_dependency_error({name});
      // A single map serves all declarations, so a name repeated within one declaration is refused
      // like one repeated in a later declaration.
      if (!definers.emplace(name.id(), i).second) {
        throw make_exe<msg::DuplicateIdentifiersInLet>(name.location(), name.id().string());
      }
    });
  }

  DependencyGraph graph(declarations.size());
  for (std::size_t user = 0; user < declarations.size(); ++user) {
    std::set<std::size_t> needed;  // ascending, which fixes the order of the search
    for (brf::HcId const& name : uses[user]) {
      // A used name that no declaration of this let defines gets no edge; the set also folds
      // several uses of one definer into a single edge.
      if (auto const definer = definers.find(name); definer != definers.end()) needed.insert(definer->second);
    }
    for (std::size_t const definer : needed) boost::add_edge(user, definer, graph);
  }
  return graph;
}

/// All the names declared in the first group of declarations that need each other.
std::vector<Ident> names_in_first_cycle(DependencyGraph const& graph, Declarations const& declarations) {
  std::vector<std::size_t> component(declarations.size());
  // strong_components fills `component` with a group number per declaration and returns how many
  // groups there are, which becomes the number of empty vectors to fill.
  std::vector<std::vector<std::size_t>> groups(boost::strong_components(graph, component.data()));
  for (std::size_t i = 0; i < component.size(); ++i) groups[component[i]].push_back(i);

  std::vector<Ident> names;
  // The search succeeds because this is called only after the sort has found a cycle, and without
  // self-loops a cycle has at least two members. The iterator is dereferenced on that ground,
  // without a check.
  auto const cycle =
      std::find_if(groups.begin(), groups.end(), [](auto const& group) { return group.size() > 1; });
  for (std::size_t const i : *cycle) {
    opt_ident_vector_handler(declarations[i].idents(),
                             [&](Ident const& name, std::size_t) { names.push_back(name); });
  }
  return names;
}

}  // namespace

std::pair<LetExpr, std::vector<std::size_t>> sort_xform_LetExpr(LetExpr const& let) {
  return sort_xform_LetExpr(let, {});
}

std::pair<LetExpr, std::vector<std::size_t>> sort_xform_LetExpr(LetExpr const& let, DecideFcn const& decide) {
  Declarations const& declarations = let.declarations();
  DependencyGraph const graph = make_dependency_graph(declarations, decide);
  std::vector<std::size_t> order;
  try {
    // Boost writes vertices in reverse topological order; as edges lead from user to definer,
    // definers come out first. With a = b + 1 as declaration 0 and b = 2 as declaration 1, the
    // edge is 0 to 1 and the order is 1, 0.
    boost::topological_sort(graph, std::back_inserter(order));
  } catch (boost::not_a_dag const&) {
    throw make_cyclic_dependency_error(names_in_first_cycle(graph, declarations));
  }
  auto const sorted = brf::transformed(order, [&](std::size_t i) { return declarations[i]; });
  // Entry k of the returned order is the original index of the declaration now at place k. Braced
  // initialisers run left to right, so the let is built before `order` is moved from.
  return {LetExpr(sorted, let.eqnItems(), let.range()), std::move(order)};
}

}  // namespace korvane::compiler::core
