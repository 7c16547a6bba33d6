// Names everything that the library promises to export. The test is that this links; it is never run.
#include <iostream>

#include "all_headers.hpp"

using namespace korvane::compiler::core;

namespace {

/// Stands for an argument of any type.
template <class T>
T& some() {
  // Because the pointer is volatile, the compiler has to load it and cannot conclude that it is
  // null. Otherwise it could treat the calls made through the reference as unreachable and drop
  // the symbols that the linker has to find. Running such a call would dereference null.
  static T* volatile pointer = nullptr;
  return *pointer;
}

// Writing the bytes of each pointer to a stream is an effect the optimizer must keep, so each
// address has to be resolved at link time. An overloaded name cannot be deduced as an argument
// here, so it has to be called instead.
template <class... Functions>
void use(Functions... functions) {
  (std::cout.write(reinterpret_cast<char const*>(&functions), sizeof functions), ...);
}

void result_values() {
  use(merge, cat, append, to_typed_expression, to_typed_expression_list, to_opt_typed_expressions1,
      first_typed_expression);
  use(&FieldValueArray::add, &FieldValueArray::field, &FieldValueArray::fieldNames);
  use(disambiguate_path, &DisambiguatePath::operator(), path_to_stack, default_range_tagging_fcn);
  use(&RangeTagger::addString, &RangeTagger::getClassString);
  // tag is overloaded, so its name alone does not pick a function; the three argument lists do.
  some<RangeTagger>().tag({}, brf::Range());
  some<RangeTagger>().tag({}, brf::Location(), 1);
  some<RangeTagger>().tag({}, some<kel::core::Expression>(), {});
  std::cout << TypedExpressionList() << TranslatedEqnItems() << TranslatedExpr() << FieldValueArray()
            << EvaluatedExpr() << NullValue();
  to_string(lang::core::ContainerPath() + DisambiguatedPath());
  resolve_id_description(some<SymbolTableItem<ModelItem>>());
  resolve_id_description(some<ComponentModel>(), some<ValueRef>());
  resolve_id_description(some<Domain>(), some<ValueRef>());
  resolve_id_description(some<LookupCursor>(), some<ValueRef>());
}

void units() {
  use(&ComputationalUnits::add, &ComputationalUnits::computationalUnit, &ComputationalUnits::timeUnit,
      &ComputationalUnits::context);
  use(unit_factor_count, &ExprCommonUnit::operator(), convert_unit, convert_affine_unit, apply_or_op);
  use(&ModelNominalValues::add, &ModelNominalValues::nominalValue);
  // Defining an object needs the default constructor and the destructor, neither of which has an
  // address to pass to use.
  ModelNominalValues const nominal_values;
}

void defaults() {
  use(default_lookup_ident_fcn, default_lookup_valueref_fcn, default_resolve_id_description,
      default_resolve_object_fcn, default_sink_update, default_resolve_mrvindex, resolve_mrvindex,
      default_io_filtering_fcn);
  use(default_kvnfunction_load, default_kvnfunction_ctp, default_kvnfunction_dependency,
      default_localkvnfunction_load, default_localkvnfunction_ctp, default_localkvnfunction_dependency);
  use(default_hcfcn_typer, default_hcfcn_evaluation, default_hcfcn_indexing, default_hcfcninfo_query,
      default_hcfcn_execution_mode_fcn, default_hcfcn_num_of_indexed, default_translator_fcn,
      hcfcn_wrapper_string);
  // A name without & is accepted here for static member functions only, so this line stops
  // compiling if one of them becomes non-static.
  use(HCFcnEnv::ExecutionModeStr, HCFcnEnv::ResolveExecutionMode, HCFcnEnv::ResolveFunctionName);
}

void translation() {
  use(&ExprTranslatorCore::computationalUnits, &ExprTranslatorCore::hcFcnEnv, &ExprTranslatorCore::kvnFcnEnv,
      &ExprTranslatorCore::resolver);
  use(&ExprTranslator::hcFcnEnv, &ExprTranslator::lookupUniquePathFcn, &ExprTranslator::resolver,
      &ExprTranslator::lookupIdentFcn, &ExprTranslator::mRVResolutionFcn);
  some<ExprTranslator>()(some<Expr>(), 1);
  some<ExprTranslator>()(some<WhenClause>());
  some<ExprTranslator>()(some<Expr>(), value_translate_service(), 1);
  use(equation_translate_service, &HeuristicExprTyper::operator(), get_backdoor_object);
  use(&SimpleEvaluate::resolver, &SimpleEvaluate::evalWithError, &SimpleEvaluate::evalWithoutError);
  use(value_name, priority_name, nominal_name, imin_name, imax_name, to_priority, to_value);
  use(sort_xform_LetExpr, sort_function, translate_function_to_let, apply_special_equation,
      special_equation_environment);
}

void evaluation() {
  use(&ExprEvaluator::operator(), &ExpressionTranslator::operator(), &ItemEvaluator::makeXlator,
      ItemEvaluator::extractValue);
  some<ItemEvaluator>()(some<ComponentModel>(), {});
  some<ItemEvaluator>()(some<ComponentModel>(), {}, {});
  use(&AssertDatabase::add, &AssertDatabase::set, populate_assert_database, resolve_assert_message);
  AssertDatabase const database(some<ExprTranslatorCore>(), {});
  // The temporary is called at once, so one line needs both the constructor and the call operator.
  IntermediatesFactory(some<ComponentModel>(), value_name())();
  AssertDatabaseException(some<brf::MessageId>(), u"").clone();
}

}  // namespace

// The five functions have internal linkage and no caller, so the compiler could discard them
// together with their references. Taking their addresses keeps their bodies, although main calls
// none of them. A function added above has to be listed here, or it tests nothing.
int main() { use(result_values, units, defaults, translation, evaluation); }
