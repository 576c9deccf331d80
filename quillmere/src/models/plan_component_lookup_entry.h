#pragma once

#include "quillmere/src/models/lookup_entry.h"

namespace quillmere {

// A plan component found by a lookup, shown by its code and name.
class PlanComponentLookupEntry final : public LookupEntry {
public:
    PlanComponentLookupEntry(qint64 id, QString name, QString summary, bool isTopLevel,
                             QString code, std::optional<ValueMap> details = std::nullopt);

    bool isTopLevel() const { return isTopLevel_; }
    const QString& code() const { return code_; }

    // The code, a blank, the name.
    QString displayName() const override;

    // Top-level components first, then by code in natural order, then by name, both ignoring
    // case. Negative, zero or positive.
    int compareTo(const PlanComponentLookupEntry& other) const;

    // Runs of digits compare as numbers (item9 before item10); equal texts otherwise compare by
    // length, so a01 sorts after a1 and before a2.
    static int naturalCompare(const QString& left, const QString& right);

private:
    bool isTopLevel_;
    QString code_;
};

}  // namespace quillmere
