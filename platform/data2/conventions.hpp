// The choices that a client makes for all the expressions of a model.
#pragma once

#include <boost/function.hpp>

#include "platform/data2/value.hpp"

namespace data2::kel {

using TypeCombiner = boost::function<lang::core::type::Id(lang::core::type::Id, lang::core::type::Id)>;

/// Chooses the unit in which two commensurate operands meet. What it raises passes through.
using UnitCombiner =
    boost::function<units2::core::Expr(units2::core::Expr const&, units2::core::Expr const&)>;

struct Conventions {
  TypeCombiner typeCombiner;
  UnitCombiner unitCombiner;
  units2::core::Expr timeUnit;
};

}  // namespace data2::kel
