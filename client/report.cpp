/*
 * Writes the outcome of a compilation as indented text: a table of parameters, the residuals with
 * their assertions, or a failure. The report functions share no state and may be called in any
 * order. Two of them gather before they write: the table needs all its rows to know the column
 * widths, and the assertions found around residuals are held back until the last residual is out.
 */
#include "client/report.hpp"

#include <ostream>

#include "korvane/path_description.hpp"
#include "platform/frontend/instance_path.hpp"
#include "platform/frontend/model_visit.hpp"
#include "platform/kel/output.hpp"

namespace korvane::client {
namespace {

using kel::core::Indent;
using qx::i18n::to_string;

using Row = std::vector<std::string>;

/// The last cell of a row is not padded.
void write_table(std::ostream& stream, std::vector<Row> const& rows, std::size_t level) {
  // Rows may differ in length, so `widths` grows to the longest. With cells of 2 and 4 characters
  // in a column, the width is 4 and they are followed by 4 and 2 spaces.
  constexpr std::size_t gap = 2;
  std::vector<std::size_t> widths;
  for (Row const& row : rows) {
    widths.resize(std::max(widths.size(), row.size()));
    for (std::size_t i = 0; i < row.size(); ++i) widths[i] = std::max(widths[i], row[i].size());
  }
  for (Row const& row : rows) {
    stream << Indent(level);
    for (std::size_t i = 0; i + 1 < row.size(); ++i) {
      stream << row[i] << std::string(widths[i] + gap - row[i].size(), ' ');
    }
    // Needs a row of at least one cell.
    stream << row.back() << '\n';
  }
}

/// The residual without the assertions around it, which join `asserts` unless they are there already.
kel::core::Expression without_assertions(kel::core::Expression residual, Asserts& asserts) {
  // Assertions can be nested, so the loop peels them from the outside in until something else is
  // left.
  while (auto const* checked = residual.getIf<kel::core::Assertion>()) {
    for (kel::core::Assert const& assertion : checked->asserts()) {
      if (!std::count(asserts.begin(), asserts.end(), assertion)) asserts.push_back(assertion);
    }
    // `checked` points into `residual`, so the inner expression is made into a new one before it
    // replaces the old.
    residual = kel::core::Expression(checked->in());
  }
  return residual;
}

// Evaluability is tested first, as a predicate that names an unknown cannot be computed here. So
// 26.5 > 0 is left out of the report, while a limit on an unknown temperature stays, and so does a
// constant predicate that is false.
bool always_holds(kel::core::Assert const& assertion) {
  return assertion.pred().isEvaluable() &&
         kel::core::ExpressionEvaluator().evaluate(assertion.pred()) == lang::core::Constant(true);
}

// Column 0 means that no column is known: "tank.kvn:3" rather than "tank.kvn:3:1".
std::string place_of(brf::StackFrame const& frame) {
  std::string const line = to_string(frame.file.path()) + ':' + std::to_string(frame.line);
  return frame.column == 0 ? line : line + ':' + std::to_string(frame.column);
}

}  // namespace

void report_parameters(std::ostream& stream, ComponentModel const& model,
                       ItemEvaluator::Results const& values, std::size_t level) {
  std::vector<Row> rows;
  auto const add_row = [&](SymbolTableItem<ModelItem> const& entry, LookupVisitCursor const& cursor,
                           boost::any const& state) {
    auto const found = values.find(cursor.path());
    // Anything but an evaluated parameter gets no row, but the visit goes on into it, which is how
    // the parameters of subcomponents are reached.
    if (found == values.end() || !entry.item().is<Parameter>()) {
      return visit_simple_recurse_sti(entry, cursor, state);
    }
    rows.push_back({to_string(dotted_name(model.name(), found->first)),
                    to_string(to_user_string(ItemEvaluator::extractValue(found->second)))});
    // Without a description the row has two cells, and its value, now the last, gets no padding.
    if (auto const description = resolve_id_description(entry))
      rows.back().push_back(to_string(*description));
  };
  visit_cm_bc_sti(model, {.item = add_row}, {});
  write_table(stream, rows, level);
}

void report_equations(std::ostream& stream, TranslatedEqnItems const& items, std::size_t level) {
  // Items that consist of assertions alone supply the list directly; otherwise it starts empty and
  // without_assertions fills it below. An assertion around two residuals is thus written once.
  Asserts asserts = items.is<Asserts>() ? items.get<Asserts>() : Asserts();
  if (auto const* residuals = items.getIf<TypedExpressionList>()) {
    for (TypedExpression const& residual : residuals->exprs()) {
      stream << Indent(level) << '[' << residual.type().unit() << "]  "
             << without_assertions(residual.expr(), asserts) << " == 0\n";
    }
  }
  for (kel::core::Assert const& assertion : asserts) {
    if (always_holds(assertion)) continue;
    output(stream, assertion, level);
    stream << '\n';
  }
}

void report_failure(std::ostream& stream, brf::AttributedException const& failure, std::size_t level) {
  brf::Stack const& frames = failure.stack();
  std::string const text = *failure.what() ? failure.what() : "Assertion failed.";  // only these lack a text
  stream << Indent(level) << (frames.empty() ? "" : place_of(frames.front()) + ": ") << "error: " << text
         << '\n';

  // Everything after the first line is indented one level deeper, so that it reads as belonging to
  // the error.
  Indent const detail(level + 1);
  for (std::size_t i = 0; i < failure.numObjects(); ++i) {
    stream << detail << "in " << to_string(failure.object(i)) << '\n';
  }
  // Starts at 1 because the first frame already leads the error line; with no frames the loop does
  // not run.
  for (std::size_t i = 1; i < frames.size(); ++i) stream << detail << "from " << place_of(frames[i]) << '\n';
  for (std::size_t i = 0; i < failure.numCauses(); ++i) {
    stream << detail << "note: " << failure.cause(i).what() << '\n';
  }
}

}  // namespace korvane::client
