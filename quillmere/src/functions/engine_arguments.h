#pragma once

#include <QString>
#include <optional>

#include "quillmere/src/core/value.h"

namespace quillmere {

// The arguments of one call of an engine function, read by position. Reading past the end, or
// an argument of the wrong kind, is misuse: EvaluationError, recorded against the expression.
class EngineArguments {
public:
    EngineArguments(const std::optional<ValueList>& args, QString function);

    bool isNone() const { return !args_; }
    qsizetype count() const { return args_ ? std::ssize(*args_) : 0; }
    const Value& at(qsizetype position) const;
    // The argument, which must be a text or none.
    std::optional<QString> textOrNone(qsizetype position) const;
    // The argument, which must be a text.
    QString text(qsizetype position) const;
    [[noreturn]] void misuse(const QString& problem) const;

private:
    const std::optional<ValueList>& args_;
    QString function_;
};

}  // namespace quillmere
