#pragma once

#include <QString>
#include <optional>

#include "core/utils/date_time.h"
#include "core/utils/json.h"

namespace tarnwell {

// The envelope of the file routes' replies: "version", "statusCode", "message" and "data" with
// "timestamp", an optional "nextRequestToken" and "records", a list of objects.
struct FileApiEnvelope {
    QString version;
    int statusCode = 0;
    QString message;
    DateTime timestamp = DateTime::fromMicrosecondsSinceEpoch(0);
    std::optional<QString> nextRequestToken;
    const Json* records = nullptr;  // in the body read

    // A key missing or of the wrong type throws JsonTypeError naming it.
    static FileApiEnvelope read(const Json& body);
};

}  // namespace tarnwell
