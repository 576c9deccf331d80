/*
 * Gives checked access to a call's arguments, with each failed check ending in misuse(), which
 * puts the function's name before the problem.
 */
#include "quillmere/src/functions/engine_arguments.h"

#include "quillmere/src/arg_processors/language/evaluation_error.h"

namespace quillmere {

// args_ is a reference, so the caller's list must outlive this object.
EngineArguments::EngineArguments(const std::optional<ValueList>& args, QString function)
    : args_(args), function_(std::move(function)) {
}

const Value& EngineArguments::at(qsizetype position) const {
    // count() is 0 when there is no list, so args_ is dereferenced only when it has one. With one
    // argument, at(1) reports that at least 2 are needed.
    if (position >= count()) {
        misuse(QStringLiteral("needs at least %1 arguments").arg(position + 1));
    }
    return (*args_)[position];
}

std::optional<QString> EngineArguments::textOrNone(qsizetype position) const {
    const Value& argument = at(position);
    if (argument.isNull()) {
        return std::nullopt;
    }
    if (const QString* text = argument.asText()) {
        return *text;
    }
    misuse(QStringLiteral("argument %1 must be a text").arg(position + 1));
}

QString EngineArguments::text(qsizetype position) const {
    const std::optional<QString> argument = textOrNone(position);
    if (!argument) {
        misuse(QStringLiteral("argument %1 must be a text").arg(position + 1));
    }
    return *argument;
}

void EngineArguments::misuse(const QString& problem) const {
    throw EvaluationError(function_ + QStringLiteral(": ") + problem);
}

}  // namespace quillmere
