/*
 * Writes the set as JSON but never reads one from text, and decides changes by the shared set rule
 * instead of comparing texts.
 */
#include "quillmere/src/registry/converters/evaluation_exception_set_converter.h"

#include "quillmere/src/registry/converters/set_change_rule.h"
#include "quillmere/src/serialisation/serialiser.h"

namespace quillmere {

EvaluationExceptionSetConverter::Optional EvaluationExceptionSetConverter::parseValue(
    const QString&) const {
    // The inherited from therefore gives none for a stored text and passes on only a value that
    // already is the set.
    return std::nullopt;
}

QString EvaluationExceptionSetConverter::valueAsString(const Optional& value) const {
    return value ? Serialiser::serialize(*value->jsonForm()) : QString();
}

bool EvaluationExceptionSetConverter::hasChanged(const Optional& stored,
                                                 const Optional& next) const {
    return setHasChanged(stored, next);
}

}  // namespace quillmere
