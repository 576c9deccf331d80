/*
 * Checks how a server's timestamp text becomes a DateTime: which fraction digits stay, what a
 * missing zone means and which text gives no value.
 */
#include "features/data_synchronisation_management/data/dataset_server_timestamp.h"

#include <gtest/gtest.h>

namespace tarnwell::testing {

TEST(DatasetServerTimestampTest, CutsDigitsBeyondTheMillisecondWithoutRoundingUp) {
    const auto parsed =
        DatasetServerTimestamp::parse(QStringLiteral("2024-05-01T03:04:05.9999999Z"));

    ASSERT_TRUE(parsed.has_value());
    EXPECT_TRUE(parsed->isUtc());
    // Of .9999999 the first three digits stay, giving 999 ms; rounding would have carried over to
    // 03:04:06.000.
    EXPECT_EQ(*parsed, DateTime::utc(2024, 5, 1, 3, 4, 5, 999));
}

TEST(DatasetServerTimestampTest, ATimeWithoutZoneIsLocalAndTextThatIsNoDateIsNone) {
    const auto local = DatasetServerTimestamp::parse(QStringLiteral("2024-05-01 03:04:05"));

    ASSERT_TRUE(local.has_value());
    EXPECT_FALSE(local->isUtc());
    EXPECT_EQ(*local, DateTime::local(2024, 5, 1, 3, 4, 5));
    EXPECT_FALSE(DatasetServerTimestamp::parse(QStringLiteral("yesterday")).has_value());
}

}  // namespace tarnwell::testing
