#pragma once

#include <QString>
#include <cstdint>
#include <optional>

#include "core/utils/json.h"

namespace tarnwell {

// What the server needs to create a job that was made on the device.
struct AdhocJob {
    QString adhocFormKey;
    // Of the first entity the job was made for.
    QString entityType;
    std::int64_t entityId = 0;
    std::optional<QString> address;
    QString title;
    QString details;
    double latitude = 0;
    double longitude = 0;
    QString card;
    std::optional<QString> info;
    std::int64_t formId = 0;

    // The keys in the server's order.
    Json toJson() const;
};

}  // namespace tarnwell
