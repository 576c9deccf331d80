#pragma once

#include <QString>
#include <optional>

#include "core/utils/date_time.h"

namespace tarnwell {

// The server time of a dataset page, which becomes the next sync date. Digits beyond the
// millisecond are cut, never rounded up, so the sync date never moves past the server's time.
class DatasetServerTimestamp {
public:
    // None when the text is not an ISO 8601 date-time; a time without zone is local.
    static std::optional<DateTime> parse(const QString& text);
};

}  // namespace tarnwell
