/*
 * Checks the model that joins a job's dated location history with its current locations on the
 * map. Reading is expected to put the history in date order, oldest first, and to keep absent,
 * null and empty members apart as the cases require. The job id is not part of the JSON used here;
 * it is added afterwards through copyWith, whose rules for keeping, replacing and clearing fields
 * are tested too. An error deep inside either member must fail the whole read.
 */
#include "core/domain/models/job_locations_model.h"

#include <gtest/gtest.h>

#include "core/error/exception.h"
#include "core/error/json_type_error.h"
#include "support/printers.h"

namespace tarnwell {
namespace {

// Shared by the tests that need current locations; its id 12.0 also exercises the conversion to an
// integer.
const char* const kCurrentLocations = R"({"type":"FeatureCollection","features":[
    {"type":"Feature","geometry":{"type":"Point","coordinates":[174.76,-36.85]},
     "properties":{"locationID":12.0,"locationTypeID":null,"attributes":null}}]})";

// The input runs March, November of the year before, January, so neither keeping nor reversing its
// order would pass. The ids are checked with each date to show that entries move as a unit, and a
// null id list does not stop an entry from being sorted.
TEST(JobLocationsModelTest, HistoricLocationsComeOutOldestFirst) {
    const JobLocationsModel model =
        JobLocationsModel::fromJson(Json::parse(R"({"historicLocations":[
        {"date":"2024-03-01T00:00:00.000Z","locationsIDs":[3,4]},
        {"date":"2023-11-20T00:00:00.000Z","locationsIDs":[1.0]},
        {"date":"2024-01-15T08:30:00.000Z","locationsIDs":null}]})"));

    ASSERT_TRUE(model.historicLocations.has_value());
    ASSERT_EQ(model.historicLocations->size(), 3u);
    EXPECT_EQ((*model.historicLocations)[0].date, DateTime::utc(2023, 11, 20));
    EXPECT_EQ((*model.historicLocations)[0].locationsIDs, (std::vector<qint64>{1}));
    EXPECT_EQ((*model.historicLocations)[1].date, DateTime::utc(2024, 1, 15, 8, 30));
    EXPECT_EQ((*model.historicLocations)[1].locationsIDs, std::nullopt);
    EXPECT_EQ((*model.historicLocations)[2].date, DateTime::utc(2024, 3, 1));
    EXPECT_EQ((*model.historicLocations)[2].locationsIDs, (std::vector<qint64>{3, 4}));
    EXPECT_FALSE(model.currentLocations.has_value());
    EXPECT_FALSE(model.jobId.has_value());
}

// Entries with no date go before dated ones. The two undated entries, [1] and [2], count as equal
// in the ordering and must not swap, so the sort has to be stable. A null date and a missing date
// are handled alike.
TEST(JobLocationsModelTest, EntriesWithoutDateKeepTheirPlaceAmongThemselves) {
    const JobLocationsModel model =
        JobLocationsModel::fromJson(Json::parse(R"({"historicLocations":[
        {"date":"2024-03-01T00:00:00.000Z","locationsIDs":[3]},
        {"date":null,"locationsIDs":[1]},
        {"locationsIDs":[2]}]})"));
    ASSERT_EQ(model.historicLocations->size(), 3u);
    EXPECT_EQ((*model.historicLocations)[0].locationsIDs, (std::vector<qint64>{1}));
    EXPECT_EQ((*model.historicLocations)[1].locationsIDs, (std::vector<qint64>{2}));
    EXPECT_EQ((*model.historicLocations)[2].locationsIDs, (std::vector<qint64>{3}));
}

TEST(JobLocationsModelTest, ReadsCurrentLocationsWithTheirProperties) {
    Json input = Json::object();
    // Parsed separately and then set as a member, which lets the shared text be used without
    // splicing strings.
    input["currentLocations"] = Json::parse(kCurrentLocations);
    const JobLocationsModel model = JobLocationsModel::fromJson(input);

    ASSERT_TRUE(model.currentLocations.has_value());
    ASSERT_EQ(model.currentLocations->features.size(), 1u);
    const auto& feature = model.currentLocations->features[0];
    EXPECT_EQ(feature.geometry.type, GeometryType::point);
    ASSERT_TRUE(feature.properties.has_value());
    EXPECT_EQ(feature.properties->locationID, 12);
    EXPECT_EQ(feature.properties->locationTypeID, std::nullopt);
    EXPECT_FALSE(model.historicLocations.has_value());
}

TEST(JobLocationsModelTest, AbsentNullOrEmptyMembers) {
    struct Case {
        const char* json;
        // An empty optional means that there is no history at all, while 0 means a history that is
        // present but has no entries.
        std::optional<size_t> historicCount;
        bool hasCurrent;
    };
    const Case cases[] = {
        {R"({})", std::nullopt, false},
        {R"({"historicLocations":null,"currentLocations":null})", std::nullopt, false},
        {R"({"historicLocations":[]})", 0, false},
        {R"({"currentLocations":{"type":"FeatureCollection","features":[]}})", std::nullopt, true},
    };
    for (const Case& c : cases) {
        const JobLocationsModel model = JobLocationsModel::fromJson(Json::parse(c.json));
        // Wraps the size in an optional so that a missing history can be compared with the
        // expected count without being dereferenced.
        EXPECT_EQ(
            model.historicLocations ? std::optional(model.historicLocations->size()) : std::nullopt,
            c.historicCount)
            << c.json;
        EXPECT_EQ(model.currentLocations.has_value(), c.hasCurrent) << c.json;
    }
}

TEST(JobLocationsModelTest, CopyWithReplacesOnlyTheGivenFields) {
    Json input = Json::parse(
        R"({"historicLocations":[{"date":"2023-11-20T00:00:00Z","locationsIDs":[1]}]})");
    input["currentLocations"] = Json::parse(kCurrentLocations);
    const JobLocationsModel model = JobLocationsModel::fromJson(input);

    // Setting just jobId must leave both location members equal to the original's; the check that
    // currentLocations has a value keeps that from passing on two empty members.
    const JobLocationsModel withJob = model.copyWith({.jobId = 42});
    EXPECT_EQ(withJob.jobId, 42);
    EXPECT_EQ(withJob.historicLocations, model.historicLocations);
    EXPECT_EQ(withJob.currentLocations, model.currentLocations);
    EXPECT_TRUE(withJob.currentLocations.has_value());

    // An explicitly empty optional clears the field, whereas a field left out of the braces keeps
    // its value. The history is dropped here while jobId stays 42, so the argument has to tell
    // "not given" from "given as empty".
    const JobLocationsModel cleared = withJob.copyWith(
        {.historicLocations = std::optional<std::vector<HistoricLocationModel>>()});
    EXPECT_FALSE(cleared.historicLocations.has_value());
    EXPECT_EQ(cleared.currentLocations, model.currentLocations);
    EXPECT_EQ(cleared.jobId, 42);

    // With nothing given, the copy equals the original.
    EXPECT_EQ(model.copyWith({}), model);
}

TEST(JobLocationsModelTest, WrongMemberTypesAreJsonTypeErrors) {
    // The texts move from a wrong type at the top level to faults nested further down. In the last
    // one, an attribute lacks its id and name and has a number as its value, and the error has to
    // pass up through the feature and the collection to reach the caller.
    for (
        const char* text : {
            R"({"currentLocations":[]})",
            R"({"currentLocations":"{}"})",
            R"({"historicLocations":{}})",
            R"({"historicLocations":[5]})",
            R"({"historicLocations":[{"date":5}]})",
            R"({"historicLocations":[{"locationsIDs":["1"]}]})",
            R"({"currentLocations":{"features":[{"geometry":{"coordinates":[]},"properties":{"attributes":[{"value":1}]}}]}})",
        }) {
        // The read must end in JsonTypeError: a normal return and an Exception are each recorded
        // as failures, and the loop then goes on to the next text.
        try {
            JobLocationsModel::fromJson(Json::parse(text));
            ADD_FAILURE() << "no error for " << text;
        } catch (const Exception&) {
            ADD_FAILURE() << "a layer exception for " << text;
        } catch (const JsonTypeError&) {
        }
    }
}

}  // namespace
}  // namespace tarnwell
