#pragma once

#include <QString>
#include <optional>

#include "core/utils/date_time.h"
#include "core/utils/json.h"

namespace tarnwell {

// The server time of a dataset page, which becomes the next sync date. Digits beyond the
// millisecond are cut, never rounded up, so the sync date never moves past the server's time.
class DatasetServerTimestamp {
public:
    // None when the text is not an ISO 8601 date-time; a time without zone is local.
    static std::optional<DateTime> parse(const QString& text);
    // The member's text parsed; a member missing, not text or no such date-time throws
    // JsonTypeError naming it.
    static DateTime require(const Json& object, const char* key);
};

}  // namespace tarnwell
