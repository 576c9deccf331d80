#pragma once

#include "quillmere/src/models/lookup_entry.h"

namespace quillmere {

// A contact found by a lookup; its category is shown but not stored with the answer.
class ContactLookupEntry final : public LookupEntry {
public:
    ContactLookupEntry(qint64 id, QString name, QString summary, QString category,
                       std::optional<ValueMap> details = std::nullopt);

    const QString& category() const { return category_; }

    // ContactLookup{id: 1, name: Ada, category: Owner summary: 021 555}
    QString toString() const override;

private:
    QString category_;
};

}  // namespace quillmere
