#include "platform/frontend/parse.hpp"

#include "platform/brf/stack_headroom.hpp"
#include "platform/frontend/scanner.hpp"

namespace korvane::compiler::core {
namespace {

using Kind = detail::Token::Kind;

/// These can be names only after a dot, and as the name of a field or an argument.
constexpr std::string_view reserved_words[] = {"if",     "then", "elseif", "else",  "end", "let", "in",
                                               "assert", "time", "true",   "false", "Inf", "NaN"};

constexpr std::string_view user_message_id = "korvane:assert:UserMessage";

/// Each function reads the construct it is named after, which begins at the next token.
class Parser : detail::Scanner {
 public:
  using Scanner::Scanner;

  Expr wholeExpression() {
    Expr expr = expression();
    if (!at(Kind::End)) fail("an operator or the end of the input");
    return expr;
  }

  EqnItems wholeSection() {
    EqnItems section = items();
    if (!at(Kind::End)) fail("';' or the end of the input");
    return section;
  }

 private:
  /// Stops before an operator that binds more loosely than `loosest`.
  Expr expression(Binding loosest = Binding::LogicalOr) {
    brf::check_stack_headroom();
    brf::Location const begin = location();
    Expr left = operand(loosest);
    while (OperatorSyntax const* op = find_infix_operator(next().spelling)) {
      if (op->binding < loosest) break;
      take();
      Expr right = expression(tighter_than(op->binding));
      left = OpExpr(op->type, std::move(left), std::move(right), since(begin));
    }
    return left;
  }

  /// A prefix operator in an exponent takes no more than the exponent: "a ^ -b ^ c" is "(a ^ -b) ^ c".
  Expr operand(Binding loosest) {
    OperatorSyntax const* op = find_prefix_operator(next().spelling);
    if (!op) return primary();
    brf::Location const begin = location();
    take();
    Expr inner = expression(std::max(loosest, Binding::Prefix));
    return OpExpr(op->type, std::move(inner), since(begin));
  }

  Expr primary() {
    if (atCall("der")) return derivative();
    if (atCall("value")) return valueInUnit();
    if (atName()) return variable();
    if (at("(")) return parenthesised();
    if (at("[")) return matrix();
    if (at("{")) return braces();
    if (at("if")) return conditional();
    if (at("let")) return let();
    return leaf();
  }

  Expr leaf() {
    if (at(Kind::Text)) return textLiteral();
    brf::Range const range = nextRange();
    if (at(Kind::Number) || at("Inf") || at("NaN")) {
      return NumberLiteral(brf::NumberString(std::string(take())), range);
    }
    if (at("true") || at("false")) return ConcreteValueExpr(data2::core::Value(take() == "true"), range);
    if (accept("time")) return Time(range);
    if (accept("end")) return EndIndex(range);
    fail("an expression");
  }

  TextLiteral textLiteral() {
    brf::Range const range = nextRange();
    return TextLiteral(takeText(), range);
  }

  units2::core::ExprString unit() { return units2::core::ExprString(qx::i18n::to_string(takeText())); }

  Expr parenthesised() {
    take();
    Expr inner = expression();
    expect(")");
    return inner;
  }

  Expr derivative() {
    brf::Location const begin = open("der");
    Expr inner = parenthesised();
    return OpExpr(OpExprType::Derivative, std::move(inner), since(begin));
  }

  Expr valueInUnit() {
    brf::Location const begin = open("value");
    expect("(");
    Expr quantity = expression();
    expect(",");
    auto const target = unit();
    brf::SharedOptional<TextLiteral> conversion;
    if (accept(",")) conversion = textLiteral();
    expect(")");
    return ValueExpr(std::move(quantity), target, std::move(conversion), since(begin));
  }

  Expr matrix() {
    brf::Location const begin = open("[");
    MatrixExpr::Rows rows;
    if (!at("]")) rows = separated(";", [&] { return separated(",", [&] { return expression(); }); });
    expect("]", "',', ';'");
    return MatrixExpr(std::move(rows), since(begin));
  }

  /// A record, or a number with its unit.
  Expr braces() {
    brf::Location const begin = open("{");
    if (at("}") || atNamedValue()) {
      auto pairs = at("}") ? IdentValuePairs() : namedValues();
      expect("}", "','");
      return FieldValueArrayExpr(std::move(pairs), since(begin));
    }
    Expr number = expression();
    expect(",");
    auto const bound = unit();
    expect("}");
    return UnitExpr(std::move(number), bound, since(begin));
  }

  // Names

  bool atName() const { return at(Kind::Word) && std::ranges::count(reserved_words, next().spelling) == 0; }
  bool atCall(std::string_view function) const { return at(function) && afterNext().spelling == "("; }
  bool atNamedValue() const { return at(Kind::Word) && afterNext().spelling == "="; }

  Ident word() {
    if (!at(Kind::Word)) fail("a name");
    brf::Range const range = nextRange();
    return Ident(brf::HcId(take()), range);
  }

  Ident name() {
    if (!atName()) fail("a name");
    return word();
  }

  Expr variable() {
    brf::Location const begin = location();
    IdParenSubsPath leadingPath;
    for (;;) {
      Ident const id = word();
      brf::SharedOptional<Arguments> tail;
      if (at("(")) tail = arguments();
      bool const isCall = tail && !tail->namedArgs().empty();
      if (isCall || !accept(".")) return Variable(id, std::move(leadingPath), std::move(tail), since(begin));
      leadingPath.push_back(tail ? IdParenSubs(id, ParenSubs(tail->posArgs(), tail->range()))
                                 : IdParenSubs(id));
    }
  }

  Arguments arguments() {
    brf::Location const begin = open("(");
    Subscripts positional;
    bool more = !at(")");
    for (; more && !atNamedValue(); more = accept(",")) positional.push_back(subscript());
    auto named = more ? namedValues() : IdentValuePairs();
    expect(")", "','");
    return Arguments(std::move(positional), std::move(named), since(begin));
  }

  Subscript subscript() {
    brf::Range const range = nextRange();
    return accept(":") ? Subscript::colon(range) : Subscript(expression());
  }

  IdentValuePairs namedValues() {
    return separated(",", [&] {
      Ident const id = word();
      expect("=");
      return IdentValuePair(id, expression());
    });
  }

  // Blocks

  Expr conditional() {
    brf::Location const begin = open("if");
    ElseifBranch const first = branch();
    ElseifBranches further;
    while (accept("elseif")) further.push_back(branch());
    bool const hasElse = accept("else");
    auto otherwise = hasElse ? items() : EqnItems();
    expect("end", hasElse ? "';'" : "';', 'elseif', 'else'");
    return IfExpr(first.condition(), first.eqnItems(), std::move(further), std::move(otherwise),
                  since(begin));
  }

  ElseifBranch branch() {
    Expr condition = expression();
    expect("then");
    return {std::move(condition), items()};
  }

  Expr let() {
    brf::Location const begin = open("let");
    Declarations declarations;
    for (bool more = true; more && !at("in"); more = accept(";")) declarations.push_back(declaration());
    expect("in", "';'");
    EqnItems body = items();
    expect("end", "';'");
    return LetExpr(std::move(declarations), std::move(body), since(begin));
  }

  IdListValuePair declaration() {
    brf::Location const begin = location();
    OptIdents idents;
    if (accept("[")) {
      idents = separated(",", [&] { return accept("~") ? OptIdent() : OptIdent(name()); });
      expect("]", "','");
    } else {
      idents.push_back(name());
    }
    expect("=");
    return {std::move(idents), expression(), begin};
  }

  /// An "end" where an item could begin closes the block, so the index needs parentheses there.
  EqnItems items() {
    auto const atItem = [&] { return !at("end") && !at("else") && !at("elseif") && !at(Kind::End); };
    EqnItems list;
    for (bool more = true; more && atItem(); more = accept(";")) {
      list.push_back(at("assert") ? EqnItem(assertion()) : EqnItem(expression()));
    }
    return list;
  }

  EqnAssertion assertion() {
    brf::Location const begin = open("assert");
    expect("(");
    Expr predicate = expression();
    EqnAssertion::Message message;
    boost::optional<Expr> action;
    bool const hasText = at(",") && afterNext().kind == Kind::Text;
    if (hasText) {
      take();
      message = EqnAssertion::PreformattedMessage{takeText(), brf::MessageId(user_message_id)};
    }
    if (accept(",")) {
      expect("action", hasText ? "" : "a text in quotes");
      expect("=");
      action = expression();
    }
    expect(")");
    return {std::move(predicate), std::move(message), std::move(action), since(begin)};
  }

  // Pieces

  /// Passes the first token of a construct and tells where it stood.
  brf::Location open(std::string_view spelling) {
    brf::Location const begin = location();
    expect(spelling);
    return begin;
  }

  /// One element or more.
  template <class Read>
  brf::SharedVector<std::invoke_result_t<Read>> separated(std::string_view separator, Read read) {
    brf::SharedVector<std::invoke_result_t<Read>> elements;
    do {
      elements.push_back(read());
    } while (accept(separator));
    return elements;
  }
};

}  // namespace

Expr str_to_astexpr(std::string_view text, brf::FileName const& file, std::uint32_t firstLine) {
  return Parser(text, file, firstLine).wholeExpression();
}

EqnItems str_to_eqn_items(std::string_view text, brf::FileName const& file, std::uint32_t firstLine) {
  return Parser(text, file, firstLine).wholeSection();
}

}  // namespace korvane::compiler::core
