/*
 * Checks a dated record of location ids, above all how its date behaves across time zones. The
 * stored text may name UTC or leave the zone out, and the displayed day depends on the local zone,
 * so these tests set the process zone through a scoped helper. Others cover id conversion, null
 * and missing members, exact output and rejection of bad values. Round trips are judged by
 * instant, because the text form and the local form of a date can differ.
 */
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
    // In March 2024 Auckland is at UTC+13 and New York, before its clock change, at UTC-5. So
    // 23:30Z on the 5th is 12:30 on the 6th in Auckland but 18:30 on the 5th in New York. The
    // later pairs sit on either side of local midnight: 10:59Z is 23:59 in Auckland, and 11:00Z
    // starts the next day.
    const Case cases[] = {
        {testing::kAuckland, "2024-03-05T23:30:00Z", "06/03/2024"},
        {testing::kNewYork, "2024-03-05T23:30:00Z", "05/03/2024"},
        {testing::kAuckland, "2024-03-06T10:59:00Z", "06/03/2024"},
        {testing::kAuckland, "2024-03-06T11:00:00Z", "07/03/2024"},
        {testing::kNewYork, "2024-03-06T04:59:00Z", "05/03/2024"},
        {testing::kNewYork, "2024-03-06T05:00:00Z", "06/03/2024"},
    };
    for (const Case& c : cases) {
        // Scoped to one pass of the loop, so it has to stay alive until dateString() has been
        // called below.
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
    // Ids follow the cut-off rule for fractions: 6.0 becomes 6 and 7.9 becomes 7.
    EXPECT_EQ(model.locationsIDs, (std::vector<qint64>{5, 6, 7}));

    const HistoricLocationModel empty =
        HistoricLocationModel::fromJson(Json::parse(R"({"date":null})"));
    EXPECT_EQ(empty.date, std::nullopt);
    EXPECT_EQ(empty.locationsIDs, std::nullopt);
}

TEST(HistoricLocationModelTest, WritesBothKeysAlways) {
    // A model with nothing set still writes its two keys, with null for each; an empty id list is
    // written as [] and so stays distinct from a missing one.
    EXPECT_EQ(HistoricLocationModel{}.toJson().dump(), R"({"date":null,"locationsIDs":null})");
    EXPECT_EQ((HistoricLocationModel{std::nullopt, std::vector<qint64>{1, 2}}).toJson().dump(),
              R"({"date":null,"locationsIDs":[1,2]})");
    const HistoricLocationModel dated{DateTime::utc(2024, 3, 1), std::vector<qint64>{}};
    EXPECT_EQ(dated.toJson().dump(), R"({"date":"2024-03-01T00:00:00.000Z","locationsIDs":[]})");
    EXPECT_EQ(HistoricLocationModel::fromJson(dated.toJson()), dated);
}

TEST(HistoricLocationModelTest, ReadsTheCasesOfAStoredHistory) {
    const HistoricLocationModel none =
        HistoricLocationModel::fromJson(Json::parse(R"({"date":null,"locationsIDs":null})"));
    EXPECT_EQ(none, HistoricLocationModel{});
    EXPECT_EQ(none.dateString(), "");

    EXPECT_EQ(
        HistoricLocationModel::fromJson(Json::parse(R"({"locationsIDs":[12, 13.0]})")).locationsIDs,
        (std::vector<qint64>{12, 13}));
    // The key is matched exactly: any other spelling reads no ids.
    for (const char* key : {"locationsIds", "locationIDs", "LocationsIDs", "locationsids"}) {
        const HistoricLocationModel misspelt =
            HistoricLocationModel::fromJson(Json{{key, Json::array({1, 2})}});
        EXPECT_EQ(misspelt.locationsIDs, std::nullopt) << key;
    }
}

TEST(HistoricLocationModelTest, AZoneDesignatorReadsUtcAndNoneTheLocalWallClock) {
    // Fixes the zone so that text without a designator has a known meaning for the whole test.
    ScopedTimeZone zone(testing::kAuckland);
    const HistoricLocationModel utc =
        HistoricLocationModel::fromJson(Json{{"date", "2024-03-05T23:30:00Z"}});
    const HistoricLocationModel local =
        HistoricLocationModel::fromJson(Json{{"date", "2024-03-05T23:30:00"}});
    ASSERT_TRUE(utc.date && local.date);
    EXPECT_TRUE(utc.date->isUtc());
    EXPECT_FALSE(local.date->isUtc());
    EXPECT_EQ(*utc.date, DateTime::utc(2024, 3, 5, 23, 30));
    // The same wall-clock time in Auckland (UTC+13) is 13 hours earlier as an instant.
    EXPECT_EQ(utc.date->millisecondsSinceEpoch() - local.date->millisecondsSinceEpoch(),
              13LL * 3600 * 1000);
    EXPECT_EQ(utc.dateString(), "06/03/2024");
    EXPECT_EQ(local.dateString(), "05/03/2024");
}

TEST(HistoricLocationModelTest, AValueOfTheWrongKindFailsTheWholeRecord) {
    // Each text has one bad member beside a valid one, so the failure can be traced to that
    // member. Empty date text is an error, unlike a null date, and a list with one bad id is
    // refused as a whole.
    const char* bad[] = {
        R"({"date": 20240305, "locationsIDs": [1]})",
        R"({"date": "5 March 2024", "locationsIDs": [1]})",
        R"({"date": "", "locationsIDs": [1]})",
        R"({"date": "2024-03-05T10:00:00Z", "locationsIDs": "1,2"})",
        R"({"date": "2024-03-05T10:00:00Z", "locationsIDs": [1, "2"]})",
        R"({"date": "2024-03-05T10:00:00Z", "locationsIDs": {"id": 1}})",
    };
    for (const char* text : bad) {
        EXPECT_ANY_THROW(HistoricLocationModel::fromJson(Json::parse(text))) << text;
    }
}

TEST(HistoricLocationModelTest, AWrittenRecordReadsBackToTheSameInstantAndIds) {
    ScopedTimeZone zone(testing::kNewYork);
    // The second row is read from text without a zone and so holds a local date; 09:00 in New York
    // in July, at UTC-4, is 13:00Z.
    const HistoricLocationModel cases[] = {
        {DateTime::utc(2023, 11, 20, 8, 15, 30, 250), std::vector<qint64>{5, 6}},
        {HistoricLocationModel::fromJson(Json{{"date", "2024-07-01T09:00:00"}}).date,
         std::vector<qint64>{}},
        {std::nullopt, std::nullopt},
    };
    for (const HistoricLocationModel& written : cases) {
        const HistoricLocationModel read =
            HistoricLocationModel::fromJson(Json::parse(written.toJson().dump()));
        EXPECT_EQ(read.locationsIDs, written.locationsIDs);
        // Checked first so that both dates are known to be present, or both absent, before either
        // is dereferenced.
        ASSERT_EQ(read.date.has_value(), written.date.has_value());
        if (written.date) {
            // Comparing milliseconds and not whole models lets the check hold even if a local date
            // comes back marked as UTC.
            EXPECT_EQ(read.date->millisecondsSinceEpoch(), written.date->millisecondsSinceEpoch());
        }
    }
}

}  // namespace
}  // namespace tarnwell
