// Expressions whose names have been resolved to instance paths, as those of an elaborated model are.
#pragma once

#include "platform/frontend/full_path.hpp"
#include "platform/frontend/sample_model.hpp"
#include "support/samples.hpp"

namespace test {

/// A name whose last part begins with "p" is a full path: "a.pair" stands for two, and any other for the
/// symbol of that name, if there is one.
class FullPaths : public Translation {
 protected:
  FullPaths() {
    compiler.lookupUniquePath = [this](UniquePath const& path) -> boost::optional<TypedExpression> {
      if (auto const* value = compiler.symbols.find(path.back().get<MemberPathElement>().name)) return *value;
      return boost::none;
    };
  }

  Expr resolved(std::string const& text) const {
    auto const lookup = [](ValueRef const& reference) {
      std::string_view const name = reference.id().id().view();
      if (!name.starts_with('p')) return LRScalars();
      return LRScalars(name == "pair" ? 2 : 1, LRScalar(LookupPath(UniquePath(path_of(name)))));
    };
    return to_full_path(lookup, {}, compiler.read(text));
  }
};

}  // namespace test
