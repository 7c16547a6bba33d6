// The least that a compiler does around the library: it reads text, resolves names and fills the callbacks.
#pragma once

#include "client/functions.hpp"
#include "client/symbols.hpp"
#include "korvane/expr_translator.hpp"

namespace korvane::client {

/// "x = value" in the body of a when-clause.
struct Assignment {
  std::string_view variable;
  Source value;
};

/// Set the members, then ask for a core or a translator. Both refer to the compiler, which must outlive them.
class Compiler {
 public:
  Compiler();
  Compiler(Compiler const&) = delete;

  /// Each parses its text and resolves the calls in it. A name that `isValue` accepts, by default that of
  /// a symbol, is no call.
  Expr read(Source const& source, IsValueFcn const& isValue = {}) const;
  EqnItems readEquations(Source const& source, IsValueFcn const& isValue = {}) const;
  WhenBranch readWhenBranch(Source const& condition, std::vector<Assignment> const& body,
                            IsValueFcn const& isValue = {}) const;

  ExprTranslatorCore core() const;

  /// A translator over `symbols`, or over other lookups.
  ExprTranslator translator() const { return translator(symbols.lookups()); }
  ExprTranslator translator(LocalSymbolFcns const& lookups) const;

  Symbols symbols;
  Functions functions;

  /// At first those of the SI.
  ComputationalUnits units;
  UnitListener unitListener;

  HCFcnEnv host;
  lang::core::ExternalFunctionResolver resolver;

  /// At first with the catalogue as the formatter.
  AssertLocalServices assertServices;
  RangeServices rangeServices;

  /// At first these three find nothing, change nothing and name nothing.
  LookupUniquePathFcn lookupUniquePath;
  ExprXform transform;
  ResolveObjectFcn resolveObject;

 private:
  Expr resolve(Expr const& parsed, IsValueFcn const& isValue) const;
};

/// Translates a whole equation section.
TranslatedEqnItems translate_equations(ExprTranslator const& translator, EqnItems const& items);

}  // namespace korvane::client
