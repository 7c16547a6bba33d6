/*
 * Gives a failure its place in the source and notes on the names in the failing expression.
 * `decorate_exception` attaches the frame, then `notes_on_identifiers` walks the expression and
 * collects its notes, which become causes. The walk looks names up in the context of the
 * translation, so a note shows what a name means in that scope.
 */
#include "translator/decoration.hpp"

#include "messages/messages.hpp"
#include "platform/brf/stack_headroom.hpp"
#include "platform/frontend/to_string.hpp"
#include "platform/frontend/visit_variables.hpp"

namespace korvane::compiler::core {
namespace {

/// A variable keeps its first note.
using Notes = brf::SequenceMap<Variable, brf::MessageException>;

void add_identifier_type_note(Notes& notes, Variable const& variable,
                              boost::optional<TypedExpression> const& value) {
  // Without a value nothing is stored, so a later occurrence of the same variable can still supply
  // the note.
  if (!value || notes.find(variable)) return;
  notes.insert(variable,
               make_exe<msg::IdentifierType>({}, Expr(variable), data2::kel::to_type_or_value(*value)));
}

void add_identifier_type_csl_note(Notes& notes, Variable const& variable) {
  if (!notes.find(variable)) notes.insert(variable, make_exe<msg::IdentifierTypeCSL>({}, Expr(variable)));
}

Notes notes_on_identifiers(Expr const& expr, ExprTranslatorContext const& ctx, DecideFcn const& decide) {
  Notes notes;
  VariableVisitFcns visit;
  visit.decide = decide;
  visit.variable = [&](Variable const& variable, VariableRecursion const& recurse) {
    // The lookup takes an identifier alone, so a variable with a leading path gets no note of its
    // own.
    if (variable.leadingPath().empty()) {
      add_identifier_type_note(notes, variable, ctx.lookupSymbol.lookup(variable.id()));
    }
    recurse(variable);
  };
  visit.valueRef = [&](ValueRef const& reference, VariableRecursion const& recurse) {
    if (auto const& written = reference.originalVariable()) {
      // Only a single value has one type to show; with 0 or 3 values the note names the variable
      // alone.
      if (auto const values = ctx.lookupSymbol.lookup(reference); values.size() == 1) {
        add_identifier_type_note(notes, *written, values.front());
      } else {
        add_identifier_type_csl_note(notes, *written);
      }
    }
    recurse(reference);
  };
  visit.fullPathVariable = [&](FullPathVariable const& variable, VariableRecursion const& recurse) {
    if (auto const& written = variable.originalVariable()) {
      if (variable.paths().size() == 1) {
        add_identifier_type_note(notes, *written, ctx.lookupUniquePathFcn(variable.paths().front()));
      } else {
        add_identifier_type_csl_note(notes, *written);
      }
    }
    recurse(variable);
  };
  visit_variables(expr, visit, VisitPredicateFlags::All);
  return notes;
}

}  // namespace

void decorate_exception(brf::AttributedException& failure, Expr const& expr, ExprTranslatorContext const& ctx,
                        DecideFcn const& decide) {
  // A failure that has a frame is left as it is, so outer levels of the expression may call this
  // again without effect. NestingTooDeep is left too, because the walk would descend into the
  // expression once more.
  if (!failure.stack().empty() || dynamic_cast<brf::NestingTooDeep const*>(&failure)) return;
  attach_stack_frame(failure, expr_location(expr));
  for (auto const& [variable, note] : notes_on_identifiers(expr, ctx, decide)) failure.addCause(note);
}

}  // namespace korvane::compiler::core
