// Expressions as mathematics.
#include <ostream>

#include "platform/brf/stack_headroom.hpp"
#include "platform/kel/output.hpp"
#include "platform/kel/tags.hpp"
#include "platform/lang/elements.hpp"

namespace kel::core {
namespace {

using OpId = lang::core::op::Id;
using Operands = std::span<Expression const>;

/// How tightly a form holds together, loosest first.
enum class Binding { Or, And, Comparison, Sum, Product, Prefix, Power, Whole };

// Must not be given Whole, which has no successor. The operators that reach it bind as Power at
// the tightest.
Binding tighter(Binding binding) { return static_cast<Binding>(static_cast<int>(binding) + 1); }

/// Whole for an operator that is written as a call.
Binding binding_of(Op const& op) {
  // With too few operands there is nothing to put the sign between, so the operator is written as
  // a call. This also lets writeKind rely on the operands that its notation needs.
  if (op.operands().size() < arity(op.id())) return Binding::Whole;
  // clang-format off
  switch (op.id()) {
    case OpId::Or: return Binding::Or;
    case OpId::And: return Binding::And;
    case OpId::Less: case OpId::LessEqual: case OpId::Greater: case OpId::GreaterEqual:
    case OpId::Equal: case OpId::NotEqual: return Binding::Comparison;
    case OpId::Add: case OpId::Subtract: return Binding::Sum;
    case OpId::Multiply: case OpId::Divide: case OpId::MatrixProduct: return Binding::Product;
    case OpId::UnaryPlus: case OpId::Negate: case OpId::Not: return Binding::Prefix;
    case OpId::Power: case OpId::MatrixPower: return Binding::Power;
    default: return Binding::Whole;
  }
  // clang-format on
}

/// The elements of a constant other than a tuple.
std::optional<lang::core::Elements> elements_of(Expression const& expression) {
  // Tuples are turned away here because Elements raises UnexpectedTuple for them. The result
  // points into the constant, so the expression must outlive it.
  auto const* constant = skip_tags(expression).getIf<Constant>();
  if (!constant || constant->is<lang::core::Tuple>()) return std::nullopt;
  return lang::core::Elements(*constant);
}

Binding binding_of(Expression const& expression) {
  if (auto const* op = expression.getIf<Op>()) return binding_of(*op);
  auto const elements = elements_of(expression);
  // A negative number starts with a sign and so binds like a prefix operator: -2 as the base of a
  // power gets parentheses. An array of one element counts too, since it is written without
  // brackets, while longer arrays bring their own. std::signbit also catches -0.0.
  bool const negative = elements && elements->isSingle() && std::signbit(elements->at<double>(0));
  return negative ? Binding::Prefix : Binding::Whole;
}

// One scalar constant among the factors is enough for "*", as in "2 * x". A 1-by-1 array has a
// shape and does not count, so such a product keeps the operator's own name.
std::string_view sign_of(Op const& op) {
  bool const scales =
      op.id() == OpId::Multiply && std::ranges::any_of(op.operands(), [](auto const& operand) {
        auto const elements = elements_of(operand);
        return elements && !elements->shape();
      });
  return scales ? "*" : name(op.id());
}

std::string text_of(auto const& value) { return qx::i18n::to_string(lang::core::to_user_string(value)); }

// Writes one expression by mutual recursion: write settles the parentheses and picks the writeKind
// overload for the alternative held, which calls write again for the operands, with the binding
// that their place demands.
class Writer {
 public:
  explicit Writer(std::ostream& stream) : stream_(stream) {}

  /// In parentheses unless it binds at least as tightly as `context`.
  void write(Expression const& tagged, Binding context = Binding::Or) {
    brf::check_stack_headroom();
    // Origin tags are passed over before the binding is measured, so a tagged sum gets the same
    // parentheses as a bare one.
    Expression const& expression = skip_tags(tagged);
    bool const enclose = binding_of(expression) < context;
    if (enclose) stream_ << '(';
    expression.visit([this](auto const& kind) { writeKind(kind); });
    if (enclose) stream_ << ')';
  }

 private:
  void list(Operands items, std::string_view separator = ", ") {
    for (Expression const& item : items) {
      // Comparing addresses finds the first item even when equal items follow, and an empty list
      // writes nothing.
      if (&item != items.data()) stream_ << separator;
      // Separators already keep the items apart, so the loosest context is used and no item is
      // enclosed.
      write(item);
    }
  }

  void enclosed(char open, Operands items, char close, std::string_view separator = ", ") {
    stream_ << open;
    list(items, separator);
    stream_ << close;
  }

  /// `attribute`, if there is one, is written as the last argument.
  void call(std::string_view function, Operands arguments, std::string const& attribute = {}) {
    stream_ << function << '(';
    list(arguments);
    // The comma is needed only between arguments and an attribute; with no arguments the attribute
    // stands alone, as in "eye(3)".
    stream_ << (arguments.empty() || attribute.empty() ? "" : ", ") << attribute << ')';
  }

  void writeKind(Op const& op) {
    Binding const binding = binding_of(op);
    Operands const parts = op.operands();
    if (binding == Binding::Whole) return call(name(op.id()), parts);
    std::string_view const sign = sign_of(op);
    if (binding == Binding::Prefix) stream_ << sign;
    // The first operand may bind as loosely as the operator itself, the later ones must bind more
    // tightly. So (a - b) - c becomes "a - b - c", while in a - (b - c) the second operand is a
    // Sum where at least a Product is asked for, and keeps its parentheses. A prefix operator asks
    // for a Power, which encloses a second sign.
    write(parts[0], binding == Binding::Prefix ? tighter(binding) : binding);
    for (Expression const& part : parts.subspan(1)) {
      stream_ << ' ' << sign << ' ';
      write(part, tighter(binding));
    }
  }

  void writeKind(Conditional const& kind) {
    Operands const parts = kind.operands();
    // The keywords delimit the three parts, so each is streamed as an expression of its own,
    // without parentheses.
    stream_ << "if " << parts[0] << " then " << parts[1] << " else " << parts[2] << " end";
  }

  void writeKind(Concatenate const& kind) {
    // Brackets can show only two directions: dimension 0 stacks with "; ", dimension 1 sets side
    // by side with ", ". A higher one is named as the last argument, as in "concatenate(a, b, 2)".
    if (kind.dimension() > 1) return call("concatenate", kind.operands(), std::to_string(kind.dimension()));
    enclosed('[', kind.operands(), ']', kind.dimension() == 0 ? "; " : ", ");
  }

  void writeKind(FunctionCall const& kind) {
    Function const& function = kind.callee();
    // The function is enclosed so that its body ends before the arguments. The call with an empty
    // name then adds just their list: "(function(x, y) x + y)(1, 2)".
    stream_ << "(function(" << brf::join(function.parameters(), ", ", &ValuePath::string) << ") "
            << function.body() << ')';
    call("", kind.operands());
  }

  void writeKind(Assertion const& kind) {
    stream_ << "checked(" << kind.in();
    // Level 0 keeps indentation out of the line, giving "checked(x, assert(x > 0))".
    for (Assert const& assertion : kind.asserts()) output(stream_ << ", ", assertion, 0);
    stream_ << ')';
  }

  void writeKind(ScalarIndex const& kind) {
    // A subscript applies to all that stands before it, so any operator or negative number is
    // enclosed: "(a + b)[1]".
    write(kind.in(), Binding::Whole);
    enclosed('[', kind.subscripts(), ']');
  }

  void writeKind(Extract const& kind) {
    write(kind.in(), Binding::Whole);
    stream_ << '{' << std::to_string(kind.id()) << '}';
  }

  void writeKind(Dot const& kind) {
    write(kind.in(), Binding::Whole);
    stream_ << '.' << kind.id();
  }

  void writeKind(Extrema const& kind) {
    call(kind.id() == lang::core::tmpl::Extremum::Max ? "argmax" : "argmin", kind.operands());
  }

  template <detail::KindName Name, std::size_t Count>
  void writeKind(detail::Dynamic<Name, Count> const& kind) {
    // A kind that takes no operands is a bare name, without empty parentheses.
    if (Count > 0) return call(kind.name, kind.operands());
    stream_ << kind.name;
  }

  void writeKind(Constant const& constant) { stream_ << constant; }
  void writeKind(ValuePath const& path) { stream_ << path; }
  void writeKind(SubsystemValuePath const& kind) { stream_ << kind.subsystem.string() << '/' << kind.path; }
  void writeKind(Colon const& kind) { call("colon", kind.operands()); }
  void writeKind(Eye const& kind) { call("eye", {}, std::to_string(kind.order())); }
  void writeKind(UniformArray const& kind) { call("uniform", kind.operands(), text_of(kind.size())); }
  void writeKind(Reshape const& kind) { call("reshape", kind.operands(), text_of(kind.size())); }
  void writeKind(Repmat const& kind) { call("repmat", kind.operands(), text_of(kind.size())); }
  void writeKind(Accum const& kind) { call("fold", kind.operands(), std::string(name(to_base(kind.id())))); }
  void writeKind(ArrayConditional const& kind) { call("choose", kind.operands()); }
  void writeKind(BlockIndex const& kind) { call("block", kind.operands()); }
  void writeKind(ArrayIndex const& kind) { call("elements", kind.operands()); }
  void writeKind(Join const& kind) { call("tuple", kind.operands()); }
  void writeKind(Conversion const& kind) { call(text_of(kind.id()), kind.operands()); }
  void writeKind(ToArray const& kind) { call("array", kind.operands()); }
  void writeKind(PathCall const& kind) { call(kind.callee().string(), kind.operands()); }
  // Only the tag of a chart transition gets here, since write skips both kinds of origin tags.
  void writeKind(Tag const& kind) { call("transition", kind.operands()); }

  std::ostream& stream_;
};

}  // namespace

// Starts in the loosest context, so the expression as a whole is never enclosed.
std::ostream& operator<<(std::ostream& stream, Expression const& expression) {
  Writer(stream).write(expression);
  return stream;
}

}  // namespace kel::core
