/*
 * Gives a set of lookup entries its value behaviour: LookupEntry builds the JSON list, equality
 * goes by members, and the text joins each entry's own text in braces.
 */
#include "quillmere/src/models/lookup_entry_set.h"

namespace quillmere {

std::optional<Value> LookupEntrySet::jsonForm() const {
    return LookupEntry::setToMap(*this);
}

bool LookupEntrySet::equals(const Value& other) const {
    const auto* set = other.as<LookupEntrySet>();
    return set && sameMembers(*set);
}

QString LookupEntrySet::toString() const {
    QStringList members;
    for (const auto& entry : *this) {
        members << entry->toString();
    }
    return QLatin1Char('{') + members.join(QStringLiteral(", ")) + QLatin1Char('}');
}

}  // namespace quillmere
