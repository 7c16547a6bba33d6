// The components of an evaluated model, each with what an ExprTranslator needs to know of it.
#pragma once

#include "client/source.hpp"
#include "korvane/item_evaluator.hpp"

namespace korvane::client {

/// The model itself, a subcomponent, or the base class of one.
struct ComponentInstance {
  /// "plant.pipes(2)". A base class goes by the name of the component that extends it.
  std::string name;
  ComponentModel const& model;

  /// Its parameters as constants; its variables, inputs and outputs as unknowns of the type of their values.
  LocalSymbolFcns symbols;

  /// With the declarations of the subcomponents on the way to it.
  RangeServices ranges;
};

/// Visits the instances of `model`, outer ones first; `values` are those of its items. A failure of `visit`
/// leaves with the name of the instance as an object, and the declarations on the way to it as frames.
void for_each_instance(ComponentModel const& model, ItemEvaluator::Results const& values,
                       std::function<void(ComponentInstance const&)> const& visit);

struct Behaviour {
  EqnItems equations;
  std::vector<WhenClause> whenClauses;
};

/// What holds in an instance: of each conditional section, only the branch that its parameters select.
Behaviour active_behaviour(ComponentInstance const& instance, ExprTranslator const& translator);

}  // namespace korvane::client
