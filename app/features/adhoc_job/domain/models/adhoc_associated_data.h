#pragma once

#include <QString>
#include <cstdint>
#include <vector>

#include "adhoc_entity_type.h"
#include "core/utils/json.h"

namespace tarnwell {

// What an adhoc job keeps of its making, stored as JSON in its job row. Only the device writes
// it, so the reader accepts nothing but that form.
struct AdhocAssociatedData {
    QString formkey;
    std::int64_t formId = 0;
    std::vector<AdhocEntityType> entityTypes;

    // Every key required ("formkey" a text, "formId" a number, "entityTypes" a list of entity
    // type objects); anything else throws JsonTypeError.
    static AdhocAssociatedData fromJson(const Json& json);
    // "formkey", "formId", "entityTypes", always all of them.
    Json toJson() const;

    bool operator==(const AdhocAssociatedData&) const = default;
};

}  // namespace tarnwell
