/*
 * Gives a set of whole numbers its behaviour as a stored value: JSON form, equality and text, the
 * first and last built by walking the set in its own order.
 */
#include "quillmere/src/core/integer_set.h"

namespace quillmere {

std::optional<Value> IntegerSet::jsonForm() const {
    ValueList numbers;
    for (qint64 number : *this) {
        numbers.emplace_back(number);
    }
    return numbers;
}

bool IntegerSet::equals(const Value& other) const {
    const auto* set = other.as<IntegerSet>();
    // A value of another type gives a null set and is unequal.
    return set && sameMembers(*set);
}

QString IntegerSet::toString() const {
    QStringList numbers;
    for (qint64 number : *this) {
        numbers << QString::number(number);
    }
    return QLatin1Char('{') + numbers.join(QStringLiteral(", ")) + QLatin1Char('}');
}

}  // namespace quillmere
