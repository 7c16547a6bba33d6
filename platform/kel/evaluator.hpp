// The constant evaluator.
#pragma once

#include <functional>
#include <memory>

#include <boost/function.hpp>
#include <boost/optional/optional.hpp>

#include "platform/brf/exception.hpp"
#include "platform/kel/expression.hpp"

namespace kel::core {

/// The value of a call by path; none when there is no such function.
using FunctionEvalFcn =
    boost::function<boost::optional<Constant>(brf::BasicHcIdPath<1> const&, lang::core::Constants const&)>;

/// The value of a value path; none when it has none.
using SymbolEvalFcn = boost::function<boost::optional<Constant>(ValuePath const&)>;

/// Hears of a warning assertion that does not hold.
using WarningHandleFcn = std::function<void(brf::MessageId const&, std::u16string const&)>;

using NoteMapperFcn = std::function<lang::core::QuotedString const(NoteId const&)>;

/// These know no function and no value.
FunctionEvalFcn defaultFunctionEvalFcn();
SymbolEvalFcn defaultSymbolEvalFcn();

/// Writes one line to standard error.
WarningHandleFcn defaultWarningHandleFcn();

/// What a failed error assertion raises, and nothing else does.
class FailedAssertion : public brf::PreFormattedMessageException {
 public:
  using PreFormattedMessageException::PreFormattedMessageException;

  std::unique_ptr<brf::Exception> clone() const override { return std::make_unique<FailedAssertion>(*this); }
};

/// Starts with the default callbacks and without a note mapper, and keeps nothing between evaluations.
class ExpressionEvaluator {
 public:
  void functionFcn(FunctionEvalFcn callback) { functionFcn_ = std::move(callback); }
  FunctionEvalFcn const& functionFcn() const { return functionFcn_; }

  /// The number of symbols is a hint, for which this evaluator has no use.
  void symbolFcn(SymbolEvalFcn callback, std::uint64_t /*symbolCount*/) { symbolFcn_ = std::move(callback); }
  SymbolEvalFcn const& symbolFcn() const { return symbolFcn_; }

  void warningFcn(WarningHandleFcn callback) { warningFcn_ = std::move(callback); }
  WarningHandleFcn const& warningFcn() const { return warningFcn_; }

  /// With a mapper, a failed assertion has a source frame for each origin of its predicate.
  void noteMapper(NoteMapperFcn callback) { noteMapper_ = std::move(callback); }
  NoteMapperFcn const& noteMapper() const { return noteMapper_; }

  /// Evaluates operands in their order, and a shared node once. Of an assertion's predicate `guard | p`, it
  /// does not compute `p` when the guard holds.
  ///
  /// A failed error assertion raises FailedAssertion with its id and text. A dynamic
  /// node without a value raises NoConstantValue, and operands that do not fit their node raise other
  /// messages, all without a frame.
  Constant evaluate(Expression const& expression) const;

  /// Like `evaluate`, but gives none, without any exception, in place of raising NoConstantValue.
  boost::optional<Constant> tryEvaluate(Expression const& expression) const;

 private:
  FunctionEvalFcn functionFcn_ = defaultFunctionEvalFcn();
  SymbolEvalFcn symbolFcn_ = defaultSymbolEvalFcn();
  WarningHandleFcn warningFcn_ = defaultWarningHandleFcn();
  NoteMapperFcn noteMapper_;
};

}  // namespace kel::core
