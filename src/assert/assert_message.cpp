/*
 * Finds the id and the text that a failed assertion reports. A message object has its arguments
 * turned into hole texts and goes to the formatter; an assertion without a message may get such an
 * object made from its predicate, which then takes the same way. What the formatter throws about
 * an id, a catalog or the holes becomes an error at the assertion's location.
 */
#include "korvane/assert_message.hpp"

#include "assert/friendly_message.hpp"
#include "messages/messages.hpp"
#include "platform/frontend/to_string.hpp"
#include "values/id_text.hpp"

namespace korvane::compiler::core {
namespace {

using qx::i18n::MessageCatalog;
using qx::i18n::MessageID;

// Refers to the arguments of resolve_assert_message, so it must not outlive that call.
struct AssertMessageContext {
  Expr const& predicate;
  AssertLocalServices const& services;
  brf::Location const& location;
  VariableStringMode mode;
};

std::u16string hole_text(AssertMessageContext const& ctx, EqnAssertion::MessageArgument const& argument) {
  auto const& describe = ctx.services.resolveIdDescriptionFcn;
  return argument.visit([](std::u16string const& text) { return text; },
                        [&](EqnAssertion::RefText const& text) {
                          // The mode plays no part here: a description is used wherever there is
                          // one, else the reference as text.
                          return describe(text.ref).value_or(to_user_string(Expr(text.ref)));
                        },
                        [&](EqnAssertion::MemberText const& text) {
                          std::u16string const path = to_dotted_u16string(text.path);
                          // In any other mode the path is shown without asking for a description.
                          // With Description it is still the fallback, both for a path that makes
                          // no reference and for one without a description.
                          if (ctx.mode != VariableStringMode::Description) return path;
                          auto const reference = to_valueref(hcidpath_to_variable(text.path, {}));
                          return reference ? describe(*reference).value_or(path) : path;
                        });
}

std::u16string format(AssertMessageContext const& ctx, brf::MessageId const& id,
                      std::vector<std::u16string> const& holes) {
  // These two run only in the handlers, so a message that formats well costs no second reading of
  // its id. The handler for a bad id uses neither and quotes the id whole.
  auto const catalog = [&] { return MessageID(id.view()).getCatalogID(); };
  auto const key = [&] { return MessageID(id.view()).getMsgKey(); };
  try {
    return ctx.services.messageFormatterFcn(id, holes);
  } catch (MessageID::badMessageIDException const&) {
    throw make_exe<msg::InvalidMessageID>(ctx.location, id.string());
  } catch (MessageCatalog::MessageNotFound const&) {
    throw make_exe<msg::MessageNotFound>(ctx.location, key(), catalog());
  } catch (MessageCatalog::MessageCatalogLoadFailed const&) {
    throw make_exe<msg::MessageCatalogLoadFailed>(ctx.location, catalog());
  } catch (MessageCatalog::IncorrectHoleCount const& counts) {
    throw make_exe<msg::IncorrectHoleCount>(ctx.location, catalog(), key(), std::to_string(counts.expected),
                                            std::to_string(counts.found));
  }
}

AssertMessage format_message_object(AssertMessageContext const& ctx,
                                    EqnAssertion::MessageObject const& message) {
  std::vector<std::u16string> holes;
  // The holes follow the order of the arguments. Their number is not compared with the catalog's
  // here; a mismatch comes back from the formatter as IncorrectHoleCount.
  for (auto const& argument : message.arguments) holes.push_back(hole_text(ctx, argument));
  return {message.id, format(ctx, message.id, holes)};
}

AssertMessage default_assert_message(AssertMessageContext const& ctx) {
  static brf::MessageId const default_id("korvane:assert:DefaultID");
  auto const friendly = friendly_message(ctx.predicate, ctx.services.friendlyAssertRecords);
  // With no friendly message the text is empty and the formatter is not called, so nothing here
  // depends on a catalog.
  return friendly ? format_message_object(ctx, *friendly) : AssertMessage(default_id, u"");
}

}  // namespace

AssertMessage resolve_assert_message(EqnAssertion const& assertion, AssertLocalServices const& services,
                                     VariableStringMode mode) {
  AssertMessageContext const ctx{assertion.predicate(), services, assertion.location(), mode};
  return assertion.message().visit(
      [&](EqnAssertion::NoMessage) { return default_assert_message(ctx); },
      [&](EqnAssertion::MessageObject const& message) { return format_message_object(ctx, message); },
      [](EqnAssertion::PreformattedMessage const& message) {
        // The text is final, so none of the catalog errors can arise for it.
        return AssertMessage(message.id, message.text);
      });
}

}  // namespace korvane::compiler::core
