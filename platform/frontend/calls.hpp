// Calls whose function is known, and the choice of one of their outputs.
#pragma once

#include <map>

#include "platform/brf/shared_optional.hpp"
#include "platform/frontend/subscripts.hpp"

namespace korvane::compiler::core {

/// What the four kinds of call have in common.
class FunctionCallBase : public Located {
 public:
  FunctionCallBase(brf::BasicHcIdPath<1> path, Exprs arguments,
                   std::map<brf::HcId, Expr> const& namedArguments, brf::Range const& range)
      : Located(range),
        path_(std::move(path)),
        arguments_(std::move(arguments)),
        namedArguments_(namedArguments.begin(), namedArguments.end()) {}

  brf::BasicHcIdPath<1> const& path() const { return path_; }

  /// The positional ones.
  Exprs const& arguments() const { return arguments_; }

  /// In the order of their names.
  brf::SharedVector<std::pair<brf::HcId, Expr>> const& namedArguments() const { return namedArguments_; }

  /// All arguments, as the tail of a variable has them; none for a call that has no arguments.
  brf::SharedOptional<Arguments> argumentsAsTail() const;

  static auto fields(auto& self) { return std::tie(self.path_, self.arguments_, self.namedArguments_); }

 private:
  brf::BasicHcIdPath<1> path_;
  Exprs arguments_;
  brf::SharedVector<std::pair<brf::HcId, Expr>> namedArguments_;
};

/// A call of a function of the typed layer.
class NativeFunctionCall : public FunctionCallBase {
 public:
  using FunctionCallBase::FunctionCallBase;
};

/// A call of a function of the host's numerical environment.
class HostcalcFunctionCall : public FunctionCallBase {
 public:
  using FunctionCallBase::FunctionCallBase;

  /// A reference to a member of one of the host's enumerations.
  static HostcalcFunctionCall enumMember(brf::BasicHcIdPath<1> path, brf::Range const& range) {
    HostcalcFunctionCall call(std::move(path), {}, {}, range);
    call.isEnum_ = true;
    return call;
  }

  bool isEnum() const { return isEnum_; }

  static auto fields(auto& self) {
    return std::tuple_cat(FunctionCallBase::fields(self), std::tie(self.isEnum_));
  }

 private:
  bool isEnum_ = false;
};

/// A call of a function written in the language.
class KorvaneFunctionCall : public FunctionCallBase {
 public:
  KorvaneFunctionCall(brf::BasicHcIdPath<1> path, Exprs arguments, brf::Range const& range)
      : FunctionCallBase(std::move(path), std::move(arguments), {}, range) {}
};

/// A call of the function `fcnId`, which is defined beside whatever `path` names.
class KorvaneLocalFunctionCall : public FunctionCallBase {
 public:
  KorvaneLocalFunctionCall(brf::BasicHcIdPath<1> path, brf::HcId const& fcnId, Exprs arguments,
                           brf::Range const& range)
      : FunctionCallBase(std::move(path), std::move(arguments), {}, range), fcnId_(fcnId) {}

  brf::HcId const& fcnId() const { return fcnId_; }

  static auto fields(auto& self) {
    return std::tuple_cat(FunctionCallBase::fields(self), std::tie(self.fcnId_));
  }

 private:
  brf::HcId fcnId_;
};

/// Output `rvIndex`, counted from 0, of a call that is asked for `numRvs` outputs.
class MRVIndex : public Located {
 public:
  MRVIndex(Expr expr, std::uint64_t numRvs, std::uint64_t rvIndex, brf::Range const& range)
      : Located(range), expr_(std::move(expr)), numRvs_(numRvs), rvIndex_(rvIndex) {}

  Expr const& expr() const { return expr_; }
  std::uint64_t numRvs() const { return numRvs_; }
  std::uint64_t rvIndex() const { return rvIndex_; }

  static auto fields(auto& self) { return std::tie(self.expr_, self.numRvs_, self.rvIndex_); }

 private:
  Expr expr_;
  std::uint64_t numRvs_;
  std::uint64_t rvIndex_;
};

}  // namespace korvane::compiler::core
