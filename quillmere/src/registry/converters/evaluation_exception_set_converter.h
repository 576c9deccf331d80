#pragma once

#include "quillmere/src/arg_processors/evaluation_exception_set.h"
#include "quillmere/src/registry/converters/property_value_converter.h"

namespace quillmere {

// The records of failed evaluations, which only ever live in memory: the set itself. Its text
// form is a JSON array of the records; texts are not read back.
class EvaluationExceptionSetConverter final
    : public PropertyValueConverter<EvaluationExceptionSet> {
public:
    Optional parseValue(const QString& text) const override;
    QString valueAsString(const Optional& value) const override;
    bool hasChanged(const Optional& stored, const Optional& next) const override;
};

}  // namespace quillmere
