#pragma once

#include <QString>
#include <optional>

#include "core/data/datasource/remote/rest_api.h"
#include "core/utils/date_time.h"

namespace tarnwell {

// The query of one dataset (or file-information) page: the page size, the token of the page before
// and, for an incremental download, the last sync date; a key without value goes as the bare key.
class DatasetPageQuery {
public:
    static constexpr int kPageSize = 10000;

    static QueryParameters forPage(const std::optional<QString>& requestToken,
                                   const std::optional<DateTime>& modifiedSince,
                                   int pageSize = kPageSize);
    // The instant in UTC to the millisecond, "yyyy-MM-dd HH:mm:ss.SSSZ".
    static QString modifiedSinceText(const DateTime& modifiedSince);
};

}  // namespace tarnwell
