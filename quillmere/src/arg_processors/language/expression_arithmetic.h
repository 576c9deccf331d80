#pragma once

#include <QString>

#include "quillmere/src/core/value.h"

namespace quillmere {

// The operators of the language on values that are present. Whole numbers wrap around at 64
// bits; an operation with a real gives a real. Operands of the wrong kind throw EvaluationError.
class ExpressionArithmetic {
public:
    // Numbers add, texts and lists join.
    static Value add(const Value& left, const Value& right);
    static Value subtract(const Value& left, const Value& right);
    static Value multiply(const Value& left, const Value& right);
    // Always a real.
    static Value divide(const Value& left, const Value& right);
    // Truncated toward zero to a whole number.
    static Value truncatingDivide(const Value& left, const Value& right);
    // Never negative.
    static Value remainder(const Value& left, const Value& right);
    // & | ^ on whole numbers, or on booleans without short-cut.
    static Value bitwise(const QString& symbol, const Value& left, const Value& right);
    // << >> on whole numbers.
    static Value shift(const QString& symbol, const Value& left, const Value& right);
    static Value negate(const Value& operand);
    static Value invert(const Value& operand);
    static bool logicalNot(const Value& operand);
    // A boolean operand of && or ||.
    static bool requireBoolean(const Value& operand, const QString& symbol);
};

}  // namespace quillmere
