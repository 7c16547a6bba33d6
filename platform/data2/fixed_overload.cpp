/*
 * Builds overloads from declared rules. For each call, Declaration creates one Binding, which
 * works out the declared terms from the call's arguments. The constraints are tested first, then
 * each argument is coerced to its declared type, and the construct function turns them into
 * expressions that are paired with the declared result types. A constraint or an argument that
 * does not fit ends the attempt with a Mismatch. The one Binding must serve all these steps,
 * because it remembers the common units already chosen.
 */
#include "platform/data2/fixed_overload.hpp"

#include <boost/container/small_vector.hpp>

#include "platform/brf/immortal.hpp"
#include "platform/brf/stack_headroom.hpp"
#include "platform/data2/operands.hpp"
#include "platform/kel/evaluator.hpp"
#include "platform/lang/op.hpp"

namespace data2::kel {
namespace {

using ::kel::core::Expression;
using lang::core::Constant;
using TypeExprs = lang::core::tmpl::Expressions<core::TypeExpr>;
using Unit = units2::core::Expr;

/// Gives the terms of a declaration their values for one call.
class Binding {
 public:
  // Keeps references only, so the call and the declaration must outlive the binding.
  Binding(Call const& call, std::vector<brf::HcId> const& names, TypeExprs const& argumentTypes)
      : call_(call), names_(names), argumentTypes_(argumentTypes) {}

  // Positional arguments come first, then the named ones in declared order: after two positional
  // arguments, index 2 means `names_[0]`. The search result is used unchecked, so the call must
  // already match the signature.
  TypedExpression const& argument(std::size_t i) const {
    if (i < call_.arguments.size()) return call_.arguments[i];
    return std::ranges::find(call_.namedArguments, names_.at(i - call_.arguments.size()),
                             &NamedArguments::value_type::first)
        ->second;
  }

  // A constraint may yield a number, such as a data type's, hence the conversion to logical.
  bool holds(core::ConstantExpr const& constraint) {
    return lang::core::convert(lang::core::type::Id::Logical, valueOf(constraint)).get<bool>();
  }

  core::Type typeOf(core::TypeExpr const& term) {
    return {dataTypeOf(term.dataType), sizeOf(term.size), unitOf(term.unit)};
  }

 private:
  core::Type const& argumentType(std::size_t i) const { return argument(i).type(); }

  Constant valueOf(core::ConstantExpr const& term) {
    // An operator's operands come back into this method, so each level of nesting passes this
    // check.
    brf::check_stack_headroom();
    return term.visit(
        [&](core::Commensurate x) -> Constant {
          return units_can_meet(argument(x.first), argument(x.second));
        },
        [&](core::SameSize x) -> Constant {
          return argumentType(x.first).size() == argumentType(x.second).size();
        },
        [&](core::IsScalar x) -> Constant { return argumentType(x.argument).size().isScalar(); },
        [&](core::Unitless const& x) -> Constant { return unitOf(x.unit).isOne(); },
        [&](core::FromDataType const& x) -> Constant { return static_cast<int>(dataTypeOf(x.dataType)); },
        [&](core::ConstantOp const& x) {
          return lang::core::apply(x.id(),
                                   brf::transformed(x.operands(), [&](auto& y) { return valueOf(y); }));
        });
  }

  /// The data type that an argument has in its declared unit: double, if it must be rescaled.
  lang::core::type::Id argumentDataType(std::size_t i) {
    TypedExpression const& given = argument(i);
    Unit const unit = unitOf(argumentTypes_[i].unit);
    // An integer already in the declared unit stays an integer, while one that must be scaled
    // counts as double. An argument that cannot take the unit keeps its own type here and is left
    // for `coerced` to reject.
    return (can_take_unit(given, unit) ? take_unit(given, unit) : given).type().dataType();
  }

  lang::core::type::Id dataTypeOf(core::DataTypeExpr const& term) {
    return term.visit([](lang::core::type::Id id) { return id; },
                      [&](core::ArgDataType x) { return argumentDataType(x.argument); },
                      [&](core::CommonDataType x) {
                        return call_.conventions.typeCombiner(argumentDataType(x.first),
                                                              argumentDataType(x.second));
                      },
                      [&](core::DifferenceDataType x) {
                        // Goes through the common type of both arguments, so the combiner sees
                        // their types after any rescaling, and then asks what subtracting two such
                        // values gives.
                        auto const common = dataTypeOf(common_data_type(x.first, x.second));
                        return lang::core::op::result_type(lang::core::op::Id::Subtract, common, common);
                      });
  }

  lang::core::ArraySize sizeOf(core::SizeExpr const& term) const {
    return term.visit([](lang::core::ArraySize const& size) { return size; },
                      [&](core::ArgSize x) { return argumentType(x.argument).size(); });
  }

  Unit unitOf(core::UnitExpr const& term) {
    return term.visit([](core::UnitProduct const& x) { return x.unit; },
                      [&](core::ArgUnit x) { return argumentType(x.argument).unit(); },
                      [&](core::CommonUnit x) { return commonUnit(x); });
  }

  /// A declaration repeats the term, but the combiner, which may have a listener, is asked once.
  Unit commonUnit(core::CommonUnit term) {
    // The order of the pair matters: (0, 1) and (1, 0) are separate entries, as the combiner could
    // answer them differently.
    for (auto const& [known, unit] : commonUnits_) {
      if (known.first == term.first && known.second == term.second) return unit;
    }
    TypedExpression const &a = argument(term.first), &b = argument(term.second);
    // Without a common unit any will do: one of the two then fails to take it.
    Unit const unit = units_can_meet(a, b) ? meeting_unit(call_.conventions, a, b) : a.type().unit();
    commonUnits_.emplace_back(term, unit);
    return unit;
  }

  Call const& call_;
  std::vector<brf::HcId> const& names_;
  TypeExprs const& argumentTypes_;
  // One pair fits without a heap allocation.
  boost::container::small_vector<std::pair<core::CommonUnit, Unit>, 1> commonUnits_;
};

// The callable that the overload stores. What belongs to a single call lives in the Binding, so
// the declaration stays unchanged between calls.
struct Declaration {
  Signature signature;
  core::ConstantExprs constraints;
  TypeExprs resultTypes;
  // One for each argument, positional ones first and then those of `signature.names`, in that
  // order.
  TypeExprs argumentTypes;
  FixedFunctionOverload::ConstructFcn construct;

  Outcome operator()(Call const& call) const {
    Binding binding(call, signature.names, argumentTypes);
    // Stops at the first constraint that fails, so later constraints and the argument types are
    // worked out only when the earlier ones hold.
    for (core::ConstantExpr const& constraint : constraints) {
      if (!binding.holds(constraint)) return Mismatch::Types;
    }
    FixedFunctionOverload::KelConstructionInfo info;
    info.arguments.reserve(argumentTypes.size());
    for (std::size_t i = 0; i < argumentTypes.size(); ++i) {
      auto const argument = coerced(binding.argument(i), binding.typeOf(argumentTypes[i]), mustBeConstant(i));
      if (argument.is<Mismatch>()) return argument.get<Mismatch>();
      info.arguments.push_back(argument.get<Expression>());
    }
    // The call's transform may be empty, but the construct function is promised one that it can
    // call.
    static auto const& identity = brf::immortal<Transform>(std::identity());
    return withTypes(binding, construct(info, call.transform ? call.transform : identity));
  }

  // Asks under the form in which the argument is passed. With three arguments and one name, index
  // 2 is looked up by that name and not as position 2, so `constants` must list it by name.
  bool mustBeConstant(std::size_t i) const {
    auto const argument = i < signature.numPositional ? core::ArgSpec(core::ArgIndex(i))
                                                      : signature.names[i - signature.numPositional];
    return signature.requiredConstants.count(argument) > 0;
  }

  static brf::TaggedUnion<Mismatch, Expression> coerced(TypedExpression const& argument,
                                                        core::Type const& declared, bool toConstant) {
    // Both tests come before `take_unit` and Coerce: Coerce throws for such arguments, whereas a
    // Mismatch is an ordinary outcome. Their order also decides which reason is reported when
    // several apply.
    if (!can_take_unit(argument, declared.unit())) return Mismatch::Units;
    if (argument.type().size().numElements() != declared.size().numElements()) return Mismatch::Sizes;
    TypedExpression const inUnit = take_unit(argument, declared.unit());
    if (!toConstant) return Coerce()(inUnit.type(), inUnit.expr(), declared);

    auto const value = known_value(inUnit.expr());
    if (!value) return Mismatch::NotConstant;
    // Coercion may wrap the value in conversion or reshape nodes; evaluating them leaves the bare
    // constant that the construct function expects.
    return Expression(::kel::core::ExpressionEvaluator().evaluate(Coerce()(inUnit.type(), *value, declared)));
  }

  // Only the number of results is checked, so the construct function must itself build expressions
  // of the declared types. A result in a common unit gets the very unit to which the arguments
  // were brought, since the binding remembers it.
  TypedExpressions1 withTypes(Binding& binding, ::kel::core::Expressions const& results) const {
    if (results.size() != resultTypes.size())
      throw std::logic_error("an overload must construct one expression for each result type");
    TypedExpressions outputs;
    for (std::size_t i = 0; i < results.size(); ++i)
      outputs.push_back({binding.typeOf(resultTypes[i]), results[i]});
    return TypedExpressions1(std::move(outputs));
  }
};

}  // namespace

FunctionOverload fixed_overload(core::ConstantExprs constraints, TypeExprs resultTypes,
                                TypeExprs argumentTypes, FixedFunctionOverload::ConstructFcn construct,
                                std::vector<core::ArgSpec> const& constants, std::vector<brf::HcId> names) {
  // Must precede the subtraction, which is unsigned: one argument with two names would wrap around
  // to a huge count.
  if (names.size() > argumentTypes.size())
    throw std::invalid_argument("an overload cannot have more names than arguments");
  std::size_t const numPositional = argumentTypes.size() - names.size();
  Signature const signature{numPositional, std::move(names), {constants.begin(), constants.end()}};
  // The signature is copied twice: into the overload itself, and into the Declaration, which needs
  // it to find named arguments and required constants.
  return {signature, Declaration{signature, std::move(constraints), std::move(resultTypes),
                                 std::move(argumentTypes), std::move(construct)}};
}

}  // namespace data2::kel
