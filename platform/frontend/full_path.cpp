/*
 * Replaces the references that the caller's resolvers can find with FullPathVariable nodes.
 * ToFullPath plugs into the ExprTransformVisitor walk: a variable is first turned into a ValueRef,
 * and both kinds then meet in resolved, which builds the new node. A resolver that finds nothing
 * leaves the node in place, and the walk goes on below it.
 */
#include "platform/frontend/full_path.hpp"

#include "platform/frontend/children.hpp"
#include "platform/frontend/errors.hpp"
#include "platform/frontend/expr_transform.hpp"
#include "platform/frontend/messages.hpp"
#include "platform/frontend/to_string.hpp"

namespace korvane::compiler::core {
namespace {

// Gives the single result for a variable the same form as the list for a value reference. None
// becomes an empty list, which resolved takes as not found.
LRScalars as_list(boost::optional<LRScalar> const& found) { return found ? LRScalars{*found} : LRScalars(); }

// FullPathVariable has no override here, so an existing full path is kept and only what lies below
// it is transformed.
class ToFullPath final : public ExprTransformVisitor {
 public:
  ToFullPath(ResolveVariableFcn const& resolveVariable, ResolveValueRefFcn const& resolveValueRef,
             ResolveOutputFcn const& resolveOutput, InstancePath const& componentPath,
             DecideFcn const& decide)
      : ExprTransformVisitor(decide),
        resolveVariable_(resolveVariable),
        resolveValueRef_(resolveValueRef),
        resolveOutput_(resolveOutput),
        componentPath_(componentPath) {}

 private:
  using ExprTransformVisitor::operator();

  boost::optional<Expr> operator()(Variable const& variable) override {
    // With named arguments the variable itself is kept, but the walk still transforms the
    // expressions inside its tail.
    if (variable.tail() && !variable.tail()->namedArgs().empty()) return boost::none;
    auto const reference = to_valueref(variable);
    // Without a ValueRef the resolvers cannot be asked, so this ends the whole transformation
    // instead of keeping the variable.
    if (!reference) {
      throw make_msg_exe(frontend_msg::PathIndexNotLiteral::make(to_user_string(Expr(variable))),
                         variable.location());
    }
    // A name with a leading path, such as a.b, goes to the value reference resolver. A plain b
    // goes to the variable resolver.
    if (!variable.leadingPath().empty()) return (*this)(*reference);
    return resolved(*reference, as_list(resolveVariable_(variable)));
  }

  boost::optional<Expr> operator()(ValueRef const& reference) override {
    return resolved(reference, resolveValueRef_(reference));
  }

  boost::optional<Expr> operator()(MRVIndex const& output) override {
    auto const* callee = output.expr().getIf<Variable>();
    // Only a bare name that no let binds is looked up as the source of an output. The checks on
    // `callee` must follow the null test.
    if (!callee || !callee->leadingPath().empty() || callee->tail() || isLetBound(output.expr())) {
      return boost::none;
    }
    // rvIndex counts from 0 and the resolver from 1, so index 0 asks for output 1.
    brf::Positive<unsigned long> const number(output.rvIndex() + 1);
    auto const found = resolveOutput_(number, callee->id().id(), output.location());
    if (!found) return boost::none;
    return Expr(FullPathVariable({found->fullPath(componentPath_)}, {}, {}, output.range()));
  }

  // Several items may be found, and the new node then carries one path for each, in the same
  // order.
  boost::optional<Expr> resolved(ValueRef const& reference, LRScalars const& found) {
    if (found.empty()) return boost::none;
    auto paths = brf::transformed(found, [&](LRScalar const& item) { return item.fullPath(componentPath_); });
    return Expr(FullPathVariable(std::move(paths), rewrittenSubs(reference), reference.originalVariable(),
                                 reference.range()));
  }

  // The walk does not enter a replacement, so subscripts are transformed here: in x(k), k is
  // resolved too. A tail of another kind, or no tail, gives an empty result.
  brf::SharedOptional<ParenSubs> rewrittenSubs(ValueRef const& reference) {
    auto const* subs = reference.tail() ? reference.tail()->getIf<ParenSubs>() : nullptr;
    if (!subs) return {};
    return map_children(*subs, [this](Expr const& subscript) { return process(subscript); });
  }

  // These are references, not copies, so the resolvers and the path must outlive the visitor. The
  // function below uses it within a single statement.
  ResolveVariableFcn const& resolveVariable_;
  ResolveValueRefFcn const& resolveValueRef_;
  ResolveOutputFcn const& resolveOutput_;
  InstancePath const& componentPath_;
};

}  // namespace

Expr to_full_path(ResolveVariableFcn const& resolveVariable, ResolveValueRefFcn const& resolveValueRef,
                  ResolveOutputFcn const& resolveOutput, InstancePath const& componentPath, Expr const& expr,
                  DecideFcn const& decide) {
  return ToFullPath(resolveVariable, resolveValueRef, resolveOutput, componentPath, decide).process(expr);
}

// Serves callers with one resolver for everything, by passing each variable to it as a ValueRef.
Expr to_full_path(ResolveValueRefFcn const& resolve, InstancePath const& componentPath, Expr const& expr) {
  auto const resolveVariable = [&](Variable const& variable) -> boost::optional<LRScalar> {
    // value() would raise on none, but the visitor calls this only after its own to_valueref on
    // the same variable has succeeded.
    auto const found = resolve(to_valueref(variable).value());
    if (found.empty()) return boost::none;
    // Just the first of several matches is used for a plain variable, whereas a ValueRef keeps
    // them all.
    return found.front();
  };
  // Finding no output keeps each MRVIndex as a node, while the expression below it is still
  // transformed.
  auto const noOutput = [](auto const&...) { return boost::optional<LRScalar>(); };
  return to_full_path(resolveVariable, resolve, noOutput, componentPath, expr);
}

}  // namespace korvane::compiler::core
