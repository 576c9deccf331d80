/*
 * Defines equality, truth and order for the values of the language. Integers and reals count as
 * one kind: two integers are compared as integers, and a mixed pair goes through toReal. hasOrder
 * judges one value alone, so compare can still throw EvaluationError for two values that pass it
 * but differ in kind.
 */
#include "quillmere/src/arg_processors/language/expression_values.h"

#include <cmath>

#include "quillmere/src/arg_processors/language/evaluation_error.h"

namespace quillmere {

namespace {

template <typename T>
int order(const T& left, const T& right) {
    return left < right ? -1 : (right < left ? 1 : 0);
}

QString quotedKind(const Value& value) {
    return value.isNull() ? QStringLiteral("null") : QStringLiteral("'%1'").arg(value.toText());
}

}  // namespace

bool ExpressionValues::equals(const Value& left, const Value& right) {
    if (isNumber(left) && isNumber(right)) {
        // Keeps large integers exact: 9007199254740993 and 9007199254740992 would be equal as
        // doubles.
        if (left.asInteger() && right.asInteger()) {
            return *left.asInteger() == *right.asInteger();
        }
        return toReal(left) == toReal(right);
    }
    // Relies on a value with revivedFrom also answering asText, which is dereferenced without a
    // check.
    if ((left.revivedFrom() && plainText(right)) || (right.revivedFrom() && plainText(left))) {
        return *left.asText() == *right.asText();
    }
    return left == right;
}

bool ExpressionValues::isTrue(const Value& value) {
    if (const bool* flag = value.asBool()) {
        return *flag;
    }
    if (const QString* text = value.asText()) {
        return text->compare(QLatin1String("true"), Qt::CaseInsensitive) == 0
               || text->compare(QLatin1String("yes"), Qt::CaseInsensitive) == 0;
    }
    if (const qint64* whole = value.asInteger()) {
        return *whole == 1;
    }
    if (const double* real = value.asDecimal()) {
        // Drops the fraction: 1.9 counts as true, 0.9 and 2.0 do not. Infinities and NaN are
        // false.
        return std::isfinite(*real) && std::trunc(*real) == 1.0;
    }
    return false;
}

bool ExpressionValues::isNumber(const Value& value) {
    return value.asInteger() || value.asDecimal();
}

// Call only after isNumber, since asDecimal is dereferenced without a check.
double ExpressionValues::toReal(const Value& number) {
    if (const qint64* whole = number.asInteger()) {
        return static_cast<double>(*whole);
    }
    return *number.asDecimal();
}

bool ExpressionValues::hasOrder(const Value& value) {
    return isNumber(value) || value.asText() || value.asDateTime();
}

int ExpressionValues::compare(const Value& left, const Value& right) {
    if (isNumber(left) && isNumber(right)) {
        if (left.asInteger() && right.asInteger()) {
            return order(*left.asInteger(), *right.asInteger());
        }
        return order(toReal(left), toReal(right));
    }
    if (left.asDateTime() && right.asDateTime()) {
        return order(left.asDateTime()->microsecondsSinceEpoch(),
                     right.asDateTime()->microsecondsSinceEpoch());
    }
    if (left.asText() && right.asText()) {
        // QString orders by UTF-16 code units, so "B" comes before "a".
        return order(*left.asText(), *right.asText());
    }
    throw EvaluationError(
        QStringLiteral("Cannot compare %1 with %2").arg(quotedKind(left), quotedKind(right)));
}

const QString* ExpressionValues::plainText(const Value& value) {
    // The kind is tested because asText can also answer for a revived value, whose kind is not
    // text.
    return value.kind() == Value::Kind::text ? value.asText() : nullptr;
}

}  // namespace quillmere
