// Instance paths: what names one item of an elaborated model, whichever way a reference reached it.
#pragma once

#include "platform/frontend/ident.hpp"

namespace korvane::compiler::core {

/// A level without a name of its own.
struct BaseClassPathElement {
  static auto fields(auto&) { return std::tie(); }
};

struct MemberPathElement {
  brf::HcId name;

  static auto fields(auto& self) { return std::tie(self.name); }
};

/// Element `number`, counted from 0 in column-major order, of the array `name`.
struct ArrayMemberPathElement {
  std::uint64_t number;
  brf::HcId name;

  static auto fields(auto& self) { return std::tie(self.number, self.name); }
};

class UniquePathElement
    : public brf::TaggedUnion<BaseClassPathElement, MemberPathElement, ArrayMemberPathElement> {
 public:
  using TaggedUnion::TaggedUnion;
};

/// The path of a component; empty for the model itself.
using InstancePath = lang::core::tmpl::Expressions<UniquePathElement>;

/// The path of an item.
using UniquePath = lang::core::tmpl::Expressions1<UniquePathElement>;
using UniquePaths = lang::core::tmpl::Expressions<UniquePath>;

}  // namespace korvane::compiler::core
