// The walk that rebuilds an expression with some of its references replaced.
#pragma once

#include "platform/frontend/children.hpp"
#include "platform/frontend/let_names.hpp"

namespace korvane::compiler::core {

/// Each operator gives the replacement of a node, which is not transformed any further, or none to keep
/// the node and transform what is below it. A name that a let binds is always kept, and no operator sees it.
/// So is a branch that `decide` rules out.
class ExprTransformVisitor {
 public:
  explicit ExprTransformVisitor(DecideFcn decide = {}) : decide_(std::move(decide)) {}
  virtual ~ExprTransformVisitor() = default;

  /// The transformed expression: the same node where nothing was replaced.
  Expr process(Expr const& expr);

 protected:
  virtual boost::optional<Expr> operator()(Variable const&) { return boost::none; }
  virtual boost::optional<Expr> operator()(FullPathVariable const&) { return boost::none; }
  virtual boost::optional<Expr> operator()(MRVIndex const&) { return boost::none; }
  virtual boost::optional<Expr> operator()(ValueRef const&) { return boost::none; }

  bool isLetBound(Expr const& expr) const;

 private:
  boost::optional<Expr> replacement(Expr const& expr);

  DecideFcn decide_;
  LetDeclNameStack letNames_;
};

inline Expr expr_transform(Expr const& expr, ExprTransformVisitor& visitor) { return visitor.process(expr); }

}  // namespace korvane::compiler::core
