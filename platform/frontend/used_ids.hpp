// What an expression needs of the lets around it.
#pragma once

#include <vector>

#include <boost/unordered_map.hpp>
#include <boost/unordered_set.hpp>

#include "platform/frontend/children.hpp"

namespace korvane::compiler::core {

/// The free names of an expression: all that a let around it would capture, in subscripts and arguments too,
/// and in the branches that `decide` does not rule out. Of the variable "a.b.c" that is a; a value reference
/// with a leading path has none.
class UsedIds : public boost::unordered_set<brf::HcId, brf::Hash> {
 public:
  explicit UsedIds(Expr const& expr, DecideFcn const& decide = {});
};

/// Picks from a let's declarations those that an expression needs, where the uses are those of UsedIds.
class UsedLetDecls {
 public:
  explicit UsedLetDecls(Declarations declarations, DecideFcn decide = {});

  /// Those that declare a name it uses, directly or through others, in their original order. So the result is
  /// empty exactly when the let would capture nothing of `expr`. Declarations not needed cost no time.
  Declarations operator()(Expr const& expr) const;

 private:
  Declarations declarations_;
  DecideFcn decide_;
  boost::unordered_multimap<brf::HcId, std::size_t, brf::Hash> declarers_;
  std::vector<UsedIds> uses_;  // of each declaration
};

}  // namespace korvane::compiler::core
