#pragma once

#include <QString>

#include "quillmere/src/core/value.h"

namespace quillmere {

struct ExpressionToken {
    enum class Kind { number, text, name, symbol, end };

    Kind kind;
    // The name or symbol as written.
    QString text;
    // The value of a number or text literal.
    Value value;
    qsizetype position = 0;

    bool isSymbol(QLatin1String symbol) const { return kind == Kind::symbol && text == symbol; }
};

}  // namespace quillmere
