/*
 * Supplies the markup of items that have none, and the located exception that `SymbolTable::add`
 * throws.
 */
#include "platform/frontend/symbol_table.hpp"

#include "platform/brf/immortal.hpp"
#include "platform/frontend/errors.hpp"
#include "platform/frontend/messages.hpp"

namespace korvane::compiler::core {

MarkupVariant const& ItemAnnotations::markup() const {
  // The result is a reference, so the fallback must outlive the call.
  static auto const& none = brf::immortal<MarkupVariant>(NoMarkup());
  return markup_ ? *markup_ : none;
}

brf::MessageException detail::duplicate_item(brf::HcId const& name, brf::Location const& location) {
  return make_msg_exe(frontend_msg::DuplicateItem::make(name.string()), location);
}

}  // namespace korvane::compiler::core
