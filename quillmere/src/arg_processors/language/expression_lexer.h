/*
 * Declares the lexer, whose one public entry, tokenize, runs a private instance over the text and
 * so keeps the cursor away from callers.
 */
#pragma once

#include <vector>

#include "quillmere/src/arg_processors/language/expression_token.h"

namespace quillmere {

// Splits an expression into literals, names and symbols; throws ParseError.
class ExpressionLexer {
public:
    static std::vector<ExpressionToken> tokenize(const QString& text);

private:
    explicit ExpressionLexer(const QString& text) : text_(text) {}

    ExpressionToken next();
    ExpressionToken number();
    ExpressionToken quoted();
    ExpressionToken name();
    ExpressionToken symbol();
    QString digits();
    QString hexDigits();
    QChar peek(qsizetype ahead = 0) const;

    // Not a copy: the text must outlive the lexer, as it does inside tokenize.
    const QString& text_;
    qsizetype position_ = 0;
};

}  // namespace quillmere
