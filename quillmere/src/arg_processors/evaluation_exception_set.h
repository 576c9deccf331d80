#pragma once

#include "quillmere/src/arg_processors/evaluation_exception.h"
#include "quillmere/src/core/ordered_set.h"
#include "quillmere/src/core/value.h"

namespace quillmere {

// The evaluation failures of a form, in order of first occurrence.
class EvaluationExceptionSet final : public OrderedSet<EvaluationException>, public ValueObject {
public:
    using OrderedSet::OrderedSet;

    // An array of {expression, exception} objects.
    std::optional<Value> jsonForm() const override;
    bool equals(const Value& other) const override;
    QString toString() const override;
};

}  // namespace quillmere
