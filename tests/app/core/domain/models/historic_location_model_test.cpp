#include "core/domain/models/historic_location_model.h"

#include <gtest/gtest.h>

#include "support/printers.h"
#include "time_zone.h"

namespace tarnwell {
namespace {

using testing::ScopedTimeZone;

TEST(HistoricLocationModelTest, DateStringIsTheLocalDay) {
    struct Case {
        const char* zone;
        const char* date;
        const char* dateString;
    };
    const Case cases[] = {
        {testing::kAuckland, "2024-03-05T23:30:00Z", "06/03/2024"},
        {testing::kNewYork, "2024-03-05T23:30:00Z", "05/03/2024"},
        {testing::kAuckland, "2024-03-06T10:59:00Z", "06/03/2024"},
        {testing::kAuckland, "2024-03-06T11:00:00Z", "07/03/2024"},
        {testing::kNewYork, "2024-03-06T04:59:00Z", "05/03/2024"},
        {testing::kNewYork, "2024-03-06T05:00:00Z", "06/03/2024"},
    };
    for (const Case& c : cases) {
        ScopedTimeZone zone(c.zone);
        const HistoricLocationModel model = HistoricLocationModel::fromJson(
            Json{{"date", c.date}, {"locationsIDs", Json::array({1})}});
        EXPECT_EQ(model.dateString(), c.dateString) << c.zone << " " << c.date;
    }
    EXPECT_EQ(HistoricLocationModel{}.dateString(), "");
}

TEST(HistoricLocationModelTest, ReadsDateAndIdsAsIntegers) {
    const HistoricLocationModel model = HistoricLocationModel::fromJson(
        Json::parse(R"({"date":"2023-11-20T08:15:30.250Z","locationsIDs":[5, 6.0, 7.9]})"));
    EXPECT_EQ(model.date, DateTime::utc(2023, 11, 20, 8, 15, 30, 250));
    EXPECT_EQ(model.locationsIDs, (std::vector<qint64>{5, 6, 7}));

    const HistoricLocationModel empty =
        HistoricLocationModel::fromJson(Json::parse(R"({"date":null})"));
    EXPECT_EQ(empty.date, std::nullopt);
    EXPECT_EQ(empty.locationsIDs, std::nullopt);
}

TEST(HistoricLocationModelTest, WritesBothKeysAlways) {
    EXPECT_EQ(HistoricLocationModel{}.toJson().dump(), R"({"date":null,"locationsIDs":null})");
    EXPECT_EQ((HistoricLocationModel{std::nullopt, std::vector<qint64>{1, 2}}).toJson().dump(),
              R"({"date":null,"locationsIDs":[1,2]})");
    const HistoricLocationModel dated{DateTime::utc(2024, 3, 1), std::vector<qint64>{}};
    EXPECT_EQ(dated.toJson().dump(), R"({"date":"2024-03-01T00:00:00.000Z","locationsIDs":[]})");
    EXPECT_EQ(HistoricLocationModel::fromJson(dated.toJson()), dated);
}

}  // namespace
}  // namespace tarnwell
