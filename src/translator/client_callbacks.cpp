#include "korvane/client_callbacks.hpp"

#include "messages/messages.hpp"
#include "platform/frontend/to_string.hpp"

namespace korvane::compiler::core {

boost::optional<TypedExpression> default_lookup_ident_fcn(Ident const&) { return boost::none; }

Expressions<TypedExpression> default_lookup_valueref_fcn(ValueRef const& reference) {
  throw make_exe<msg::InvalidFunctionOrValue>(reference.location(), Expr(reference));
}

boost::optional<std::u16string> default_resolve_id_description(ValueRef const&) { return boost::none; }

ResolveObjectFcn default_resolve_object_fcn() {
  return [](Ident const&) { return std::u16string(); };
}

VFKVNFunction default_kvnfunction_load(IdPath const&) {
  throw std::logic_error("should not come to default_kvnfunction_load");
}

void default_kvnfunction_ctp(IdPath const&) {
  throw std::logic_error("should not come to default_kvnfunction_ctp");
}

void default_kvnfunction_dependency(IdPath const&) {
  throw std::logic_error("should not come to default_kvnfunction_dependency");
}

VFKVNFunction default_localkvnfunction_load(IdPath const&, brf::HcId const&) {
  throw std::logic_error("should not come default_localkvnfunction_load");
}

void default_localkvnfunction_ctp(IdPath const&, brf::HcId const&) {
  throw std::logic_error("should not come default_localkvnfunction_ctp");
}

void default_localkvnfunction_dependency(IdPath const&, brf::HcId const&) {
  throw std::logic_error("should not come default_localkvnfunction_dependency");
}

void default_sink_update(brf::Sink&) {}

}  // namespace korvane::compiler::core
