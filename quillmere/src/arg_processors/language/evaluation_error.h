#pragma once

#include <QString>
#include <stdexcept>

#include "quillmere/src/arg_processors/language/expression_limits.h"

namespace quillmere {

// An evaluation that cannot go on: data that cannot be read (a text that is not an integer for
// parseInt) or a misuse (an operand of the wrong kind, too few arguments). Either is recorded
// against the expression, whose value is then none.
class EvaluationError : public std::runtime_error {
public:
    explicit EvaluationError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

// Evaluation went deeper than the language allows, counting evaluations that functions start.
class EvaluationDepthExceeded : public EvaluationError {
public:
    EvaluationDepthExceeded() : EvaluationError(message()) {}

    static QString message() {
        return QStringLiteral("Expression evaluation nested deeper than %1 levels")
            .arg(ExpressionLimits::kMaxDepth);
    }
};

}  // namespace quillmere
