#include "korvane/backdoor.hpp"

#include "messages/messages.hpp"
#include "values/id_text.hpp"

namespace korvane::compiler::core {

KELBackdoor get_backdoor_object(boost::function<boost::optional<KELBackdoor>(IdPath const&)> lookup,
                                IdPath const& id, brf::Location const& location) {
  if (auto found = lookup(id)) return *std::move(found);
  throw make_exe<msg::InvalidInternalEquationId>(location, to_dotted_u16string(id));
}

}  // namespace korvane::compiler::core
