#pragma once

#include <QString>
#include <cstdint>
#include <optional>

#include "core/utils/json.h"

namespace tarnwell {

// Whether one file can be fetched now, and from where.
struct FileApiRecord {
    std::int64_t id = 0;
    bool readyToDownload = false;
    bool failed = false;
    bool expired = false;
    std::optional<QString> message;
    QString preSignedDownloadUrl;  // required, ready or not

    // A key missing or of the wrong type throws JsonTypeError ("message" may be absent or null).
    static FileApiRecord fromJson(const Json& json);
};

}  // namespace tarnwell
