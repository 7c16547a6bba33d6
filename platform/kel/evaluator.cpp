/*
 * Computes the constant value of an expression graph by recursive descent. Each public entry point
 * builds one Evaluation, which strips tags, picks a method by the kind of the node, and first
 * computes the operands that this kind needs. An absent result means that a dynamic node had no
 * value: it passes straight up through the callers, and the node responsible stays recorded for
 * the message. Failed assertions and misfit operands travel as exceptions instead. Values of
 * shared nodes and checked assertion groups are remembered for one Evaluation only, and each call
 * of a function body gets its own.
 */
#include "platform/kel/evaluator.hpp"

#include <iostream>
#include <set>
#include <unordered_map>

#include <boost/container/small_vector.hpp>

#include "platform/brf/stack_headroom.hpp"
#include "platform/kel/array_ops.hpp"
#include "platform/kel/messages.hpp"
#include "platform/kel/tags.hpp"
#include "platform/kel/walk.hpp"

namespace kel::core {
namespace {

using MaybeConstant = boost::optional<Constant>;
using Values = std::span<Constant const>;

/// The name of a dynamic node. Its whole text could be of any length.
std::string name_of(Expression const& node) {
  // A path gives its text and a Dot only the name of its member, not the bundle it selects from. A
  // kind with a static name gives that, so a Der node becomes "der". Anything else gives an empty
  // string.
  return node.visit([](ValuePath const& path) { return path.string(); },
                    [](SubsystemValuePath const& path) { return (path.subsystem + path.path).string(); },
                    [](Dot const& dot) { return dot.id().string(); },
                    []<class K>(K const&) {
                      if constexpr (requires { K::name; }) return std::string(K::name);
                      return std::string();
                    });
}

/// Whether an untagged predicate has the form `guard | p`, as one from a branch of a conditional does.
bool is_guarded(Expression const& predicate) {
  // An Or with three or more operands does not count, because the callers treat the first operand
  // as the guard and the last as what it guards.
  auto const* op = predicate.getIf<Op>();
  return op && op->id() == lang::core::op::Id::Or && op->operands().size() == 2;
}

/// Those of the outermost origin tag, past any guards.
std::span<Origin const> origins_of(Expression const& predicate) {
  // Stepping to the last operand serves both cases: a tag has just one, and in `guard | p` the
  // last is `p`. A tag that carries other data is passed over, and the walk ends at the first node
  // that is neither a tag nor a guard.
  for (Expression const* inner = &predicate;; inner = &operands(*inner).back()) {
    if (auto const* tag = inner->getIf<Tag>()) {
      // A single origin is viewed in place as a span of one. The result therefore points into the
      // predicate's own tag and must not outlive it.
      if (auto const* origin = tag->data().getIf<Origin>()) return {origin, 1};
      if (auto const* origins = tag->data().getIf<Origins>()) return *origins;
    } else if (!is_guarded(*inner)) {
      return {};
    }
  }
}

brf::Stack frames_of(Expression const& predicate, NoteMapperFcn const& note) {
  brf::Stack frames;
  // Without a mapper, notes cannot be turned into file names, so the exception carries no frames.
  if (!note) return frames;
  for (Origin const& origin : origins_of(predicate)) {
    brf::LineColumn const& begin = origin.range().begin;
    frames.push_back({brf::FileName(note(origin.file()).string()), note(origin.first()).string(), begin.line,
                      begin.column});
  }
  return frames;
}

/// The evaluation of one expression, or of the body of one call. It gives none from the first dynamic node
/// without a value on.
///
/// The helpers marked noinline keep their locals out of the frames of the levels that do not need them:
/// inlined, they would widen every level, and a deep expression would reach the end of the stack three
/// times sooner.
class Evaluation {
 public:
  explicit Evaluation(ExpressionEvaluator const& callbacks) : callbacks_(callbacks) {}

  /// Nothing leads back to the root, so it is not remembered.
  MaybeConstant run(Expression const& root) {
    return compute(*detail::Untagged(root, detail::all_tags).expression);
  }

  /// The node that had no value.
  Expression const& obstacle() const { return *obstacle_; }

 private:
  MaybeConstant value(Expression const& tagged) {
    auto const [expression, shared] = detail::Untagged(tagged, detail::all_tags);
    // A constant is already its own value, so remembering it would gain nothing. A node with a
    // single way to it is not met again and skips the map too.
    return shared && !expression->is<Constant>() ? remembered(*expression) : compute(*expression);
  }

  MaybeConstant remembered(Expression const& node) {
    auto const known = values_.find(node.identity());
    MaybeConstant result = known == values_.end() ? compute(node) : known->second;
    // The map is searched afresh because compute may have inserted operands meanwhile, which can
    // invalidate `known`. An absent result is not stored, since it ends the whole evaluation
    // anyway.
    if (result) values_.try_emplace(node.identity(), *result);
    return result;
  }

  // Expects a node without tags. Each level of recursion, function bodies included, passes through
  // here, which is why the stack is checked at this one place. The kinds that must not have all
  // their operands computed are handled before strict.
  MaybeConstant compute(Expression const& node) {
    brf::check_stack_headroom();
    if (auto const* constant = node.getIf<Constant>()) return *constant;
    if (node.id() >= first_dynamic_kind) return lookUp(node);
    if (auto const* conditional = node.getIf<Conditional>()) return branch(conditional->operands());
    if (auto const* assertion = node.getIf<Assertion>()) {
      // The assertions come first, so a failing one raises its own message before computing `in()`
      // can raise a less helpful one.
      return check(*assertion) ? value(assertion->in()) : boost::none;
    }
    return strict(node);
  }

  [[gnu::noinline]] MaybeConstant lookUp(Expression const& node) {
    // Set before the outcome is known, and overwritten by each later lookup. This suffices because
    // the first absent value stops the evaluation: if `a` has a value and `b` does not, the last
    // node recorded is `b`.
    obstacle_ = &node;
    auto const* path = node.getIf<ValuePath>();
    if (!path) return boost::none;
    auto const parameter = std::find(parameters_.begin(), parameters_.end(), *path);
    // A parameter hides a symbol of the same path. Paths that are not parameters go to the symbol
    // callback, even inside a function body.
    if (parameter != parameters_.end()) return arguments_[parameter - parameters_.begin()];
    return callbacks_.symbolFcn()(*path);
  }

  // Three outcomes must be kept apart: true, false, and none when the condition has no value.
  // Callers test for none before they look at the truth.
  [[gnu::noinline]] boost::optional<bool> truth(Expression const& condition) {
    MaybeConstant const result = value(condition);
    return result ? boost::make_optional(array_ops::holds(*result)) : boost::none;
  }

  // The branch not taken is never computed, so it may contain dynamic nodes without a value or
  // operands that would raise an error.
  MaybeConstant branch(std::span<Expression const> parts) {
    auto const holds = truth(parts[0]);
    return holds ? value(parts[*holds ? 1 : 2]) : boost::none;
  }

  /// A guard that holds decides: what it guards belongs to a branch that is not taken.
  boost::optional<bool> satisfied(Expression const& predicate) {
    for (Expression const* rest = &predicate;;) {
      Expression const& node = skip_tags(*rest, detail::all_tags);
      if (!is_guarded(node)) return truth(*rest);
      // None differs from false here, so this returns both for a guard that holds and for one
      // without a value. Only a false guard leads on to what it guards. In `g1 | (g2 | p)` with g1
      // false and g2 true, the result is true and `p` is not computed.
      if (auto const guard = truth(operands(node).front()); guard != false) return guard;
      rest = &operands(node).back();
    }
  }

  /// Whether every predicate had a value. A group that many nodes share is checked, and warns, once.
  [[gnu::noinline]] bool check(Assertion const& assertion) {
    Expression const& group = assertion.operands()[1];
    // The key includes the reports, so the same predicates with other messages are checked again.
    // An unshared group has one owner and needs no entry.
    if (group.isShared() && !checked_.emplace(group.identity(), assertion.reports().data()).second)
      return true;
    auto const predicates = assertion.predicates();
    for (std::size_t i = 0; i < predicates.size(); ++i) {
      auto const holds = satisfied(predicates[i]);
      // False means that a value is missing, not that the assertion failed. Warnings from earlier
      // predicates have been given by then.
      if (!holds) return false;
      if (!*holds) report(assertion.reports()[i], predicates[i]);
    }
    return true;
  }

  [[gnu::noinline]] void report(AssertReport const& failure, Expression const& predicate) const {
    std::u16string const text = failure.msg.string().empty() ? u"Assertion failed." : failure.msg.string();
    // Every type but Warning ends the evaluation. After a warning, the remaining predicates are
    // still checked and the value is still computed.
    if (failure.type != lang::core::AssertType::Warning) {
      throw FailedAssertion(failure.id, text, frames_of(predicate, callbacks_.noteMapper()));
    }
    callbacks_.warningFcn()(failure.id, text);
  }

  /// A node that needs the values of all its operands.
  MaybeConstant strict(Expression const& node) {
    // Operands are computed from left to right, and the first one without a value stops the loop.
    // The span is taken only after the loop, since growing the vector may move its elements.
    boost::container::small_vector<Constant, 2> values;
    for (Expression const& operand : operands(node)) {
      MaybeConstant result = value(operand);
      if (!result) return boost::none;
      values.push_back(std::move(*result));
    }
    Values const in(values.data(), values.size());
    auto const* call = node.getIf<FunctionCall>();
    return call ? invoke(call->callee(), in) : combine(node, in);
  }

  [[gnu::noinline]] MaybeConstant invoke(Function const& function, Values arguments) {
    if (arguments.size() != function.parameters().size()) {
      throw brf::error<msg::ArgumentCountMismatch>(function.parameters().size(), arguments.size());
    }
    // The nodes of a body are the same objects in every call, so values remembered for one set of
    // arguments would be wrong for the next. A fresh Evaluation keeps them apart. Its view of the
    // arguments stays valid because the caller's vector outlives this call.
    Evaluation body(callbacks_);
    body.parameters_ = function.parameters();
    body.arguments_ = arguments;
    MaybeConstant result = body.run(function.body());
    // The node belongs to the function's definition, not to `body`, so the pointer may leave this
    // scope.
    obstacle_ = body.obstacle_;
    return result;
  }

  Constant invoke(brf::BasicHcIdPath<1> const& path, Values arguments) const {
    MaybeConstant result = callbacks_.functionFcn()(path, {arguments.begin(), arguments.end()});
    // An unknown function raises an error instead of giving none, so tryEvaluate raises it as
    // well.
    if (!result) throw brf::error<msg::UnknownFunction>(path.string());
    return std::move(*result);
  }

  // Relies on `in` having one value per operand, in order. An ArrayConditional arrives here with
  // both alternatives computed, unlike a Conditional. The last handler catches a kind that compute
  // should have handled earlier, or a new one without a case.
  [[gnu::noinline]] MaybeConstant combine(Expression const& node, Values in) const {
    using namespace array_ops;
    return node.visit([&](Colon const&) { return colon(in[0], in[1], in[2]); },  //
                      [&](Eye const& kind) { return eye(kind.order()); },
                      [&](UniformArray const& kind) { return uniform(in[0], kind.size()); },
                      [&](Op const& kind) { return lang::core::apply(kind.id(), in); },
                      [&](Accum const& kind) { return accumulate(in[0], kind.id()); },
                      [&](Extrema const& kind) { return extremum_position(in[0], kind.id()); },
                      [&](ArrayConditional const&) { return choose(in[0], in[1], in[2]); },
                      [&](BlockIndex const&) { return block_index(in[0], in.subspan(1)); },
                      [&](ArrayIndex const&) { return array_index(in[0], in[1]); },
                      [&](ScalarIndex const&) { return scalar_index(in[0], in.subspan(1)); },
                      [&](Extract const& kind) { return extract(in[0], kind.id()); },
                      [&](Concatenate const& kind) { return concatenate(kind.dimension(), in); },
                      [&](Join const&) {
                        return Constant(lang::core::Tuple({in.begin(), in.end()}));
                      },
                      [&](Reshape const& kind) { return reshape(in[0], kind.size()); },
                      [&](Repmat const& kind) { return repmat(in[0], kind.size()); },
                      [&](Conversion const& kind) { return convert(kind.id(), in[0]); },
                      [&](ToArray const&) { return to_array(in[0]); },
                      [&](PathCall const& kind) { return invoke(kind.callee(), in); },
                      [](auto const&) -> Constant {
                        throw std::logic_error("this kind is not computed from its operands");
                      });
  }

  ExpressionEvaluator const& callbacks_;
  // Empty outside a function body. Within one, the argument at the same index belongs to each
  // parameter; invoke has compared the counts.
  std::span<ValuePath const> parameters_;
  Values arguments_;
  std::unordered_map<void const*, Constant> values_;  // of shared nodes
  std::set<std::pair<void const*, AssertReport const*>> checked_;
  // Null until the first dynamic node is met, so obstacle() may be called only after run has given
  // none.
  Expression const* obstacle_ = nullptr;
};

void write_warning(brf::MessageId const& id, std::u16string const& text) {
  std::string line = "Warning (" + id.string() + "): " + brf::to_string_lossy(text);
  // Keeps a text of several lines on one line of output; the final newline is added afterwards.
  std::replace(line.begin(), line.end(), '\n', ' ');
  std::cerr << line + '\n';
}

}  // namespace

FunctionEvalFcn defaultFunctionEvalFcn() {
  return [](brf::BasicHcIdPath<1> const&, lang::core::Constants const&) { return MaybeConstant(); };
}

SymbolEvalFcn defaultSymbolEvalFcn() {
  return [](ValuePath const&) { return MaybeConstant(); };
}

WarningHandleFcn defaultWarningHandleFcn() { return write_warning; }

Constant ExpressionEvaluator::evaluate(Expression const& expression) const {
  // Kept in a variable because the obstacle is read after the run.
  Evaluation evaluation(*this);
  MaybeConstant result = evaluation.run(expression);
  if (!result) throw brf::error<msg::NoConstantValue>(name_of(evaluation.obstacle()));
  return std::move(*result);
}

MaybeConstant ExpressionEvaluator::tryEvaluate(Expression const& expression) const {
  return Evaluation(*this).run(expression);
}

}  // namespace kel::core
