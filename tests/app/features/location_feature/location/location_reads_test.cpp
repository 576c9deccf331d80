/*
 * Checks what the location, location type and location attribute services read back from the local
 * database: the filters on active rows and ERP instance, the join and order of attributes, and how
 * dates are staged and displayed. The fixture empties the tables, its add helpers write rows
 * through the schema companions, and the read tests then fetch models through a service and
 * compare them. finish() runs a call to its result. The date tests reuse the fixture but feed JSON
 * records through the service's conversions instead of writing rows.
 */
#include <QStringList>
#include <memory>
#include <stdexcept>

#include "features/location_feature/location/data/location_business_data_service.h"
#include "features/location_feature/location_attribute/data/location_attribute_business_data_service.h"
#include "features/location_feature/location_type/data/location_type_business_data_service.h"
#include "features/reference_data/reference_data_fixture.h"
#include "support/printers.h"
#include "time_zone.h"

namespace tarnwell::testing {

namespace {

using RecordJson = nlohmann::ordered_json;

// Two ERP instances' locations, types and attributes, active and inactive.
class LocationReadsTest : public ReferenceDataTest {
protected:
    // The base set-up comes first, as the tables must exist before they are emptied. Every row a
    // test finds is then one it wrote itself.
    void SetUp() override {
        ReferenceDataTest::SetUp();
        emptyTables({"location_schema", "location_type_schema", "location_attribute_schema",
                     "location_type_attribute_schema"});
    }

    static void addLocation(std::int64_t erp, std::int64_t id, bool active,
                            std::optional<std::int64_t> type) {
        LocationSchemaCompanion values;
        values.erpInstanceId = erp;
        values.id = id;
        values.isActive = active;
        values.locationTypeId = type;
        finish(db().locationSchema().insert(values));
    }
    static void addType(std::int64_t erp, std::int64_t id, bool active, const QString& name) {
        LocationTypeSchemaCompanion values;
        values.erpInstanceId = erp;
        values.id = id;
        values.isActive = active;
        values.name = std::optional<QString>(name);
        for (auto* text : {&values.defaultColour, &values.defaultIcon, &values.entityType,
                           &values.geometryType, &values.type}) {
            *text = std::optional<QString>(QStringLiteral("x"));
        }
        finish(db().locationTypeSchema().insert(values));
    }
    // The definition id ties a type attribute to a location's attribute: the two match when both
    // carry the same valueTypeDefinitionId and the type is that of the location. The order
    // argument decides the position in the list read back.
    static void addTypeAttribute(std::int64_t erp, std::int64_t id, std::int64_t type,
                                 std::int64_t definition, std::int64_t order, const QString& name,
                                 bool active = true) {
        LocationTypeAttributeSchemaCompanion values;
        values.erpInstanceId = erp;
        values.id = id;
        values.isActive = active;
        values.locationTypeId = std::optional<std::int64_t>(type);
        values.valueTypeDefinitionId = std::optional<std::int64_t>(definition);
        values.displayOrder = std::optional<std::int64_t>(order);
        values.type = std::optional<QString>(QStringLiteral("Text"));
        values.name = std::optional<QString>(name);
        finish(db().locationTypeAttributeSchema().insert(values));
    }
    static void addAttribute(std::int64_t erp, std::int64_t id, std::int64_t location,
                             std::int64_t definition, const QString& value, bool active = true) {
        LocationAttributeSchemaCompanion values;
        values.erpInstanceId = erp;
        values.id = id;
        values.isActive = active;
        values.locationId = std::optional<std::int64_t>(location);
        values.valueTypeDefinitionId = std::optional<std::int64_t>(definition);
        values.value = std::optional<QString>(value);
        finish(db().locationAttributeSchema().insert(values));
    }

    // Keeps the order of the pairs, so one list comparison checks the join, the filtering and the
    // display order together.
    static QStringList namesAndValues(
        const std::vector<LocationAttributWithLocationTypeAttribute>& pairs) {
        QStringList seen;
        for (const auto& pair : pairs) {
            seen << pair.locationTypeAttribute.name + QLatin1Char('=')
                        + pair.locationAttribute.value;
        }
        return seen;
    }

    std::shared_ptr<LocationBusinessDataAccess> locations_ =
        std::make_shared<LocationBusinessDataAccess>();
    LocationBusinessDataService locationService_{locations_, nullptr};
    LocationTypeBusinessDataService typeService_{std::make_shared<LocationTypeBusinessDataAccess>(),
                                                 nullptr};
    LocationAttributeBusinessDataService attributeService_{
        std::make_shared<LocationAttributeBusinessDataAccess>(), nullptr};
};

TEST_F(LocationReadsTest, ALocationIsReadOnlyWhenActiveInTheCurrentErpInstance) {
    addLocation(kErpInstance, 1, true, std::nullopt);
    addLocation(kErpInstance, 2, false, 3);
    addLocation(kOtherErpInstance, 3, true, 3);

    const std::optional<LocationModel> stored = finish(locationService_.getLocationById(1));
    ASSERT_TRUE(stored);
    // Location 1 was written without a type, dates or a renderer symbol, so these are the values
    // the model puts in place of missing columns: -1, 0, empty texts and a default type name.
    EXPECT_EQ(stored->locationTypeId, -1);
    EXPECT_EQ(stored->externalRendererSymbolId, 0);
    EXPECT_EQ(stored->openDate, QString());
    EXPECT_EQ(stored->modifiedOn, QString());
    EXPECT_EQ(stored->locationTypeName, QStringLiteral("Unknown location type"));
    EXPECT_TRUE(stored->attributes.empty());
    // An inactive location, another instance's and one never written look alike to the caller: an
    // empty optional, not an exception.
    EXPECT_FALSE(finish(locationService_.getLocationById(2)));
    EXPECT_FALSE(finish(locationService_.getLocationById(3)));
    EXPECT_FALSE(finish(locationService_.getLocationById(404)));
}

TEST_F(LocationReadsTest, OnlyTheActiveTypesOfTheCurrentErpInstanceAreListed) {
    EXPECT_TRUE(finish(typeService_.getActiveLocationTypes()).empty());
    addType(kErpInstance, 1, true, QStringLiteral("Reserve"));
    addType(kErpInstance, 2, false, QStringLiteral("Closed"));
    addType(kOtherErpInstance, 3, true, QStringLiteral("Elsewhere"));
    const std::vector<LocationTypeModel> types = finish(typeService_.getActiveLocationTypes());
    ASSERT_EQ(types.size(), 1u);
    EXPECT_EQ(types.front().name, QStringLiteral("Reserve"));
    EXPECT_FALSE(types.front().externalRendererId);
}

TEST_F(LocationReadsTest, AttributesComeOncePerMatchingTypeAttributeInDisplayOrder) {
    addLocation(kErpInstance, 10, false, 1);
    // Ranger and Warden share definition 100, so the one active attribute with that definition,
    // O'Neill, comes back twice, at orders 2 and 3. Area has order 1 and leads although its row is
    // written second.
    addTypeAttribute(kErpInstance, 1, 1, 100, 2, QStringLiteral("Ranger"));
    addTypeAttribute(kErpInstance, 2, 1, 200, 1, QStringLiteral("Area"), false);
    addTypeAttribute(kErpInstance, 3, 1, 100, 3, QStringLiteral("Warden"));
    // Order 0 would put this row and the next at the head of the list if the type or the instance
    // were not part of the match.
    addTypeAttribute(kErpInstance, 4, 2, 300, 0, QStringLiteral("Of another type"));
    addTypeAttribute(kOtherErpInstance, 5, 1, 100, 0, QStringLiteral("Of another instance"));
    addAttribute(kErpInstance, 1, 10, 100, QStringLiteral("O'Neill"));
    addAttribute(kErpInstance, 2, 10, 200, QStringLiteral("12 ha"));
    // Definition 300 exists for type 2 only and location 10 is of type 1, so no pair is made. The
    // two rows after it match definition 100 but fail on the active flag and on the instance.
    addAttribute(kErpInstance, 3, 10, 300, QStringLiteral("no definition of its type"));
    addAttribute(kErpInstance, 4, 10, 100, QStringLiteral("inactive"), false);
    addAttribute(kOtherErpInstance, 5, 10, 100, QStringLiteral("elsewhere"));

    // The location is inactive and one type attribute too: neither is tested.
    EXPECT_EQ(namesAndValues(finish(attributeService_.getAttributesByLocationId(10))),
              (QStringList{"Area=12 ha", "Ranger=O'Neill", "Warden=O'Neill"}));
    EXPECT_TRUE(finish(attributeService_.getAttributesByLocationId(11)).empty());
}

TEST_F(LocationReadsTest, ReadsFailWithoutAStoredErpInstanceBeforeAnyQuery) {
    // Without the stored instance id the services have nothing to filter by, and throw rather than
    // answer with an empty result.
    forgetErpInstance();
    EXPECT_THROW(finish(locationService_.getLocationById(1)), std::logic_error);
    EXPECT_THROW(finish(typeService_.getActiveLocationTypes()), std::logic_error);
    EXPECT_THROW(finish(attributeService_.getAttributesByLocationId(1)), std::logic_error);
}

TEST_F(LocationReadsTest, ContactsAndResourceBookingsAreWrittenOnceAndReadOnlyAfter) {
    LocationModel location;
    // Reading a field before its one write throws, so a load that was never run can't be mistaken
    // for one that found nothing.
    EXPECT_THROW(location.contacts.get(), StateError);
    EXPECT_THROW(location.resourceBookings.get(), StateError);
    WriteOnce<std::vector<int>> field;
    field.set({1, 2});
    EXPECT_EQ(field.get(), (std::vector<int>{1, 2}));
    EXPECT_THROW(field.set({3}), StateError);
    EXPECT_EQ(field.get(), (std::vector<int>{1, 2}));
}

// The day a location opens or closes, staged, copied, and shown again.
class LocationDatesTest : public LocationReadsTest {
protected:
    // Takes one record from JSON to model to staging companion and returns the date slot that key
    // names; a key other than openDate or closeDate picks modifiedOn. An empty result means the
    // text was staged as null.
    std::optional<DateTime> staged(const char* key, const char* text) {
        RecordJson record{{"id", 1}, {"isActive", true}, {"locationTypeId", 3}};
        record[key] = text;
        const auto values =
            locationService_.toStagingUpdateCompanion(locationService_.toBusinessDataModel(record));
        const auto& slot = std::string(key) == "openDate"    ? values.openDate
                           : std::string(key) == "closeDate" ? values.closeDate
                                                             : values.modifiedOn;
        return slot.value();
    }
    static DateTime utc(int year, int month, int day, int hour = 0, int minute = 0,
                        int second = 0) {
        return DateTime::utc(year, month, day, hour, minute, second);
    }
};

TEST_F(LocationDatesTest, DaysAreStoredAsLocalMidnightAndShownAsTheSameDay) {
    struct ZoneCase {
        const char* zone;
        DateTime bareDay;      // 2024-03-05
        DateTime lateOnDay;    // 2024-03-05T23:30:00Z
        QString modifiedText;  // 2024-03-05T10:15:30Z shown
    };
    // A day is staged as the UTC instant of its local midnight. In Auckland, 5 March begins at
    // 11:00Z on the 4th, and 23:30Z on the 5th is 12:30 on the 6th, whose midnight is 11:00Z on
    // the 5th. In New York both inputs fall on the 5th, which begins at 05:00Z. modifiedOn keeps
    // its instant and only its text shifts: 10:15Z reads 11:15PM or 05:15AM.
    const ZoneCase zones[] = {
        // UTC+13: 23:30Z is already 6 March there.
        {kAuckland, utc(2024, 3, 4, 11), utc(2024, 3, 5, 11), QStringLiteral("11:15PM 05/03/2024")},
        // UTC-5: still 5 March.
        {kNewYork, utc(2024, 3, 5, 5), utc(2024, 3, 5, 5), QStringLiteral("05:15AM 05/03/2024")},
    };
    for (const ZoneCase& zone : zones) {
        SCOPED_TRACE(zone.zone);
        // Pinned before the first staged() call, as both the staging and the display below depend
        // on the local zone.
        ScopedTimeZone pinned(zone.zone);
        EXPECT_EQ(staged("openDate", "2024-03-05")->microsecondsSinceEpoch(),
                  zone.bareDay.microsecondsSinceEpoch());
        EXPECT_EQ(staged("closeDate", "2024-03-05T23:30:00Z")->microsecondsSinceEpoch(),
                  zone.lateOnDay.microsecondsSinceEpoch());
        EXPECT_EQ(staged("modifiedOn", "2024-03-05T10:15:30Z")->microsecondsSinceEpoch(),
                  utc(2024, 3, 5, 10, 15, 30).microsecondsSinceEpoch());
        // Empty, day-first and non-date texts are staged as null instead of failing the record.
        for (const char* unreadable : {"", "31/12/2024", "soon"}) {
            EXPECT_FALSE(staged("openDate", unreadable)) << unreadable;
            EXPECT_FALSE(staged("modifiedOn", unreadable)) << unreadable;
        }

        // The stored day shows as that day, and on it the location is open.
        DB_Location row;
        // Goes the whole way round: the staged UTC instants are put in a row and turned into
        // display text, which must name the 5th again in both zones.
        row.openDate = staged("openDate", "2024-03-05");
        row.closeDate = staged("closeDate", "2024-03-05");
        row.modifiedOn = staged("modifiedOn", "2024-03-05T10:15:30Z");
        const LocationModel shown = LocationModel::fromDB(row);
        EXPECT_EQ(shown.openDate, QStringLiteral("05/03/2024"));
        EXPECT_EQ(shown.closeDate, QStringLiteral("05/03/2024"));
        EXPECT_EQ(shown.modifiedOn, zone.modifiedText);
        EXPECT_EQ(*row.openDate, DateTime::local(2024, 3, 5).toUtc());
    }
}

}  // namespace

}  // namespace tarnwell::testing
