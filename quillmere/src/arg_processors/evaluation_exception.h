#pragma once

#include <QHash>
#include <QString>

namespace quillmere {

// The record of one evaluation that failed: the expression as written between "${" and "}"
// (trimmed, before translation) and the failure's text.
struct EvaluationException {
    QString expression;
    QString exception;

    // EvaluationException(expression: ..., exception: ...)
    QString toString() const {
        return QStringLiteral("EvaluationException(expression: ") + expression
               + QStringLiteral(", exception: ") + exception + QLatin1Char(')');
    }

    bool operator==(const EvaluationException&) const = default;
};

inline size_t qHash(const EvaluationException& record, size_t seed = 0) {
    return qHash(record.expression, seed) ^ qHash(record.exception, seed);
}

}  // namespace quillmere
