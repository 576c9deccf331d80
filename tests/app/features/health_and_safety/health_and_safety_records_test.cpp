#include <gtest/gtest.h>

#include <QString>
#include <optional>
#include <string>

#include "core/domain/models/map_geometry/map_point.h"
#include "core/error/json_type_error.h"
#include "core/utils/json.h"
#include "features/health_and_safety/data/mappers/health_and_safety_view_model_mapper.h"
#include "features/health_and_safety/domain/models/health_and_safety_model.h"
#include "features/health_and_safety/domain/models/health_and_safety_view_model.h"

namespace tarnwell::testing {

// Named, so that a unity batch keeps these helpers apart from its other sources' own.
namespace health_and_safety_records {

using RecordJson = nlohmann::ordered_json;

RecordJson fullRecord() {
    return RecordJson::parse(R"({
        "id": 900, "isActive": true, "locationId": 400, "propertyContactId": 6000,
        "recordClassificationId": 4,
        "visualCentreGeometry": "{\"type\":\"Point\",\"coordinates\":[174.771,-41.289]}",
        "geometry": "{\"type\":\"Point\",\"coordinates\":[174.771,-41.289]}",
        "latitude": -41.289, "longitude": 174.771, "minLatitude": -41.29,
        "minLongitude": 174.77, "maxLatitude": -41.288, "maxLongitude": 174.772,
        "modifiedOn": "2026-01-12T08:00:00.000Z"})");
}

Json withMember(const char* key, const char* value) {
    RecordJson record = fullRecord();
    if (value == nullptr) {
        record.erase(key);
    } else {
        record[key] = RecordJson::parse(value);
    }
    return Json::parse(record.dump());
}

TEST(HealthAndSafetyRecordsTest, ARecordReadsEveryKeyAndTruncatesIntegers) {
    const HealthAndSafetyModel model =
        HealthAndSafetyModel::fromJson(Json::parse(fullRecord().dump()));
    EXPECT_EQ(model.id, 900);
    EXPECT_TRUE(model.isActive);
    EXPECT_EQ(model.locationId, 400);
    EXPECT_EQ(model.propertyContactId, 6000);
    EXPECT_EQ(model.recordClassificationId, 4);
    EXPECT_TRUE(model.geometry.contains(QStringLiteral("Point")));
    EXPECT_EQ(model.latitude, -41.289);
    EXPECT_EQ(model.maxLongitude, 174.772);

    struct GoodCase {
        const char* key;
        const char* value;  // nullptr: the key left out
        std::optional<std::int64_t> locationId = 400;
        std::optional<std::int64_t> propertyContactId = 6000;
        std::int64_t id = 900;
        double latitude = -41.289;
    };
    const GoodCase good[] = {
        {"locationId", "null", std::nullopt},
        {"locationId", nullptr, std::nullopt},
        {"propertyContactId", "null", 400, std::nullopt},
        {"propertyContactId", nullptr, 400, std::nullopt},
        {"propertyContactId", "6000.9", 400, 6000},
        {"id", "900.7", 400, 6000, 900},
        {"id", "-3.7", 400, 6000, -3},
        {"latitude", "-41", 400, 6000, 900, -41.0},
    };
    for (const GoodCase& record : good) {
        SCOPED_TRACE(std::string(record.key) + " " + (record.value ? record.value : "missing"));
        const HealthAndSafetyModel read =
            HealthAndSafetyModel::fromJson(withMember(record.key, record.value));
        EXPECT_EQ(read.locationId, record.locationId);
        EXPECT_EQ(read.propertyContactId, record.propertyContactId);
        EXPECT_EQ(read.id, record.id);
        EXPECT_EQ(read.latitude, record.latitude);
    }
}

TEST(HealthAndSafetyRecordsTest, ARecordBreakingItsTableIsRefusedNamingTheKey) {
    struct BadCase {
        const char* key;
        const char* value;  // nullptr: the key left out
    };
    const BadCase bad[] = {
        {"id", "null"},
        {"id", "\"900\""},
        {"isActive", "1"},
        {"isActive", nullptr},
        {"recordClassificationId", "null"},
        {"recordClassificationId", "\"4\""},
        {"locationId", "\"400\""},
        {"propertyContactId", "true"},
        {"visualCentreGeometry", "null"},
        {"geometry", nullptr},
        {"geometry", "{\"type\":\"Point\"}"},
        {"latitude", "\"-41.289\""},
        {"longitude", "null"},
        {"minLatitude", nullptr},
        {"minLongitude", "[]"},
        {"maxLatitude", "false"},
        {"maxLongitude", "null"},
        {"id", "9223372036854775808"},
    };
    for (const BadCase& record : bad) {
        SCOPED_TRACE(std::string(record.key) + " " + (record.value ? record.value : "missing"));
        try {
            HealthAndSafetyModel::fromJson(withMember(record.key, record.value));
            ADD_FAILURE() << "read without an error";
        } catch (const JsonTypeError& error) {
            EXPECT_NE(std::string(error.what()).find(record.key), std::string::npos)
                << error.what();
        }
    }
}

DB_Location locationWith(std::optional<std::int64_t> classification, std::optional<QString> notes,
                         std::optional<QString> label) {
    DB_Location location;
    location.recordClassificationId = classification;
    location.notes = std::move(notes);
    location.label = std::move(label);
    return location;
}

TEST(HealthAndSafetyRecordsTest, TheDescriptionFollowsClassificationNotesAndLabel) {
    const std::optional<QString> none;
    const QString note = QStringLiteral("Wear a mask.");
    struct DescriptionCase {
        const char* name;
        DB_Location location;
        std::optional<QString> note;
        QString description;
    };
    const DescriptionCase cases[] = {
        {"no classification on the location: the note",
         locationWith(std::nullopt, QStringLiteral("Gate"), QStringLiteral("Yard")), note, note},
        {"no classification and no note", locationWith(std::nullopt, QStringLiteral("Gate"), none),
         none, QString()},
        {"the location's notes", locationWith(3, QStringLiteral("Gate code 4411"), none), note,
         QStringLiteral("Gate code 4411")},
        {"empty notes: the label", locationWith(3, QString(), QStringLiteral("Yard")), note,
         QStringLiteral("Yard")},
        {"no notes: the label", locationWith(3, none, QStringLiteral("Yard")), note,
         QStringLiteral("Yard")},
        {"empty label: the note", locationWith(3, QString(), QString()), note, note},
        {"empty label and no note", locationWith(3, QString(), QString()), none, QString()},
        {"no label: empty", locationWith(3, QString(), none), note, QString()},
    };
    for (const DescriptionCase& description : cases) {
        SCOPED_TRACE(description.name);
        DB_RecordClassification classification;
        classification.recordNote = description.note;
        EXPECT_EQ(
            HealthAndSafetyViewModelMapper::descriptionOf(description.location, classification),
            description.description);
    }
}

HealthAndSafetyViewModel selectedAt(double latitude) {
    HealthAndSafetyViewModel item;
    item.id = 7;
    item.latitude = latitude;
    item.longitude = 174.0;
    item.geometry = HealthAndSafetyViewModelMapper::geometryOf(
        QStringLiteral(R"({"type":"LineString","coordinates":[[174,-41],[174.1,-41.1]]})"));
    item.active = true;
    item.title = QStringLiteral("Asbestos");
    item.description = QStringLiteral("Yard");
    return item;
}

TEST(HealthAndSafetyRecordsTest, ItemsCompareByTheirValuesAndNeverByTheSelectedFlag) {
    HealthAndSafetyViewModel item = selectedAt(-41.0);
    item.selected = true;
    const HealthAndSafetyViewModel copy = item.clone();
    EXPECT_FALSE(copy.selected);
    EXPECT_EQ(copy, item);
    // A shape read again from the same text is equal; a shape of another kind is not.
    HealthAndSafetyViewModel reread = selectedAt(-41.0);
    EXPECT_NE(reread.geometry.get(), item.geometry.get());
    EXPECT_EQ(reread, item);
    reread.geometry = HealthAndSafetyViewModelMapper::geometryOf(
        QStringLiteral(R"({"type":"MultiPoint","coordinates":[[174,-41],[174.1,-41.1]]})"));
    EXPECT_NE(reread, item);

    HealthAndSafetyViewModel other = selectedAt(-41.0);
    other.title = QStringLiteral("Dog");
    EXPECT_NE(other, item);
    // The map item alone knows nothing of the details.
    EXPECT_TRUE(static_cast<const HealthAndSafetyMapViewModel&>(other)
                == static_cast<const HealthAndSafetyMapViewModel&>(item));
    EXPECT_FALSE(selectedAt(-41.5) == item);
    other = selectedAt(-41.0);
    other.id = 8;
    EXPECT_FALSE(other == item);
}

TEST(HealthAndSafetyRecordsTest, AGeometryTextThatCannotBeDrawnIsRefused) {
    EXPECT_ANY_THROW(HealthAndSafetyViewModelMapper::geometryOf(QStringLiteral("{broken")));
    EXPECT_ANY_THROW(HealthAndSafetyViewModelMapper::geometryOf(
        QStringLiteral(R"({"type":"GeometryCollection","coordinates":[]})")));
    EXPECT_ANY_THROW(
        HealthAndSafetyViewModelMapper::geometryOf(QStringLiteral(R"({"type":"Point"})")));
    const auto point = HealthAndSafetyViewModelMapper::geometryOf(
        QStringLiteral(R"({"type":"Point","coordinates":[174.5,-41.5]})"));
    EXPECT_EQ(*point, MapPoint(-41.5, 174.5, std::vector<MapPoint>{MapPoint(-41.5, 174.5)}));
}

}  // namespace health_and_safety_records

}  // namespace tarnwell::testing
