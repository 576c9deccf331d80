#pragma once

#include <vector>

#include "quillmere/src/arg_processors/language/expression_token.h"
#include "quillmere/src/arg_processors/language/parsed_expression.h"

namespace quillmere {

// Reads the whole text as one expression of the language (Pratt parsing): literals, names,
// this, parentheses, member accesses, indexes and calls, one prefix operator, binary operators
// by precedence, and the conditional. Throws ParseError, also when nesting or the tree grows
// deeper than ExpressionLimits::kMaxDepth.
class ExpressionParser {
public:
    static ParsedExpression parse(const QString& text);

    // The binding power of a binary operator, 0 for anything else.
    static int precedence(const ExpressionToken& token);

private:
    explicit ExpressionParser(std::vector<ExpressionToken> tokens) : tokens_(std::move(tokens)) {}

    int expression();
    int binary(int minimumPrecedence);
    int prefixed();
    int postfixed();
    int primary();
    int listLiteral();
    int mapLiteral();
    std::vector<int> arguments(QLatin1String closing);

    int keep(ExpressionNode node);
    const ExpressionToken& peek() const { return tokens_[position_]; }
    const ExpressionToken& take() { return tokens_[position_++]; }
    bool takeSymbol(QLatin1String symbol);
    void expectSymbol(QLatin1String symbol);
    [[noreturn]] void fail(const QString& message) const;

    std::vector<ExpressionToken> tokens_;
    std::size_t position_ = 0;
    int depth_ = 0;
    ParsedExpression parsed_;

    friend class ParserDepthGuard;
};

}  // namespace quillmere
