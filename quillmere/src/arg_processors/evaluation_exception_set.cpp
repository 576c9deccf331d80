/*
 * Gives the set of evaluation failures its forms as a value: a list of maps for JSON, a text in
 * braces, and equality by members. Both written forms follow the set's own iteration order.
 */
#include "quillmere/src/arg_processors/evaluation_exception_set.h"

namespace quillmere {

std::optional<Value> EvaluationExceptionSet::jsonForm() const {
    ValueList records;
    for (const EvaluationException& record : *this) {
        records.emplace_back(ValueMap{{QStringLiteral("expression"), record.expression},
                                      {QStringLiteral("exception"), record.exception}});
    }
    return records;
}

bool EvaluationExceptionSet::equals(const Value& other) const {
    // A value of another type, even a list holding the same records, is unequal.
    const auto* set = other.as<EvaluationExceptionSet>();
    return set && sameMembers(*set);
}

QString EvaluationExceptionSet::toString() const {
    QStringList records;
    for (const EvaluationException& record : *this) {
        records << record.toString();
    }
    return QLatin1Char('{') + records.join(QStringLiteral(", ")) + QLatin1Char('}');
}

}  // namespace quillmere
