#include <boost/unordered_map.hpp>
#include <boost/unordered_set.hpp>

#include "assert/populate.hpp"
#include "korvane/dependency_order.hpp"
#include "korvane/item_evaluator.hpp"
#include "korvane/path_description.hpp"
#include "korvane/unit_conversion.hpp"
#include "korvane/variable_attributes.hpp"
#include "messages/messages.hpp"
#include "platform/brf/attempt.hpp"
#include "platform/brf/stack_headroom.hpp"
#include "platform/frontend/children.hpp"
#include "platform/frontend/instance_path.hpp"
#include "platform/frontend/used_ids.hpp"
#include "util/constant_translator.hpp"
#include "util/value_evaluator.hpp"

namespace korvane::compiler::core {
namespace {

using Entry = SymbolTableItem<ModelItem>;
using Results = ItemEvaluator::Results;

data2::core::Value const& require_concrete_value(Expr const& evaluated) {
  if (auto const* concrete = evaluated.getIf<ConcreteValueExpr>()) return concrete->value();
  throw make_exe<msg::InvalidFieldValueArray>(expr_location(evaluated));
}

boost::optional<TypedExpression> lookup_evaluated_value(Results const& results, UniquePath const& path) {
  auto const found = results.find(path);
  if (found == results.end()) return boost::none;
  return TypedExpression(ItemEvaluator::extractValue(found->second));
}

Expr to_evaluated_expr(TranslatedExpr const& translated, ExprTranslator const& translator,
                       brf::Range const& range) {
  ValueEvaluator const evaluate(translator, range.begin());
  auto const* record = translated.getIf<FieldValueArray>();
  if (!record) return ConcreteValueExpr(evaluate(first_typed_expression(translated, range.begin())), range);
  auto const to_pair = [](auto const& field) {
    return IdentValuePair(Ident(field.first), ConcreteValueExpr(field.second));
  };
  return FieldValueArrayExpr(brf::transformed(evaluate(*record), to_pair), range);
}

Expr evaluate_init_value(Expr const& initValue, ExprTranslator const& translator,
                         std::u16string const& objectName) {
  try {
    return to_evaluated_expr(translator(initValue, 1), translator, expr_range(initValue));
  } catch (brf::NestingTooDeep const&) {
    throw;
  } catch (brf::MessageException& failure) {
    if (!objectName.empty()) failure.addObject(objectName);
    throw;
  }
}

/// Which calls mean the same wherever they stand, as the keys of an MRVCache must: those that name no local
/// name and read no `end` of a subscript around them, in their arguments or in the body of a language
/// function that they call, through other functions too. Each function is looked through once.
class SelfContainedCalls {
 public:
  explicit SelfContainedCalls(KVNFcnEnv const& functions) : functions_(functions) {}

  bool operator()(Expr const& call) {
    if (!UsedIds(call).empty()) return false;
    Contents const own = contents_of(call);
    return !own.readsEnd && std::none_of(own.calls.begin(), own.calls.end(),
                                         [this](FunctionKey const& function) { return readsEnd(function); });
  }

 private:
  using FunctionKey = std::pair<IdPath, boost::optional<brf::HcId>>;

  /// What an expression holds itself, without looking into the functions that it calls.
  struct Contents {
    bool readsEnd = false;
    std::vector<FunctionKey> calls = {};
  };

  static Contents contents_of(Expr const& expr) {
    Contents found;
    gather(expr, found);
    return found;
  }

  static void gather(Expr const& expr, Contents& found) {
    brf::check_stack_headroom();
    if (expr.is<EndIndex>()) found.readsEnd = true;
    if (auto const* call = expr.getIf<KorvaneFunctionCall>()) found.calls.push_back({call->path(), {}});
    if (auto const* call = expr.getIf<KorvaneLocalFunctionCall>())
      found.calls.push_back({call->path(), call->fcnId()});
    for_each_child(expr, [&](Expr const& child) { gather(child, found); });
  }

  /// Whether the function, or one that it reaches, reads `end`. One walk looks through each function that
  /// it reaches and has no answer yet, and keeps an answer for each, so that each function and each call is
  /// looked at once, however many searches reach it. The answer is exact for each function of a cycle too.
  bool readsEnd(FunctionKey const& function) {
    if (auto const known = answers_.find(function); known != answers_.end()) return known->second;
    Reach const reach = reachFrom(function);
    std::vector<bool> const reads = reachesAReader(reach);
    for (std::size_t k = 0; k < reach.functions.size(); ++k) answers_.emplace(reach.functions[k], reads[k]);
    return reads.front();
  }

  /// The functions without an answer that a walk reaches from one of them, the first, each with the
  /// numbers of those that call it; and those that read `end` themselves or call one known to.
  struct Reach {
    std::vector<FunctionKey> functions;
    std::vector<std::vector<std::size_t>> callers;
    std::vector<std::size_t> readers = {};
  };

  Reach reachFrom(FunctionKey const& function) {
    Reach reach{.functions = {function}, .callers = {{}}};
    boost::unordered_map<FunctionKey, std::size_t, brf::Hash> numbers{{function, 0}};
    for (std::size_t caller = 0; caller < reach.functions.size(); ++caller) {
      Contents const body = bodyOf(reach.functions[caller]);
      if (body.readsEnd) reach.readers.push_back(caller);
      for (FunctionKey const& callee : body.calls) {
        if (auto const known = answers_.find(callee); known != answers_.end()) {
          if (known->second) reach.readers.push_back(caller);
          continue;
        }
        auto const [number, added] = numbers.emplace(callee, reach.functions.size());
        if (added) {
          reach.functions.push_back(callee);
          reach.callers.emplace_back();
        }
        reach.callers[number->second].push_back(caller);
      }
    }
    return reach;
  }

  /// For each function reached, whether a reader of `end` can be reached from it: the readers, and then the
  /// callers of each function marked.
  static std::vector<bool> reachesAReader(Reach const& reach) {
    std::vector<bool> reaches(reach.functions.size(), false);
    std::vector<std::size_t> spreading;  // marked, while their callers are not yet
    auto const mark = [&](std::size_t function) {
      if (!reaches[function]) spreading.push_back(function);
      reaches[function] = true;
    };
    for (std::size_t const reader : reach.readers) mark(reader);
    while (!spreading.empty()) {
      std::size_t const function = spreading.back();
      spreading.pop_back();
      for (std::size_t const caller : reach.callers[function]) mark(caller);
    }
    return reaches;
  }

  /// A function that cannot be loaded counts as reading `end`: its call is translated anew, and fails there.
  /// Bodies are not kept: a walk enters only functions without an answer, and leaves an answer for each.
  Contents bodyOf(FunctionKey const& function) const {
    return brf::attempt([&] { return contents_of(Expr(translate_function_to_let(load(function)))); })
        .value_or(Contents{.readsEnd = true});
  }

  VFKVNFunction load(FunctionKey const& function) const {
    auto const& [path, localName] = function;
    return localName ? functions_.localLoadFcn(path, *localName) : functions_.loadFcn(path);
  }

  KVNFcnEnv functions_;
  boost::unordered_map<FunctionKey, bool, brf::Hash> answers_;
};

/// The items under evaluation, each of which needs the next.
class DependencyChain {
 public:
  explicit DependencyChain(brf::HcId const& modelName) : modelName_(modelName) {}

  /// Keeps an item in the chain while it lives. Raises CyclicDependencyInModel if the item is in it already.
  class Link {
   public:
    Link(DependencyChain& chain, UniquePath const& path, Expr const& initValue)
        : chain_(chain), needer_(chain.last_), path_(path), initValue_(initValue) {
      if (!chain.paths_.insert(path).second) throw cycleError();
      chain.last_ = this;
    }
    Link(Link const&) = delete;
    ~Link() {
      chain_.paths_.erase(path_);
      chain_.last_ = needer_;
    }

   private:
    brf::MessageException cycleError() const {
      std::vector<UniquePath> circle;
      for (Link const* link = needer_; link->path_ != path_; link = link->needer_)
        circle.push_back(link->path_);
      circle.push_back(path_);
      std::reverse(circle.begin(), circle.end());
      auto const name = [&](UniquePath const& path) {
        return qx::i18n::to_string(dotted_name(chain_.modelName_, path));
      };
      return with_frame(make_exe<msg::CyclicDependencyInModel>({}, brf::join(circle, ", ", name)),
                        expr_location(needer_->initValue_));
    }

    DependencyChain& chain_;
    Link const* needer_;
    UniquePath const& path_;
    Expr const& initValue_;
  };

 private:
  brf::HcId modelName_;
  boost::unordered_set<UniquePath, brf::Hash> paths_;
  Link const* last_ = nullptr;
};

/// One call of an ItemEvaluator.
class ModelEvaluation {
 public:
  /// Whether an item belongs in the results.
  using Selection = std::function<bool(Entry const&, UniquePath const&)>;

  ModelEvaluation(ItemEvaluator const& evaluator, AssertDatabase database, ComponentModel const& model,
                  Selection selects)
      : model_(model),
        selects_(std::move(selects)),
        evaluateReference_([this](UniquePath const& path) { return evaluateReferencedItem(path); }),
        translator_(evaluator.makeXlator(results_, cache_, evaluateReference_)),
        database_(std::move(database)),
        underway_(model.name()) {}
  ModelEvaluation(ModelEvaluation const&) = delete;

  /// Evaluates the selected items of the components that `entersComponent` accepts.
  Results run(ItemEvaluator::ModelFilter const& entersComponent) && {
    VisitFcns walk = assertion_registering_walk(database_);
    walk.item = [this](Entry const& entry, LookupVisitCursor const& cursor, boost::any const& state) {
      if (boost::any_cast<bool>(state)) evaluateSelectedItem(entry, cursor);
      visit_simple_recurse_sti(entry, cursor, state);
    };
    walk.componentState = [&](ComponentModel const& component, auto const&...) {
      return entersComponent(component);
    };
    walk.domainState = [](Domain const&, VisitCursor const&, boost::any const& state) { return state; };
    visit_cm_bc_sti(model_, walk, {});
    return std::move(results_);
  }

 private:
  void evaluateSelectedItem(Entry const& entry, LookupCursor const& cursor) {
    UniquePath const path = cursor.path();
    if (!selects_(entry, path) || results_.count(path) || !init_value(entry.item())) return;
    results_.emplace(path, evaluateItem(path, entry, cursor.objectName()));
  }

  boost::optional<TypedExpression> evaluateReferencedItem(UniquePath const& path) {
    if (auto known = lookup_evaluated_value(unselected_, path)) return known;
    Entry const& entry = unique_lookup1(path, model_);
    Results& target = selects_(entry, path) ? results_ : unselected_;
    if (!init_value(entry.item())) throw brf::BadGet(typeid(FieldValueArrayExpr));
    try {
      target.emplace(path, evaluateItem(path, entry, object_lookup1(path, model_)));
    } catch (brf::NestingTooDeep const&) {
      throw;
    } catch (brf::AttributedException& failure) {
      // Even where the model has no locations: decoration would otherwise evaluate the item again at each
      // level.
      if (failure.stack().empty()) attach_stack_frame(failure, expr_location(*init_value(entry.item())));
      throw;
    }
    return lookup_evaluated_value(target, path);
  }

  Expr evaluateItem(UniquePath const& path, Entry const& entry, std::u16string const& objectName) {
    Expr const& initValue = *init_value(entry.item());
    DependencyChain::Link const link(underway_, path, initValue);
    Expr const evaluated = evaluate_init_value(initValue, translator_, objectName);
    if (entry.item().is<Variable_>()) return evaluated;

    auto const& value = require_concrete_value(evaluated);
    return entry.item().is<Parameter>() ? reportParameter(path, entry, value) : evaluated;
  }

  Expr reportParameter(UniquePath const& path, Entry const& entry, data2::core::Value const& value) {
    auto const& parameter = entry.item().get<Parameter>();
    auto const conversion = parameter.conversion().value();
    auto const linear = convert_affine_unit(value, conversion);
    database_.set(path, linear, conversion, resolve_id_description(entry));
    return ConcreteValueExpr(linear, expr_range(parameter.initValue()));
  }

  ComponentModel const& model_;
  Selection selects_;
  Results results_;
  Results unselected_;
  MRVCache cache_;
  LookupUniquePathFcn evaluateReference_;
  ExprTranslator translator_;
  AssertDatabase database_;
  DependencyChain underway_;
};

}  // namespace

Results ItemEvaluator::operator()(ComponentModel const& model, ItemFilter const& itemFilter,
                                  ModelFilter const& modelFilter) const {
  auto const selects = [&](Entry const& entry, UniquePath const&) { return itemFilter(entry); };
  return ModelEvaluation(*this, AssertDatabase(core_, services_), model, selects).run(modelFilter);
}

Results ItemEvaluator::operator()(ComponentModel const& model, PathFilter const& pathFilter) const {
  auto const selects = [&](Entry const&, UniquePath const& path) { return pathFilter(path); };
  auto const every_component = [](ComponentModel const&) { return true; };
  return ModelEvaluation(*this, AssertDatabase(core_, services_), model, selects).run(every_component);
}

ExprTranslator ItemEvaluator::makeXlator(Results& results, MRVCache& cache,
                                         LookupUniquePathFcn& evaluateReference) const {
  auto const lookup_item_value = [&](UniquePath const& path) {
    auto known = lookup_evaluated_value(results, path);
    return known ? known : evaluateReference(path);
  };
  auto const self_contained = std::make_shared<SelfContainedCalls>(core_.kvnFcnEnv());
  auto const resolve_output = [&cache, self_contained](MRVIndex const& index, TranslateFcn const& translate) {
    return (*self_contained)(index.expr()) ? resolve_mrvindex(index, translate, cache)
                                           : default_resolve_mrvindex(index, translate);
  };
  return make_constant_translator(core_, services_, lookup_item_value, resolve_output);
}

data2::core::Value ItemEvaluator::extractValue(Expr const& result) {
  if (auto const* concrete = result.getIf<ConcreteValueExpr>()) return concrete->value();
  for (auto const& field : result.get<FieldValueArrayExpr>().pairs()) {
    if (field.ident().id() == value_name()) return field.value().get<ConcreteValueExpr>().value();
  }
  throw make_exe<msg::InvalidFieldValueArray>(expr_location(result));
}

}  // namespace korvane::compiler::core
