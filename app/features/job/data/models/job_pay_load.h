#pragma once

#include <QString>
#include <optional>

#include "core/utils/date_time.h"
#include "core/utils/json.h"

namespace tarnwell {

// A job's answers and times as the server and the device exchange them: read from a downloaded
// job record and sent with an upload.
struct JobPayLoad {
    static inline const QString kDefaultAdditionalPartsKey = QStringLiteral("_AdditionalParts");

    std::optional<DateTime> scheduledStart;
    std::optional<DateTime> scheduledEnd;
    std::optional<DateTime> startedOn;
    std::optional<DateTime> completedOn;
    std::optional<QString> editedIndexes;
    std::optional<QString> sharedDefinitionKey;
    // The nested answers object; the additional parts live inside it under the key below.
    std::optional<Json> formData;
    QString additionalPartsKey = kDefaultAdditionalPartsKey;

    // Every key may be absent or null. The server's "additionalParts" (null when absent) replaces
    // the entry of "formData" under the additional-parts key when both are there. A value of
    // another type, a date-time that does not parse, or a part that is not an object throws
    // JsonTypeError.
    static JobPayLoad fromJson(const Json& json);
    // The keys in the server's order, date-times as UTC ISO 8601 text with "Z"; "additionalParts"
    // is the entry of "formData" under the additional-parts key (null without one). The key
    // itself is not written.
    Json toJson() const;
};

}  // namespace tarnwell
