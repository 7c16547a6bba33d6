/*
 * Picks a default message for a predicate by trying the records' patterns in order, so an earlier
 * record wins over a later one that also fits. Full paths are first turned back into the
 * references that the model wrote, because the patterns are compared with the written form. What
 * the matching pattern caught then becomes the arguments of the message.
 */
#include "assert/friendly_message.hpp"

#include "assert/pattern.hpp"
#include "platform/brf/streamed.hpp"
#include "platform/frontend/expr_transform.hpp"

namespace korvane::compiler::core {
namespace {

/// Turns full paths back into the references that the model wrote.
class FullPathToVref final : public ExprTransformVisitor {
  using ExprTransformVisitor::operator();

  boost::optional<Expr> operator()(FullPathVariable const& variable) override {
    auto const& written = variable.originalVariable();
    if (!written) return boost::none;
    auto const reference = to_valueref(*written);
    return process(reference ? Expr(*reference) : Expr(*written));
  }
};

// The position of an argument is its hole number, so a pattern with only `id1` still yields
// argument 0, which reads "<empty>". Numbers and quantities go through the stream operator, while
// text is passed on as it is.
EqnAssertion::MessageArgument to_message_argument(HoleValue const& hole) {
  if (auto const* path = hole.getIf<IdPath>()) return EqnAssertion::MemberText{{}, *path};
  if (auto const* reference = hole.getIf<ValueRef>()) return EqnAssertion::RefText{{}, *reference};
  if (auto const* text = hole.getIf<std::u16string>()) return *text;
  return qx::i18n::to_ustring(brf::streamed(hole));
}

}  // namespace

boost::optional<EqnAssertion::MessageObject> friendly_message(
    Expr const& predicate, std::vector<FriendlyAssertRecord> const& records) {
  FullPathToVref as_written;
  Expr const source = expr_transform(predicate, as_written);
  for (FriendlyAssertRecord const& record : records) {
    if (auto const holes = match_assert_pattern(record.pattern(), source)) {
      EqnAssertion::MessageObject message{{}, record.msgId()};
      for (HoleValue const& hole : *holes) message.arguments.push_back(to_message_argument(hole));
      return message;
    }
  }
  return boost::none;
}

}  // namespace korvane::compiler::core
