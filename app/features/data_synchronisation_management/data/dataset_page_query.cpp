/*
 * Builds the parameters of a page request; the first page of a full download has neither token nor
 * date.
 */
#include "dataset_page_query.h"

namespace tarnwell {

QueryParameters DatasetPageQuery::forPage(const std::optional<QString>& requestToken,
                                          const std::optional<DateTime>& modifiedSince,
                                          int pageSize) {
    std::optional<QString> since;
    if (modifiedSince) {
        since = modifiedSinceText(*modifiedSince);
    }
    return {{QStringLiteral("limit"), QString::number(pageSize)},
            {QStringLiteral("requestToken"), requestToken},
            {QStringLiteral("modifiedSince"), since}};
}

QString DatasetPageQuery::modifiedSinceText(const DateTime& modifiedSince) {
    // Whole milliseconds times 1000 drop the microseconds: 1,234,567 µs after the epoch becomes
    // 1,234,000, and the text ends in .234Z.
    const DateTime toMilliseconds =
        DateTime::fromMicrosecondsSinceEpoch(modifiedSince.millisecondsSinceEpoch() * 1000, true);
    return toMilliseconds.toString();
}

}  // namespace tarnwell
