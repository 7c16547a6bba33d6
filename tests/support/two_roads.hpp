// Model evaluation and translation must give one verdict on an assertion that names only parameters.
#pragma once

#include <map>
#include <span>

#include <boost/optional/optional.hpp>

#include "client/component_builder.hpp"
#include "platform/frontend/used_ids.hpp"

namespace test {

using namespace korvane::client;

/// A model "m" of a few parameters, and functions that check their inputs, beside the equation section
/// under test.
///
/// Where the section translates, each translated assertion that names only parameters is evaluated at
/// their values, as the simulation would. If one fails, model evaluation must fail too; if each holds or
/// only warns, it must not, and both roads must warn alike. So too for each item of the section alone, for
/// each assertion alone where it stands, the others replaced by one that holds, and for a section of one
/// if-equation written as a conditional section of the model, of which a compiler translates only the
/// branch that it selects at the parameters' values, computing each condition once, up to the first that
/// holds. An assertion of action 0 added beside any assertion must change nothing of the model's outcome,
/// nor of that of the assertion alone.
///
/// The roads differ by design in these, which are left out unless asked for:
/// - a section that reads a value that is no parameter, such as `time` or a derivative, which model
///   evaluation passes over and the simulation checks at its first step;
/// - a failed assertion of action 1 warns in the simulation, where model evaluation reports nothing;
/// - model evaluation sees the parameters as constants, so it may refuse what the simulation computes only
///   after a failed assertion, such as the subscript out of range in `assert(checked(q) > 0 || two(p) > 0)`,
///   and then passes over the assertion: where translating the section with the parameters as constants
///   fails otherwise than by a failed assertion, a failure of the simulation is not compared;
/// - a compiler computes the conditions of a conditional section up to the first that holds, and model
///   evaluation only those that an assertion needs, so the warnings of the conditions after the last
///   branch that holds an assertion are not compared.
/// Warnings are compared as lines, in any order, and only where each road passes the section: where an
/// assertion fails or cannot be computed, what is computed before it differs with each road's order.
/// Others need no leave-out, as the roads give no verdict to compare:
/// - translation refuses an affine unit, as in `assert(T > {0, 'degC'})` with T in K by the time the
///   model checks it;
/// - translation translates every branch and condition of an if-equation, and refuses an action or a
///   condition that it cannot compute even where the simulation would never reach it, where model
///   evaluation computes nothing;
/// - translation sees the parameters as values of the simulation, so a section that needs one of them while
///   it is translated (in an action, an exponent or the argument of a host call) does not translate, and
///   lies beyond this check: so does a failure of a called function that another failure wraps;
/// - a compiler cannot select a branch of a conditional section whose condition fails before one holds;
///   where one is not one logical, the model must raise what it raises without the assertions it guards;
/// - model evaluation never tests an assertion that names no value of the model, in a branch whose
///   conditions name none either, so what the simulation makes of one is not compared.
class TwoRoads {
 public:
  enum class Differences { LeftOut, Checked };

  /// `idle` are the actions under which an assertion checks nothing. A test may give one that checks, which
  /// the check must then report.
  explicit TwoRoads(Differences differences = Differences::LeftOut,
                    std::vector<std::string> idle = {"0", "zero"});
  TwoRoads(TwoRoads const&) = delete;

  /// What the two roads disagree on; none where they agree, or where the section is left out.
  boost::optional<std::string> disagreement(std::string const& section) const;

  /// What the simulation makes of a translated assertion at the parameters' values.
  enum class Verdict { Holds, Fails, Undecided };

  /// What model evaluation raises and warns of.
  struct Outcome {
    boost::optional<std::string> raised;  // the id and the text of the failure
    std::string warned;                   // the lines of the warnings

    std::string text() const;
    bool operator==(Outcome const&) const = default;
  };

  /// What the road of translation makes of a section: the verdicts of the translated assertions that name a
  /// value, and the lines that selecting a branch and simulating warn of.
  struct Simulation {
    std::vector<Verdict> verdicts;
    /// None where the model may or may not test an assertion that warns.
    boost::optional<std::string> warned = std::string();
  };

  Outcome modelOutcome(std::string const& section) const;

  /// The comparisons, apart from the evaluations that they compare.
  static boost::optional<std::string> simulationDisagreement(Simulation const& translated,
                                                             Outcome const& model);
  /// The model's outcome without an added assertion of action 0, and with it.
  static boost::optional<std::string> actionZeroDisagreement(std::string const& added, Outcome const& without,
                                                             Outcome const& with);

 private:
  /// None for a section that is left out: one that does not read, names what is no parameter, or holds
  /// a documented difference.
  boost::optional<EqnItems> itemsOverParameters(std::string const& section) const;

  boost::optional<std::string> sectionDisagreement(std::string const& section, EqnItems const& items) const;
  boost::optional<std::string> conditionalSectionDisagreement(std::string const& section,
                                                              EqnItems const& items) const;
  boost::optional<std::string> actionZeroDisagreement(std::string const& section,
                                                      EqnItems const& items) const;

  /// None where translation refuses the items, leaves equations, or fails an assertion that names no value.
  /// `tested`: model evaluation tests each assertion, as it does in a branch of a conditional section whose
  /// conditions name a value.
  boost::optional<Simulation> simulated(EqnItems const& items, bool tested = false) const;
  Verdict verdictOf(kel::core::Assert const& assertion, std::string& warned) const;

  /// Whether translating the items with the parameters as constants, as model evaluation sees them, fails
  /// otherwise than by a failed assertion.
  bool refusedAsConstants(EqnItems const& items) const;

  /// A condition at the parameters' values, as a compiler computes it to select a branch: it fails where a
  /// function that it calls fails, and is refused where it cannot be computed as one logical otherwise.
  enum class Condition { Holds, False, Fails, Refused };
  Condition computed(Expr const& condition, std::string& warned) const;

  /// A branch of an if-equation and its condition; none for the else branch.
  using Branch = std::pair<Expr const*, EqnItems>;

  /// Where a compiler selects a branch of an if-equation written as a conditional section: the branch at
  /// which it stops, and the condition there, which holds for the else branch. Warns of what the first
  /// `needed` conditions warn of.
  struct Selection {
    std::size_t branch;
    Condition condition;
  };
  Selection select(std::span<Branch const> branches, std::size_t needed, std::string& warned) const;

  /// Where a compiler refuses a condition, model evaluation must pass over the assertions of the branches
  /// from there on: it must raise what it raises with those assertions replaced by ones that hold. Their
  /// warnings are not compared, as the conditions are computed once for each assertion that is tested.
  boost::optional<std::string> passedOver(std::string const& section, std::span<Branch const> refused,
                                          bool asConditionalSection) const;

  /// The conditional section of the model that the section of one if-equation is written as.
  boost::optional<ComponentBuilder> asSection(std::string const& section) const;

  bool namesAParameter(UsedIds const& names) const;

  /// The model "m" of the parameters alone.
  ComponentBuilder withParameters() const;
  Outcome outcomeOf(ComponentBuilder const& model) const;

  Differences differences_;
  std::vector<std::string> idle_;
  Compiler compiler_;
  Symbols constants_;  // the parameters as model evaluation sees them
  std::vector<std::pair<std::string, std::string>> parameters_;
  std::map<std::string, lang::core::Constant> values_;
};

/// The sections that the check is run on, and the fuzz target starts from: each assertion of a product of
/// where it stands, what it calls and its action, then the forms written by hand on which the two roads
/// have differed.
std::vector<std::string> two_roads_sections();

}  // namespace test
