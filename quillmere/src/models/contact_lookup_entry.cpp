/*
 * Adds a category to the base lookup entry and puts it into the text form.
 */
#include "quillmere/src/models/contact_lookup_entry.h"

namespace quillmere {

ContactLookupEntry::ContactLookupEntry(qint64 id, QString name, QString summary, QString category,
                                       std::optional<ValueMap> details)
    : LookupEntry(id, std::move(name), std::move(summary), std::move(details)),
      category_(std::move(category)) {
}

QString ContactLookupEntry::toString() const {
    // All four texts go through one arg call, so a "%1" inside a name is not taken for a
    // placeholder.
    return QStringLiteral("ContactLookup{id: %1, name: %2, category: %3 summary: %4}")
        .arg(QString::number(id()), name(), category_, summary());
}

}  // namespace quillmere
