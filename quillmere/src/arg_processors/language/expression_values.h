#pragma once

#include <optional>

#include "quillmere/src/core/value.h"

namespace quillmere {

// How the expression language treats values: equality, truth, numbers and order.
class ExpressionValues {
public:
    // Numbers by value across integers and reals, a text against a revived answer by its text,
    // anything else by the value's own equality.
    static bool equals(const Value& left, const Value& right);
    // The boolean true, a text "true" or "yes" in any letter case, or a number whose integer
    // part is 1.
    static bool isTrue(const Value& value);
    static bool isNumber(const Value& value);
    static double toReal(const Value& number);
    // Numbers, texts and date-times have an order.
    static bool hasOrder(const Value& value);
    // -1, 0 or 1; both must be of one orderable kind (numbers count as one), else
    // EvaluationError.
    static int compare(const Value& left, const Value& right);
    // A text of its own, not a typed value that was revived from one.
    static const QString* plainText(const Value& value);
};

}  // namespace quillmere
