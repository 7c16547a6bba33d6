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
/// only warns, it must not. So too for each item of the section alone. An assertion of action 0 must
/// neither fail nor warn, alone, and must change nothing of the section's outcome.
///
/// Two differences are documented, and left out: a section that writes an affine unit, as in
/// `assert(T > {0, 'degC'})` with T in K by the time the model checks it, and an assertion that names no
/// value of the model, which model evaluation never tests. Translation sees the parameters as values of
/// the simulation, so a section that needs one of them while it is translated (in an action, an exponent
/// or the argument of a host call) does not translate, and lies beyond this check: so does a failure of a
/// called function that another failure wraps.
class TwoRoads {
 public:
  TwoRoads();
  TwoRoads(TwoRoads const&) = delete;

  /// What the two roads disagree on; none where they agree, or where the section is left out.
  boost::optional<std::string> disagreement(std::string const& section) const;

 private:
  /// None for a section that is left out: one that does not read, names what is no parameter, or writes
  /// an affine unit.
  boost::optional<EqnItems> itemsOverParameters(std::string const& section) const;

  boost::optional<std::string> sectionDisagreement(std::string const& section, EqnItems const& items) const;

  enum class Verdict { Holds, Fails, Undecided };

  /// What the simulation would make of the assertion at the parameters' values.
  Verdict verdictOf(kel::core::Assert const& assertion) const;

  /// What model evaluation raises and warns of.
  struct Outcome {
    boost::optional<std::string> raised;  // the id and the text of the failure
    std::string warned;                   // the lines of the warnings

    std::string text() const;
    bool operator==(Outcome const&) const = default;
  };

  /// The model "m" of the parameters alone.
  ComponentBuilder withParameters() const;

  /// `added` stands on a line of its own after the section.
  Outcome modelOutcome(std::string const& section, std::string const& added = {}) const;

  Compiler compiler_;
  std::vector<std::pair<std::string, std::string>> parameters_;
  std::map<std::string, lang::core::Constant> values_;
};

}  // namespace test
