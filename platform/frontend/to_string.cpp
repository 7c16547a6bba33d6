/*
 * Writes an expression tree back as text in the language's own syntax. `to_string` makes a
 * `Writer`, whose overloads of `write` call one another down the tree and append to the shared
 * `out_`. `place` travels down with operators and numbers and decides where parentheses are
 * needed, while `itemBegin_` marks where an item started so that a leading index "end" can be
 * protected. Names and units go through the `ToStringContext`, which also decides whether a
 * resolved variable appears as the model wrote it.
 */
#include "platform/frontend/to_string.hpp"

#include <ostream>

#include "platform/brf/stack_headroom.hpp"

namespace korvane::compiler::core {
namespace {

/// Appends to one text, so that the time taken is linear in its length.
class Writer {
 public:
  // Only a reference is kept, so the context must outlive the writer.
  explicit Writer(ToStringContext const& context) : context_(context) {}

  // Moves the text out, hence callable only on an expiring writer.
  std::u16string text(Expr const& expr) && {
    write(expr);
    return std::move(out_);
  }

 private:
  /// Writes `expr` in a place where only operators of binding `place` or tighter do without parentheses.
  void write(Expr const& expr, Binding place = Binding::LogicalOr) {
    // Each nested expression comes through here, so the check precedes every further descent.
    brf::check_stack_headroom();
    expr.visit(
        [&](OpExpr const& op) { write(op, place); },
        [&](NumberLiteral const& number) { writeNumber(number.sourceText(), place); },
        [&](ConcreteValueExpr const& e) { writeNumber(data2::core::to_user_string(e.value()), place); },
        [&]<class A>(A const& alternative) { write(alternative); });
  }

  void write(OpExpr const& expr, Binding place) {
    Exprs const& operands = expr.operands();
    OperatorSyntax const* op = find_operator(expr.opType());
    if (expr.opType() == OpExprType::Derivative) {
      all("der(", operands, ")");
    } else if (!op || (op->isPrefix() ? operands.size() != 1 : operands.size() < 2)) {
      // An operator with no known syntax or an unfitting number of operands is written as a call
      // with its numeric type, so its operands still show.
      all("operator", std::to_string(static_cast<int>(expr.opType())), "(", operands, ")");
    } else if (op->isPrefix() ? splitsPrefix(place) : op->binding < place) {
      write("(");
      // `LogicalOr` is the place of a whole expression, so the second pass skips the parentheses
      // case and does not recurse forever.
      write(expr, Binding::LogicalOr);
      write(")");
    } else if (op->isPrefix()) {
      write(op->sign);
      // A tighter place is passed on to the operand. In the exponent of a power, "x ^ -(y ^ z)"
      // keeps its parentheses; without them the text would group from the left as "(x ^ -y) ^ z".
      write(operands.front(), std::max(place, Binding::Prefix));
    } else {
      write(operands.front(), op->binding);
      for (Expr const& operand : std::span(operands).subspan(1)) {
        all(" ", op->sign, " ");
        // Operators group to the left, so the later operands need a tighter binding than the
        // first. "(a - b) - c" is written "a - b - c", but "a - (b - c)" keeps its parentheses.
        write(operand, tighter_than(op->binding));
      }
    }
  }

  /// Only in the base of a power would a prefix operator come to apply to more than its operand.
  static bool splitsPrefix(Binding place) { return place == Binding::Power; }

  void writeNumber(std::u16string_view number, Binding place) {
    // As the base of a power, -2 is written "(-2)", because a bare minus would apply to the whole
    // power.
    number.starts_with(u'-') && splitsPrefix(place) ? all("(", number, ")") : write(number);
  }

  void write(Time const&) { write("time"); }
  // At the start of an item a bare "end" would be read as the end of the block, so "end + 1"
  // becomes "(end) + 1". In "x(end)" text already precedes it.
  void write(EndIndex const&) { write(out_.size() == itemBegin_ ? "(end)" : "end"); }
  void write(TextLiteral const& text) { write(text.sourceText()); }
  void write(units2::core::ExprString const& unit) { writeQuoted(context_.text(unit)); }
  void write(UnitExpr const& e) { all("{", e.expr(), ", ", e.unit(), "}"); }
  void write(FieldValueArrayExpr const& record) { all("{", record.pairs(), "}"); }
  void write(TransitionExpr const& e) { all("transition(", e.expr(), ", ", e.preCondition(), ")"); }

  void write(ValueExpr const& e) {
    all("value(", e.expr(), ", ", e.unit());
    if (e.conversion()) all(", ", *e.conversion());
    write(")");
  }

  void write(MatrixExpr const& matrix) {
    write("[");
    writeList(matrix.rows(), "; ");
    write("]");
  }

  // Names

  void write(brf::HcId const& id) { write(context_.text(id)); }
  void write(brf::BasicHcIdPath<1> const& path) { writeList(path, "."); }
  void write(Ident const& ident) { write(ident.id()); }
  void write(OptIdent const& ident) { ident ? write(*ident) : write("~"); }
  void write(IdentValuePair const& pair) { all(pair.ident(), " = ", pair.value()); }
  void write(Subscript const& s) { s.type() == Subscript::Type::Colon ? write(":") : write(s.expr()); }
  void write(ParenSubs const& subs) { all("(", subs.subs(), ")"); }
  void write(AttributeTail const& tail) { all(".", tail.name); }
  void write(IdParenSubs const& level) { all(level.id(), level.subs()); }
  void write(data2::core::Value const& value) { write(data2::core::to_user_string(value)); }
  void write(ObjectRef const& ref) { writeList(ref.path(), "."); }
  void write(RelativePathVariable const& variable) { all(variable.path(), variable.subs()); }

  void write(Arguments const& arguments) {
    // The comma stands only between two lists that both have elements: "f(x, name = 2)", but
    // "f(name = 2)" and "f()".
    bool const both = !arguments.posArgs().empty() && !arguments.namedArgs().empty();
    all("(", arguments.posArgs(), both ? ", " : "", arguments.namedArgs(), ")");
  }

  void write(IdValueIndices const& level) {
    write(level.id());
    // An empty list of indices still gives "b()"; only absent indices give "b".
    if (level.indices()) all("(", *level.indices(), ")");
  }

  void write(brf::OneOf<Variable, ValueRef> auto const& name) {
    for (auto const& level : name.leadingPath()) all(level, ".");
    all(name.id(), name.tail());
  }

  void write(UniquePath const& path) {
    std::size_t const begin = out_.size();
    // Asks whether this path has written anything yet, not which element it is at, because base
    // class elements write nothing. A base class followed by member a and array member b with
    // number 1 gives "a.b(2)"; numbers are stored from 0 and written from 1.
    auto const dot = [&] { return out_.size() == begin ? "" : "."; };
    for (UniquePathElement const& element : path) {
      element.visit([](BaseClassPathElement const&) {},
                    [&](MemberPathElement const& member) { all(dot(), member.name); },
                    [&](ArrayMemberPathElement const& member) {
                      all(dot(), member.name, "(", std::to_string(member.number + 1), ")");
                    });
    }
  }

  void write(FullPathVariable const& variable) {
    // The written form wins only for user strings. Otherwise the resolved paths are shown, in
    // brackets unless there is exactly one, with the subscripts behind the whole.
    if (context_.isUserStr() && variable.originalVariable()) {
      write(*variable.originalVariable());
    } else if (variable.paths().size() == 1) {
      all(variable.paths(), variable.subs());
    } else {
      all("[", variable.paths(), "]", variable.subs());
    }
  }

  // Calls

  void writeArguments(FunctionCallBase const& call) {
    auto const arguments = call.argumentsAsTail();
    // Without arguments the parentheses still appear, which sets the call apart from a plain name.
    arguments ? write(*arguments) : write("()");
  }

  void write(brf::OneOf<NativeFunctionCall, KorvaneFunctionCall> auto const& call) {
    write(call.path());
    writeArguments(call);
  }

  void write(HostcalcFunctionCall const& call) {
    write(call.path());
    // An enum is written as its path alone.
    if (!call.isEnum()) writeArguments(call);
  }

  void write(KorvaneLocalFunctionCall const& call) {
    write(call.fcnId());
    writeArguments(call);
  }

  void write(MRVIndex const& e) {
    // `rvIndex` counts from 0 and the text from 1, so the first of two results is written
    // "output(e, 1, 2)".
    all("output(", e.expr(), ", ", std::to_string(e.rvIndex() + 1), ", ", std::to_string(e.numRvs()), ")");
  }

  // Blocks

  void write(ModechartEqnExpr const& chart) { all("modechart(", chart.expr(), ")"); }
  // Declarations and items bring their own leading space, so the keywords before them have none
  // behind: "let", " a = 1", " in", " a + p", " end".
  void write(LetExpr const& let) { all("let", let.declarations(), " in", let.eqnItems(), " end"); }

  void write(IfExpr const& e) {
    all("if ", e.condition(), " then", e.ifEqnItems());
    for (auto const& branch : e.elseifBranches())
      all(" elseif ", branch.condition(), " then", branch.eqnItems());
    // An empty else branch leaves no trace in the text.
    if (!e.elseEqnItems().empty()) all(" else", e.elseEqnItems());
    write(" end");
  }

  void write(EqnItems const& items) { writeList(items, ";"); }
  void write(Declarations const& declarations) { writeList(declarations, ";"); }

  void write(EqnItem const& item) {
    write(" ");
    // Set after the space, so it equals `out_.size()` only until the item's first character is
    // written. As `out_` only grows, an old mark cannot match again later.
    itemBegin_ = out_.size();
    item.visit([&](auto const& content) { write(content); });
  }

  void write(IdListValuePair const& declaration) {
    OptIdents const& idents = declaration.idents();
    // A single name stands bare, "a = 1", but a single ignored result keeps its brackets, "[~] =
    // f(a)".
    idents.size() == 1 && idents.front() ? all(" ", idents) : all(" [", idents, "]");
    all(" = ", declaration.value());
  }

  void write(EqnAssertion const& assertion) {
    // The message writes its own leading comma, so an assertion without one comes out as
    // "assert(p)".
    all("assert(", assertion.predicate(), assertion.message());
    if (assertion.action()) all(", action = ", *assertion.action());
    write(")");
  }

  void write(EqnAssertion::NoMessage const&) {}
  void write(EqnAssertion::PreformattedMessage const& message) { all(", ", TextLiteral(message.text)); }

  void write(EqnAssertion::MessageObject const& message) {
    all(", message('", message.id.view(), "'");
    for (auto const& argument : message.arguments) {
      write(", ");
      // Literal arguments are quoted; references are written as names, so the two stay
      // distinguishable.
      argument.visit([&](std::u16string const& text) { writeQuoted(text); },
                     [&](EqnAssertion::MemberText const& member) { write(member.path); },
                     [&](EqnAssertion::RefText const& reference) { write(reference.ref); });
    }
    write(")");
  }

  // Pieces

  void write(std::string_view ascii) { std::ranges::copy(ascii, std::back_inserter(out_)); }
  // Text that may go beyond ASCII must come in as UTF-16, since the narrow overload widens byte by
  // byte.
  void write(std::u16string_view text) { out_ += text; }
  void writeQuoted(std::u16string_view text) { write(CharacterVectorOutputter::text(text)); }

  template <class... Alternatives>
  void write(brf::TaggedUnion<Alternatives...> const& choice) {
    choice.visit([&](auto const& content) { write(content); });
  }

  template <class T>
  void write(brf::SharedOptional<T> const& optional) {
    if (optional) write(*optional);
  }

  template <class T>
  void write(brf::SharedVector<T> const& elements) {
    writeList(elements, ", ");
  }

  template <class T>
  void writeList(brf::SharedVector<T> const& elements, char const* separator) {
    // The first element is told by its address, which works because the loop binds references into
    // the vector itself.
    for (T const& element : elements) all(&element == elements.begin() ? "" : separator, element);
  }

  // The fold writes the pieces from left to right, but all arguments are evaluated before the
  // first is written.
  void all(auto const&... pieces) { (write(pieces), ...); }

  ToStringContext const& context_;
  std::u16string out_;
  std::size_t itemBegin_ = std::u16string::npos;  // where a bare "end" would close the block
};

}  // namespace

ToStringContext::UnitExprFcn ToStringContext::makeDefaultUnitExprFcn() {
  return [](units2::core::ExprString const& unit) { return brf::to_ustring_lossy(unit.expr().view()); };
}

ToStringContext::MapIdentifierFcn ToStringContext::makeDefaultMapIdentifierFcn() {
  return [](brf::HcId const& id) { return qx::i18n::to_ustring(id.view()); };
}

std::u16string Ident::string(ToStringContext const& context) const { return context.text(id_); }

std::u16string to_string(Expr const& expr, ToStringContext const& context) {
  return Writer(context).text(expr);
}

// The temporary context lives until `to_string` returns, which is long enough for the writer's
// reference.
std::u16string to_user_string(Expr const& expr) { return to_string(expr, ToStringContext().asUserStr(true)); }

std::ostream& operator<<(std::ostream& stream, Expr const& expr) {
  // The stream takes narrow characters, so the UTF-16 text is converted first.
  return stream << brf::to_string_lossy(to_string(expr));
}

}  // namespace korvane::compiler::core
