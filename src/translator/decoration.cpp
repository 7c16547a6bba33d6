#include "translator/decoration.hpp"

#include "expr/conditional.hpp"
#include "messages/messages.hpp"
#include "platform/brf/attempt.hpp"
#include "platform/brf/stack_headroom.hpp"
#include "platform/frontend/to_string.hpp"
#include "platform/frontend/visit_variables.hpp"

namespace korvane::compiler::core {
namespace {

/// A variable keeps its first note.
using Notes = brf::SequenceMap<Variable, brf::MessageException>;

void add_identifier_type_note(Notes& notes, Variable const& variable,
                              boost::optional<TypedExpression> const& value) {
  if (!value || notes.find(variable)) return;
  notes.insert(variable,
               make_exe<msg::IdentifierType>({}, Expr(variable), data2::kel::to_type_or_value(*value)));
}

void add_identifier_type_csl_note(Notes& notes, Variable const& variable) {
  if (!notes.find(variable)) notes.insert(variable, make_exe<msg::IdentifierTypeCSL>({}, Expr(variable)));
}

Notes notes_on_identifiers(Expr const& expr, ExprTranslatorContext const& ctx) {
  Notes notes;
  VariableVisitFcns visit;
  // The branches that translation drops name nothing that it looked up. A condition that fails to
  // decide may be the failure itself; then every branch is noted.
  visit.decide = [&](Expr const& condition) {
    auto const decide = [&] { return decided_condition(ctx, value_translate_service(), condition); };
    return brf::attempt(decide).value_or(boost::none);
  };
  visit.variable = [&](Variable const& variable, VariableRecursion const& recurse) {
    if (variable.leadingPath().empty()) {
      add_identifier_type_note(notes, variable, ctx.lookupSymbol.lookup(variable.id()));
    }
    recurse(variable);
  };
  visit.valueRef = [&](ValueRef const& reference, VariableRecursion const& recurse) {
    if (auto const& written = reference.originalVariable()) {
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

void decorate_exception(brf::AttributedException& failure, Expr const& expr,
                        ExprTranslatorContext const& ctx) {
  if (!failure.stack().empty() || dynamic_cast<brf::NestingTooDeep const*>(&failure)) return;
  attach_stack_frame(failure, expr_location(expr));
  for (auto const& [variable, note] : notes_on_identifiers(expr, ctx)) failure.addCause(note);
}

}  // namespace korvane::compiler::core
