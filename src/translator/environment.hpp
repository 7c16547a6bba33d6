// All that a translation asks of the core and of the client, apart from the meaning of names.
#pragma once

#include "translator/core_data.hpp"

namespace korvane::compiler::core {

/// Never changes, and keeps the core alive.
class ExprEnvironment {
 public:
  // The environment stores its own core handle and callbacks, so it can be kept beyond the call
  // that supplied them.
  ExprEnvironment(ExprTranslatorCore const& core, ExprXform const& exprXform,
                  RangeTaggingFcn const& rangeTaggingFcn, kel::core::NoteMapperFcn const& noteMapperFcn,
                  ResolveObjectFcn const& resolveObjectFcn, bool flag1, bool flag2)
      : core_(core),
        exprXform_(exprXform),
        rangeTaggingFcn_(rangeTaggingFcn),
        noteMapperFcn_(noteMapperFcn),
        resolveObjectFcn_(resolveObjectFcn),
        flag1_(flag1),
        flag2_(flag2) {}

  // The reference points into the core's data, which this environment keeps alive; it must not be
  // used after the environment and the other handles on that core are gone.
  data2::kel::Translator const& translator() const { return core().translator; }
  data2::kel::FunctionArgInfo const& functionArgInfo() const { return core().functionArgInfo; }
  HCFcnEnv const& hcFcnEnv() const { return core().hcFcnEnv; }
  KVNFcnEnv const& kvnFcnEnv() const { return core().kvnFcnEnv; }
  lang::core::ExternalFunctionResolver const& resolver() const { return core().resolver; }
  kel::core::NoteMapperFcn const& noteMapper() const { return noteMapperFcn_; }

  /// What the host environment's execution-mode callback is given.
  bool flag1() const { return flag1_; }
  bool flag2() const { return flag2_; }

  unit_manager::UnitExpression const& unitOne() const { return core().unitOne; }
  // The result belongs to the core's unit context, like the units that the core itself hands out.
  unit_manager::UnitExpression toUnitExpression(units2::core::ExprString const& text) const {
    return unit_manager::to_unit_expression(core().units.context(), text.expr());
  }
  // The unit is only paired with the core's context; no conversion to a computational unit takes
  // place.
  unit_manager::UnitExpression toUnitExpression(units2::core::Expr const& unit) const {
    return {core().units.context(), unit};
  }
  // The answer depends on the dimension alone, so cm and m get the same unit. An affine unit
  // raises InvalidAffineInUnits.
  unit_manager::UnitExpression computationalUnit(unit_manager::UnitExpression const& unit) const {
    return core().units.computationalUnit(unit);
  }

  // The client's transform is handed to the function's translator; it is not applied to the
  // returned outputs here.
  Outputs translateFunctionCall(IdPath const& path, std::span<TypedExpression const> arguments,
                                data2::kel::NamedArguments const& namedArguments = {}) const {
    return translator().functionTranslator()(path, arguments, namedArguments, exprXform_);
  }

  kel::core::Expression tagRange(kel::core::Expression const& expression,
                                 RangeTaggingArgument const& ranges) const {
    return rangeTaggingFcn_(expression, ranges);
  }
  kel::core::Expression transform(kel::core::Expression const& expression) const {
    return exprXform_(expression);
  }

  /// The value keeps its type, whatever the client's transform returns.
  TypedExpression transform(TypedExpression const& value) const {
    return {value.type(), transform(value.expr())};
  }

  std::u16string resolveObject(Ident const& ident) const { return resolveObjectFcn_(ident); }

 private:
  ExprTranslatorCoreData const& core() const { return *core_.data(); }

  // Held by value, since this handle is what keeps the data behind the accessors' references
  // alive.
  ExprTranslatorCore core_;
  ExprXform exprXform_;
  RangeTaggingFcn rangeTaggingFcn_;
  kel::core::NoteMapperFcn noteMapperFcn_;
  ResolveObjectFcn resolveObjectFcn_;
  // With both flags false, as ExprTranslator sets them, `default_hcfcn_execution_mode_fcn` answers
  // Interpreted whatever its first argument is.
  bool flag1_;
  bool flag2_;
};

}  // namespace korvane::compiler::core
