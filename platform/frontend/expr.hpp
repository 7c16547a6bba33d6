// Expressions of the language, with all their alternatives.
#pragma once

#include "platform/frontend/blocks.hpp"
#include "platform/frontend/calls.hpp"
#include "platform/frontend/leaves.hpp"
#include "platform/frontend/operations.hpp"
#include "platform/frontend/references.hpp"

namespace korvane::compiler::core {

namespace detail {

struct ExprNode final : ExprSummary {
  template <ExprAlternative A>
  explicit ExprNode(A&& alternative) : content(std::forward<A>(alternative)) {
    summarize();
  }
  ~ExprNode() override;

  ExprUnion const content;

 private:
  void summarize() noexcept;
};

}  // namespace detail

template <ExprAlternative A>
Expr::Expr(A&& alternative) : node_(new detail::ExprNode(std::forward<A>(alternative))) {}

inline ExprUnion const& Expr::content() const { return static_cast<detail::ExprNode const&>(*node_).content; }

inline std::uint64_t Expr::id() const { return content().id(); }

template <ExprAlternative A>
bool Expr::is() const {
  return content().is<A>();
}

template <ExprAlternative A>
A const* Expr::getIf() const {
  return content().getIf<A>();
}

template <ExprAlternative A>
A const& Expr::get() const {
  return content().get<A>();
}

template <class... Handlers>
decltype(auto) Expr::visit(Handlers&&... handlers) const {
  return content().visit(std::forward<Handlers>(handlers)...);
}

/// Both are valid as long as the expression is.
inline brf::Range const& expr_range(Expr const& expr) { return expr.range(); }
inline brf::Location const& expr_location(Expr const& expr) { return expr_range(expr).begin(); }

/// An expression for the value that `condition` has whatever the model, if that is plain to see.
/// It is not yet typed, so translating it may still fail.
inline boost::optional<Expr> compiler_eval(Expr const& condition) {
  return boost::make_optional(condition.isClosed(), condition);
}

}  // namespace korvane::compiler::core
