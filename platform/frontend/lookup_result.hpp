// What the lookup of a reference finds.
#pragma once

#include "platform/frontend/unique_path.hpp"

namespace korvane::compiler::core {

/// The way to an item from the component or node in which it was looked up.
class LookupPath {
 public:
  explicit LookupPath(UniquePath path) : path_(std::move(path)) {}

  UniquePath const& path() const { return path_; }

 private:
  UniquePath path_;
};

/// One item that has a value.
class LRScalar {
 public:
  explicit LRScalar(LookupPath lookupPath) : lookupPath_(std::move(lookupPath)) {}

  LookupPath const& lookupPath() const { return lookupPath_; }

  /// Its path from the top of the model, given the path of the place in which it was looked up.
  UniquePath fullPath(InstancePath place) const {
    if (place.empty()) return lookupPath_.path();
    place.append(lookupPath_.path());
    return UniquePath(std::move(place));
  }

 private:
  LookupPath lookupPath_;
};

using LRScalars = lang::core::tmpl::Expressions<LRScalar>;

}  // namespace korvane::compiler::core
