// Model evaluation and translation must give one verdict on an assertion that names only parameters.
#pragma once

#include <map>

#include <boost/optional/optional.hpp>

#include "client/component_builder.hpp"

namespace test {

using namespace korvane::client;

/// A model "m" of a few parameters, and functions that check their inputs, beside the equation section
/// under test.
///
/// Where the section translates, each translated assertion that names only parameters is evaluated at
/// their values, as the simulation would. If one fails, model evaluation must fail too; if each holds or
/// only warns, it must not. So too for each item of the section alone, and for a section of one
/// if-equation written as a conditional section of the model, of which a compiler translates only the
/// branch that it selects at the parameters' values. An assertion of action 0 must neither fail nor warn,
/// alone, and must change nothing of the section's outcome.
///
/// One difference is documented, and left out by name unless asked for: a section that reads a value that
/// is no parameter, such as `time`, which model evaluation passes over and the simulation checks at its
/// first step. Another needs no leave-out, as translation refuses it: an affine unit, as in
/// `assert(T > {0, 'degC'})` with T in K by the time the model checks it. Also left out: an assertion that
/// names no value of the model, which model evaluation never tests.
/// Translation sees the parameters as values of the simulation, so a section that needs one of them while
/// it is translated (in an action, an exponent or the argument of a host call) does not translate, and
/// lies beyond this check: so does a failure of a called function that another failure wraps.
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

  /// `added` stands on a line of its own after the section.
  Outcome modelOutcome(std::string const& section, std::string const& added = {}) const;

  /// The comparisons, apart from the evaluations that they compare.
  ///
  /// The verdicts of the translated assertions that name a value, against the model's outcome.
  static boost::optional<std::string> verdictsDisagreement(std::vector<Verdict> const& translated,
                                                           Outcome const& model);
  /// The outcome of an assertion of action 0 alone, and that of the section without it and with it.
  static boost::optional<std::string> actionZeroDisagreement(std::string const& added, Outcome const& alone,
                                                             Outcome const& without, Outcome const& with);

 private:
  /// None for a section that is left out: one that does not read, names what is no parameter, or holds
  /// a documented difference.
  boost::optional<EqnItems> itemsOverParameters(std::string const& section) const;

  boost::optional<std::string> sectionDisagreement(std::string const& section, EqnItems const& items) const;
  boost::optional<std::string> conditionalSectionDisagreement(std::string const& section,
                                                              EqnItems const& items) const;

  /// None where translation refuses the items, leaves equations, or fails an assertion that names no value.
  boost::optional<std::vector<Verdict>> translatedVerdicts(EqnItems const& items) const;
  Verdict verdictOf(kel::core::Assert const& assertion) const;

  /// Whether a condition holds at the parameters' values, as a compiler selects a branch; none where it
  /// cannot be evaluated.
  boost::optional<bool> holds(Expr const& condition) const;

  /// The model "m" of the parameters alone.
  ComponentBuilder withParameters() const;
  Outcome outcomeOf(ComponentBuilder const& model) const;

  Differences differences_;
  std::vector<std::string> idle_;
  Compiler compiler_;
  std::vector<std::pair<std::string, std::string>> parameters_;
  std::map<std::string, lang::core::Constant> values_;
};

/// The sections that the check is run on, and the fuzz target starts from: each assertion of a product of
/// where it stands, what it calls and its action, then the forms written by hand on which the two roads
/// have differed.
std::vector<std::string> two_roads_sections();

}  // namespace test
