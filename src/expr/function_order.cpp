// The body of a language function as a let, and in dependency order.
#include "korvane/dependency_order.hpp"
#include "messages/messages.hpp"
#include "platform/brf/stack_headroom.hpp"

namespace korvane::compiler::core {
namespace {

// An empty range at the name, for nodes that have no source text of their own.
brf::Range point_at(Ident const& name) { return {name.location(), name.location()}; }

// Sorting works on a let made from the function, so its errors speak of a let. These two are
// reworded for a function and keep the identifier they name. Others pass unchanged.
brf::Message function_sort_message_remap(brf::Message const& message) {
  if (message.id() == msg::CyclicDependencyInLetDeclarations::id) {
    return msg::CyclicDependencyInFunction::make(message.datum(0).stringValue());
  }
  if (message.id() == msg::DuplicateIdentifiersInLet::id) {
    return msg::DuplicateIdentifiersInFunction::make(message.datum(0).stringValue());
  }
  return message;
}

std::vector<std::size_t> declaration_order(VFKVNFunction const& function) {
  try {
    // The positions count declarations only, without the assertions between them.
    return sort_xform_LetExpr(translate_function_to_let(function)).second;
  } catch (brf::NestingTooDeep const&) {
    // Handlers are tried in order, so this one comes first to let the failure leave without
    // rewording or a frame.
    throw;
  } catch (brf::MessageException const& failure) {
    throw with_frame(remap_message_exception(failure, function_sort_message_remap),
                     function.name().location());
  }
}

}  // namespace

// The outputs become the equations of the let, in their declared order, ahead of the assertions.
LetExpr translate_function_to_let(VFKVNFunction const& function) {
  EqnItems items;
  for (Ident const& output : function.outputs())
    items.push_back(Expr(Variable(output, {}, {}, point_at(output))));
  Declarations declarations;
  for (auto const& item : function.items()) {
    item.item().visit([&](IdListValuePair const& declaration) { declarations.push_back(declaration); },
                      [&](EqnAssertion const& assertion) { items.push_back(assertion); });
  }
  return {declarations, items, point_at(function.name())};
}

VFKVNFunction sort_function(VFKVNFunction const& function) {
  brf::SharedVector<VFFunctionEqnItem> declarations, assertions;
  for (auto const& item : function.items()) {
    (item.item().is<IdListValuePair>() ? declarations : assertions).push_back(item);
  }
  // The positions fit because the let collects the declarations in the same order. For items a,
  // assertion, b where a needs b, the order is 1, 0 and the result is b, a, assertion.
  auto items = brf::transformed(declaration_order(function), [&](std::size_t i) { return declarations[i]; });
  items.append(assertions);
  return VFKVNFunction(function.name(), function.path(), function.markup(), function.description(),
                       function.outputs(), function.inputs(), VFKVNFunction::Items(items),
                       function.importContext(), function.fileSource());
}

}  // namespace korvane::compiler::core
