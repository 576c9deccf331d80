/*
 * Pins the query parameters sent for one dataset page: a fixed limit, then the request token and
 * the modified-since date, which stay as keys without values when absent.
 */
#include "features/data_synchronisation_management/data/dataset_page_query.h"

#include <gtest/gtest.h>

namespace tarnwell::testing {

TEST(DatasetPageQueryTest, AFirstFullPageSendsTheTokenAndDateAsBareKeys) {
    const QueryParameters expected = {{QStringLiteral("limit"), QStringLiteral("10000")},
                                      {QStringLiteral("requestToken"), std::nullopt},
                                      {QStringLiteral("modifiedSince"), std::nullopt}};

    EXPECT_EQ(DatasetPageQuery::forPage(std::nullopt, std::nullopt), expected);
}

TEST(DatasetPageQueryTest, AnIncrementalPageSendsTheTokenAndTheDateInUtc) {
    // Same instant in the machine's zone, so the expected text holds only if the query converts
    // back to UTC.
    const DateTime localDate = DateTime::utc(2024, 5, 1, 3, 4, 5).toLocal();

    const QueryParameters query = DatasetPageQuery::forPage(QStringLiteral("tok-2"), localDate);

    ASSERT_EQ(query.size(), 3U);
    EXPECT_EQ(query[1].second, QStringLiteral("tok-2"));
    EXPECT_EQ(query[2].second, QStringLiteral("2024-05-01 03:04:05.000Z"));
}

TEST(DatasetPageQueryTest, TheDateKeepsMillisecondsAndDropsMicroseconds) {
    // Rounding instead of cutting the last 999 microseconds would carry into 2025-01-01
    // 00:00:00.000Z.
    EXPECT_EQ(
        DatasetPageQuery::modifiedSinceText(DateTime::utc(2024, 12, 31, 23, 59, 59, 999, 999)),
        QStringLiteral("2024-12-31 23:59:59.999Z"));
}

}  // namespace tarnwell::testing
