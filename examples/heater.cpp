// The tutorial: compiles an electric water heater, and then two designs of it that have a mistake.
//
//     $ ./run example
//
// The calls of the library are in steps 2 to 4. What comes from "client/" stands in for the rest of a
// compiler: it builds models from text, tells what their names mean, and prints.
#include <iostream>
#include <sstream>

#include "client/component_builder.hpp"
#include "client/instances.hpp"
#include "client/report.hpp"
#include "korvane/expr_translator.hpp"
#include "korvane/item_evaluator.hpp"
#include "platform/kel/output.hpp"

namespace {

using namespace korvane::compiler::core;
namespace client = korvane::client;

// Step 1. The model. Each builder stands for a source file, such as "tank.kvn", and each text for the next
// line of that file. A quantity is written {number, 'unit'}.

/// The two lines in which the mistakes will be made.
struct Design {
  std::string heatEquation = "heat == v * i";
  std::string setpoint = "{60, 'degC'}";
};

void define_functions(client::Compiler& front) {
  front.functions.define("conduction", {"k", "area", "thickness"},
                         "let g = {value(k * area / thickness, 'W/K'), 'W/K'} in g end");
}

ComponentModel tank(client::Compiler const& front) {
  return client::ComponentBuilder(front, "tank")
      .parameter("volume", "{80, 'l'}", "Volume of water")
      .parameter("capacity", "volume * {1, 'kg/l'} * {4.2, 'kJ/(kg*K)'}", "Heat capacity")
      .parameter("foam", "{4, 'cm'}", "Thickness of the insulation")
      .parameter("loss", "conduction({0.04, 'W/(m*K)'}, {1.5, 'm^2'}, foam)", "Heat loss through the wall")
      .parameter("room", "{20, 'degC'}", "Temperature of the room")
      .variable("T", "room")
      .variable("inflow", "{0, 'kW'}")
      .equations("capacity * der(T) == inflow - loss * (T - room)")
      .equations("assert(T < {373.15, 'K'}, 'The water boils.')")
      .build();
}

ComponentModel element(client::Compiler const& front, Design const& design) {
  return client::ComponentBuilder(front, "element")
      .parameter("mains", "{230, 'V'}", "Supply voltage")
      .parameter("R", "{26.5, 'Ohm'}", "Resistance")
      .input("on", "0")
      .variable("v", "{0, 'V'}")
      .variable("i", "{0, 'A'}")
      .output("heat", "{0, 'W'}")
      .equations("if on > 0 then v == mains else v == 0 end")
      .equations("v == R * i")
      .equations(design.heatEquation)
      .equations("assert(R > 0, 'The resistance must be positive.')")
      .build();
}

ComponentModel thermostat(client::Compiler const& front, Design const& design) {
  return client::ComponentBuilder(front, "thermostat")
      .parameter("setpoint", design.setpoint, "Wanted temperature")
      .parameter("band", "{4, 'K'}", "Hysteresis")
      .parameter("low", "setpoint - band / 2", "Switches on below this")
      .parameter("high", "low + band", "Switches off above this")
      .parameter("limit", "{85, 'degC'}", "Safety limit")
      .input("T", "setpoint")
      .output("on", "1")
      .when("T < low", {{"on", "1"}})
      .elseWhen("T > high", {{"on", "0"}})
      .equations("assert(high <= limit, 'The thermostat must switch off below its safety limit.')")
      .build();
}

ComponentModel heater(client::Compiler const& front, Design const& design) {
  return client::elaborate(client::ComponentBuilder(front, "heater")
                               .extends(tank(front))
                               .component("element", element(front, design))
                               .component("thermostat", thermostat(front, design))
                               .equations("thermostat.T == T")
                               .equations("element.on == thermostat.on")
                               .equations("inflow == element.heat")
                               .build());
}

// Step 2. The core holds what is the same throughout a model: its functions and its computational units.

ExprTranslatorCore make_core(client::Functions const& functions) {
  // Time is in seconds. Any dimension for which no unit is added is computed in that of the SI.
  ComputationalUnits const units(unit_manager::UnitExpression("s"));
  return {functions.natives(), ExprUnitsEnv(units), HCFcnEnv(), functions.loaders(), /*resolver=*/{}};
}

AssertGlobalServices assert_services() { return {.messageFormatterFcn = brf::format_message}; }

// Step 3. An ItemEvaluator gives every item its value, in whatever order they refer to each other, and
// checks each assertion as soon as the parameters in it are known.

ItemEvaluator::Results evaluate_items(ExprTranslatorCore const& core, ComponentModel const& model) {
  ItemEvaluator const evaluate(core, assert_services());
  return evaluate(model, /*pathFilter=*/[](UniquePath const&) { return true; });
}

// Step 4. An ExprTranslator serves one scope, here one instance of a component. It checks types and units,
// and turns equations into residuals and when-clauses into events.

void translate_instance(ExprTranslatorCore const& core, client::ComponentInstance const& instance,
                        std::ostream& out) {
  auto const no_full_paths = [](UniquePath const&) { return boost::optional<TypedExpression>(); };
  auto const unchanged = [](kel::core::Expression const& expression) { return expression; };
  ExprTranslator const translate(core, no_full_paths, instance.symbols, unchanged, {assert_services()},
                                 instance.ranges, default_resolve_object_fcn());

  client::Behaviour const behaviour = client::active_behaviour(instance, translate);
  auto const equation = [&](unsigned long i) -> EqnItem const& { return behaviour.equations[i]; };
  TranslatedEqnItems const residuals = translate(equation, behaviour.equations.size());

  out << "\n  " << instance.name << " (" << instance.model.name() << ".kvn)\n";
  client::report_equations(out, residuals, 2);
  for (WhenClause const& clause : behaviour.whenClauses) {
    kel::core::Event const event = translate(clause);
    output(out, event, 2);
    out << '\n';
  }
}

/// The parameters, residuals and events of a design, as text.
std::string compile(Design const& design) {
  client::Compiler front;
  define_functions(front);
  ComponentModel const model = heater(front, design);
  ExprTranslatorCore const core = make_core(front.functions);
  ItemEvaluator::Results const values = evaluate_items(core, model);

  std::ostringstream out;
  out << "Parameters\n\n";
  client::report_parameters(out, model, values, 1);
  out << "\nResiduals, each in its computational unit, and events\n"
         "(c[0] is the only element of c; last(x) is x just before the event)\n";
  client::for_each_instance(model, values, [&](client::ComponentInstance const& instance) {
    translate_instance(core, instance, out);
  });
  return out.str();
}

// Step 5. A mistake in a model leaves the library as an exception that knows where it was made, in which
// objects, and why.

void show(Design const& design) {
  try {
    std::cout << compile(design);
  } catch (brf::AttributedException const& failure) {
    client::report_failure(std::cout, failure, 1);
  }
}

}  // namespace

int main() {
  show({});

  std::cout << "\nA mistake in an equation: heat == R * i\n\n";
  show({.heatEquation = "heat == R * i"});

  std::cout << "\nA mistake in a parameter: setpoint = {95, 'degC'}\n\n";
  show({.setpoint = "{95, 'degC'}"});
}
