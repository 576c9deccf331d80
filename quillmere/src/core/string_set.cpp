/*
 * Gives a set of texts its JSON, comparison and text forms: both written forms follow insertion
 * order, while equality ignores order but needs another StringSet.
 */
#include "quillmere/src/core/string_set.h"

namespace quillmere {

std::optional<Value> StringSet::jsonForm() const {
    ValueList texts;
    for (const QString& text : *this) {
        texts.emplace_back(text);
    }
    return texts;
}

bool StringSet::equals(const Value& other) const {
    const auto* set = other.as<StringSet>();
    return set && sameMembers(*set);
}

QString StringSet::toString() const {
    QStringList texts(begin(), end());
    return QLatin1Char('{') + texts.join(QStringLiteral(", ")) + QLatin1Char('}');
}

}  // namespace quillmere
