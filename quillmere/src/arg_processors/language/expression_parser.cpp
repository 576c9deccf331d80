/*
 * Builds a ParsedExpression from the lexer's tokens by recursive descent. Control goes from
 * expression through binary, prefixed and postfixed to primary, and brackets lead back to
 * expression. Each step returns the position of its node in the list held by parsed_, so operands
 * are stored before the node that refers to them. Two limits apply: ParserDepthGuard bounds the
 * parser's recursion and keep bounds the height of the tree. Any error throws ParseError and ends
 * the whole parse.
 */
#include "quillmere/src/arg_processors/language/expression_parser.h"

#include "quillmere/src/arg_processors/language/expression_lexer.h"
#include "quillmere/src/arg_processors/language/expression_limits.h"
#include "quillmere/src/arg_processors/language/parse_error.h"

namespace quillmere {

namespace {

struct BinaryOperator {
    QLatin1String symbol;
    int precedence;
};

constexpr BinaryOperator kBinaryOperators[] = {
    {QLatin1String("??"), 11}, {QLatin1String("*"), 10},  {QLatin1String("/"), 10},
    {QLatin1String("%"), 10},  {QLatin1String("~/"), 10}, {QLatin1String("+"), 9},
    {QLatin1String("-"), 9},   {QLatin1String("<<"), 8},  {QLatin1String(">>"), 8},
    {QLatin1String("="), 8},   {QLatin1String("<="), 7},  {QLatin1String(">="), 7},
    {QLatin1String("<"), 7},   {QLatin1String(">"), 7},   {QLatin1String("=="), 6},
    {QLatin1String("!="), 6},  {QLatin1String("&"), 5},   {QLatin1String("^"), 4},
    {QLatin1String("|"), 3},   {QLatin1String("&&"), 2},  {QLatin1String("||"), 1}};

constexpr QLatin1String kPrefixOperators[] = {QLatin1String("-"), QLatin1String("!"),
                                              QLatin1String("~"), QLatin1String("+")};

}  // namespace

// Counts the parser's own nesting, which parentheses add to without adding nodes.
class ParserDepthGuard {
public:
    explicit ParserDepthGuard(ExpressionParser& parser) : parser_(parser) {
        // When this throws, the destructor does not run and depth_ stays raised. That has no
        // effect, because the error leaves parse and the parser goes with it.
        if (++parser_.depth_ > ExpressionLimits::kMaxDepth) {
            parser_.fail(QStringLiteral("Expression nested deeper than %1 levels")
                             .arg(ExpressionLimits::kMaxDepth));
        }
    }
    ~ParserDepthGuard() { --parser_.depth_; }
    ParserDepthGuard(const ParserDepthGuard&) = delete;
    ParserDepthGuard& operator=(const ParserDepthGuard&) = delete;

private:
    ExpressionParser& parser_;
};

ParsedExpression ExpressionParser::parse(const QString& text) {
    ExpressionParser parser(ExpressionLexer::tokenize(text));
    const int root = parser.expression();
    // Catches leftover tokens: in "1 2" the second number has precedence 0, so binary returns
    // after the 1 and the parse stops here.
    if (parser.peek().kind != ExpressionToken::Kind::end) {
        parser.fail(QStringLiteral("Unexpected '%1'").arg(parser.peek().text));
    }
    parser.parsed_.setRoot(root);
    return std::move(parser.parsed_);
}

int ExpressionParser::precedence(const ExpressionToken& token) {
    if (token.kind != ExpressionToken::Kind::symbol) {
        return 0;
    }
    for (const BinaryOperator& candidate : kBinaryOperators) {
        if (token.text == candidate.symbol) {
            return candidate.precedence;
        }
    }
    return 0;
}

// Both branches are full expressions, so a ? b : c ? d : e groups as a ? b : (c ? d : e).
int ExpressionParser::expression() {
    const ParserDepthGuard guard(*this);
    const int test = binary(1);
    if (!takeSymbol(QLatin1String("?"))) {
        return test;
    }
    const int then = expression();
    expectSymbol(QLatin1String(":"));
    const int otherwise = expression();
    return keep({ExpressionNode::Kind::conditional, {}, {}, {test, then, otherwise}});
}

// Left-associative: operators of the same precedence loop here instead of recursing.
int ExpressionParser::binary(int minimumPrecedence) {
    int left = prefixed();
    for (int power = precedence(peek()); power >= minimumPrecedence && power > 0;
         power = precedence(peek())) {
        const QString symbol = take().text;
        // Lives for one turn of the loop, so a long chain of operators does not add up to depth;
        // only nesting inside the right operand does.
        const ParserDepthGuard guard(*this);
        // Asking for one level more leaves operators of equal precedence to this loop. In 10 - 4 -
        // 3 the right operand is read with minimum 10, the second minus has 9 and is refused, and
        // the result is (10 - 4) - 3.
        const int right = binary(power + 1);
        left = keep({ExpressionNode::Kind::binary, symbol, {}, {left, right}});
    }
    return left;
}

int ExpressionParser::prefixed() {
    const ParserDepthGuard guard(*this);
    for (const QLatin1String symbol : kPrefixOperators) {
        if (takeSymbol(symbol)) {
            // Suffixes bind tighter than the prefix, so -a.b negates a.b. As the operand is read
            // by postfixed, a second prefix operator, as in !-a, fails in primary.
            const int operand = postfixed();
            return keep({ExpressionNode::Kind::prefix, symbol, {}, {operand}});
        }
    }
    return postfixed();
}

int ExpressionParser::postfixed() {
    // Each suffix wraps everything read so far: a.b[0](c) becomes a call of an index of a member.
    int target = primary();
    while (true) {
        if (takeSymbol(QLatin1String("."))) {
            // Words such as true and this are names to the lexer, so they are accepted as member
            // names.
            if (peek().kind != ExpressionToken::Kind::name) {
                fail(QStringLiteral("A member name must follow '.'"));
            }
            target = keep({ExpressionNode::Kind::member, take().text, {}, {target}});
        } else if (takeSymbol(QLatin1String("["))) {
            const int index = expression();
            expectSymbol(QLatin1String("]"));
            target = keep({ExpressionNode::Kind::index, {}, {}, {target, index}});
        } else if (takeSymbol(QLatin1String("("))) {
            // The callee goes first and the arguments after it, the layout that evalCallExpression
            // reads.
            std::vector<int> operands{target};
            for (int argument : arguments(QLatin1String(")"))) {
                operands.push_back(argument);
            }
            target = keep({ExpressionNode::Kind::call, {}, {}, std::move(operands)});
        } else {
            return target;
        }
    }
}

int ExpressionParser::primary() {
    // The reference stays valid after take, because tokens_ does not change during the parse.
    const ExpressionToken& token = peek();
    switch (token.kind) {
        case ExpressionToken::Kind::number:
        case ExpressionToken::Kind::text:
            return keep({ExpressionNode::Kind::literal, {}, take().value, {}});
        case ExpressionToken::Kind::name: {
            const QString name = take().text;
            if (name == QLatin1String("true") || name == QLatin1String("false")) {
                return keep({ExpressionNode::Kind::literal, {}, name == QLatin1String("true"), {}});
            }
            if (name == QLatin1String("null")) {
                return keep({ExpressionNode::Kind::literal, {}, Value(), {}});
            }
            if (name == QLatin1String("this")) {
                return keep({ExpressionNode::Kind::thisValue, name, {}, {}});
            }
            return keep({ExpressionNode::Kind::name, name, {}, {}});
        }
        case ExpressionToken::Kind::symbol:
            if (takeSymbol(QLatin1String("("))) {
                const int inner = expression();
                expectSymbol(QLatin1String(")"));
                return inner;
            }
            if (takeSymbol(QLatin1String("["))) {
                return listLiteral();
            }
            if (takeSymbol(QLatin1String("{"))) {
                return mapLiteral();
            }
            // fail does not return, so control cannot run on into the next case.
            fail(QStringLiteral("Unexpected '%1'").arg(token.text));
        case ExpressionToken::Kind::end:
            fail(QStringLiteral("Unexpected end of expression"));
    }
    fail(QStringLiteral("Unexpected token"));
}

int ExpressionParser::listLiteral() {
    return keep({ExpressionNode::Kind::list, {}, {}, arguments(QLatin1String("]"))});
}

int ExpressionParser::mapLiteral() {
    // Keys and values alternate, so the count is even, as evalMap expects. A key is a full
    // expression: in {a: 1} the name a is evaluated, not taken as text.
    std::vector<int> entries;
    if (!takeSymbol(QLatin1String("}"))) {
        do {
            entries.push_back(expression());
            expectSymbol(QLatin1String(":"));
            entries.push_back(expression());
        } while (takeSymbol(QLatin1String(",")));
        expectSymbol(QLatin1String("}"));
    }
    return keep({ExpressionNode::Kind::map, {}, {}, std::move(entries)});
}

// The opening bracket is already taken. An empty pair gives an empty list. A trailing comma fails,
// since expression then meets the closing bracket.
std::vector<int> ExpressionParser::arguments(QLatin1String closing) {
    std::vector<int> values;
    if (takeSymbol(closing)) {
        return values;
    }
    do {
        values.push_back(expression());
    } while (takeSymbol(QLatin1String(",")));
    expectSymbol(closing);
    return values;
}

int ExpressionParser::keep(ExpressionNode node) {
    const int position = parsed_.add(std::move(node));
    // The height is read back from the stored node because callers leave that field at its
    // default. This check is needed beside the guard: a.b.c is built in a loop without nesting the
    // parser, yet each link makes the tree higher.
    if (parsed_.node(position).height > ExpressionLimits::kMaxDepth) {
        fail(QStringLiteral("Expression deeper than %1 levels").arg(ExpressionLimits::kMaxDepth));
    }
    return position;
}

// Moves on only when the symbol matches, so callers can try one alternative after another.
bool ExpressionParser::takeSymbol(QLatin1String symbol) {
    if (peek().isSymbol(symbol)) {
        ++position_;
        return true;
    }
    return false;
}

void ExpressionParser::expectSymbol(QLatin1String symbol) {
    if (!takeSymbol(symbol)) {
        fail(QStringLiteral("Expected '%1'").arg(symbol));
    }
}

// Reports the position of the current token, so call it before taking the token at fault.
void ExpressionParser::fail(const QString& message) const {
    throw ParseError(message, peek().position);
}

}  // namespace quillmere
