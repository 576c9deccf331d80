// The map's property reads on a real encrypted file: by the visible bounds, through the
// location R*Tree and through the plain query, which must give the same rows, and by id; the
// conversion of the joined rows, bad outlines included.
#include <QStringList>
#include <algorithm>
#include <optional>

#include "core/data/datasource/db/offline/sqlite_exception.h"
#include "features/property/data/property_business_data_service.h"
#include "features/reference_data/reference_data_fixture.h"
#include "support/fake_crash_reporter.h"

namespace tarnwell::testing {

namespace property_reads_cases {

// Writes parcels straight into the location and property tables and reads them back through
// PropertyBusinessDataService, so the SQL and the conversion of its rows are checked with no
// download in between. SetUp leaves both tables empty for a device of instance 7; a case then
// changes a Parcel, writeParcel stores it as two rows, and byExtent or byId reads them. An extent
// read takes its query plan as an argument, which lets the cases run it both ways and compare.
constexpr std::int64_t kErp = ReferenceDataTest::kErpInstance;
constexpr std::int64_t kOther = ReferenceDataTest::kOtherErpInstance;

// GeoJSON order: longitude first, then latitude, with the ring closed on its first point. The
// square is centred on latitude -41.25 and longitude 174.75, the point writeParcel stores in lat
// and long.
const QString kSquare = QStringLiteral(
    R"({"type":"Polygon","coordinates":[[[174.74,-41.26],[174.76,-41.26],[174.76,-41.24],)"
    R"([174.74,-41.24],[174.74,-41.26]]]})");
const QString kTwoParts = QStringLiteral(
    R"({"type":"MultiPolygon","coordinates":[)"
    R"([[[174.70,-41.30],[174.72,-41.30],[174.72,-41.28],[174.70,-41.30]]],)"
    R"([[[174.74,-41.26],[174.78,-41.26],[174.78,-41.22],[174.74,-41.22],[174.74,-41.26]],)"
    R"([[174.75,-41.25],[174.77,-41.25],[174.77,-41.23],[174.75,-41.25]]]]})");

// The extent the reads ask for: north, east, south, west.
struct Bounds {
    double maxLat = -41.2;
    double maxLong = 174.8;
    double minLat = -41.3;
    double minLong = 174.7;
};

// A location box as its four columns.
struct Box {
    // South, west, north, east: not the order of Bounds. The cases fill both by position, so
    // reordering the members would silently swap their numbers.
    double latMin = -41.26;
    double longMin = 174.74;
    double latMax = -41.24;
    double longMax = 174.76;
};

// One property on its own location, both of instance 7 and active unless a case says not.
struct Parcel {
    std::int64_t id = 0;
    std::int64_t propertyErp = kErp;
    std::int64_t locationErp = kErp;
    bool propertyActive = true;
    bool locationActive = true;
    std::optional<QString> geometry = kSquare;
    bool lat = true;
    bool long_ = true;
    std::optional<QString> streetAddress = QStringLiteral("5 Main Street");
    Box box;
};

SqlValue textOrNull(const std::optional<QString>& text) {
    return text ? SqlValue(*text) : SqlValue();
}

// Stores the box as given, without working it out from the outline, so a case can move one and
// leave the other.
void writeParcel(IQueryExecutor& database, const Parcel& parcel) {
    // Keeps location ids clear of property ids: property 5 lies on location 1005, so a join on the
    // wrong id column finds nothing.
    const std::int64_t locationId = 1000 + parcel.id;
    finish(database.execute(
        QStringLiteral(
            "INSERT INTO location_schema (erp_instance_id, id, is_active, geometry, lat, long, "
            "location_type_id, lat_min, long_min, lat_max, long_max) "
            "VALUES (?, ?, ?, ?, ?, ?, 1, ?, ?, ?, ?)"),
        {SqlValue(parcel.locationErp), SqlValue(locationId),
         SqlValue(std::int64_t{parcel.locationActive}), textOrNull(parcel.geometry),
         parcel.lat ? SqlValue(-41.25) : SqlValue(), parcel.long_ ? SqlValue(174.75) : SqlValue(),
         SqlValue(parcel.box.latMin), SqlValue(parcel.box.longMin), SqlValue(parcel.box.latMax),
         SqlValue(parcel.box.longMax)}));
    // The property names its location by id only. Nothing in the row tells the location's
    // instance, which lets a case put the two in different ones.
    finish(database.execute(
        QStringLiteral("INSERT INTO property_schema (erp_instance_id, id, is_active, "
                       "legal_description, street_address, owner, area, location_id) "
                       "VALUES (?, ?, ?, NULL, ?, NULL, 250, ?)"),
        {SqlValue(parcel.propertyErp), SqlValue(parcel.id),
         SqlValue(std::int64_t{parcel.propertyActive}), textOrNull(parcel.streetAddress),
         SqlValue(locationId)}));
}

QList<std::int64_t> sortedIds(const std::vector<PropertyModel>& properties) {
    QList<std::int64_t> ids;
    for (const PropertyModel& property : properties) {
        ids << property.id();
    }
    std::ranges::sort(ids);
    return ids;
}

class PropertyReadsTest : public ReferenceDataTest {
protected:
    void SetUp() override {
        ReferenceDataTest::SetUp();
        emptyTables({"location_schema", "property_schema"});
    }

    PropertyBusinessDataService serviceOn(LocationExtentPlan plan) const {
        return PropertyBusinessDataService(std::make_shared<PropertyBusinessDataAccess>(plan),
                                           nullptr);
    }
    // The service is a temporary that lives until the end of the full expression, so it outlasts
    // the read that finish waits for.
    std::vector<PropertyModel> byExtent(LocationExtentPlan plan, Bounds b = {}) const {
        return finish(serviceOn(plan).getPropertyData(b.maxLat, b.maxLong, b.minLat, b.minLong));
    }
    std::optional<PropertyModel> byId(std::int64_t id) const {
        try {
            return finish(serviceOn(LocationExtentPlan::spatialIndex).getById(id));
        } catch (const std::exception&) {
            // A missing row, an unreadable outline and an absent registration all end here as an
            // empty result, so a case cannot tell them apart by it.
            return std::nullopt;
        }
    }
};

TEST_F(PropertyReadsTest, BothPlansFindTheSamePropertiesByExtentAndTheByIdReadItsOwn) {
    struct Case {
        const char* name;
        Parcel parcel;
        bool byExtent;
        bool byId;
    };
    // Starts from the default parcel and changes one thing, so the case's name is its whole
    // difference from "inside".
    const auto with = [](auto change) {
        Parcel parcel;
        change(parcel);
        return parcel;
    };
    // The outline stays at kSquare while the boxes move, so the extent results follow the box
    // columns. An inactive location is the one case where the extent read finds a row that the
    // read by id refuses.
    const Case cases[] = {
        {"inside", {}, true, true},
        {"touching the south edge", with([](Parcel& p) {
             // The box's north side equals the extent's south side, -41.3; a shared edge counts as
             // overlap, while -41.31 further down does not.
             p.box = {-41.4, 174.74, -41.3, 174.76};
         }),
         true, true},
        {"touching the east edge", with([](Parcel& p) {
             p.box = {-41.26, 174.8, -41.24, 174.9};
         }),
         true, true},
        {"wholly south", with([](Parcel& p) {
             p.box = {-41.5, 174.74, -41.31, 174.76};
         }),
         false, true},
        {"wholly north", with([](Parcel& p) {
             p.box = {-41.19, 174.74, -41.1, 174.76};
         }),
         false, true},
        {"wholly west", with([](Parcel& p) {
             p.box = {-41.26, 174.5, -41.24, 174.69};
         }),
         false, true},
        {"wholly east", with([](Parcel& p) {
             p.box = {-41.26, 174.81, -41.24, 174.9};
         }),
         false, true},
        {"holding the whole extent", with([](Parcel& p) {
             // No side or corner of this box falls within the extent, so a test that only looked
             // for corners inside it would miss the row.
             p.box = {-42, 174, -40, 175};
         }),
         true, true},
        {"no lat", with([](Parcel& p) { p.lat = false; }), false, true},
        {"no long", with([](Parcel& p) { p.long_ = false; }), false, true},
        {"no geometry", with([](Parcel& p) { p.geometry = std::nullopt; }), false, false},
        {"an inactive property", with([](Parcel& p) { p.propertyActive = false; }), false, false},
        {"an inactive location", with([](Parcel& p) { p.locationActive = false; }), true, false},
        {"a property of the other instance", with([](Parcel& p) { p.propertyErp = kOther; }), false,
         false},
        {"a location of the other instance", with([](Parcel& p) { p.locationErp = kOther; }), false,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        emptyTables({"location_schema", "property_schema"});
        Parcel parcel = c.parcel;
        parcel.id = 5;
        writeParcel(db(), parcel);
        for (const LocationExtentPlan plan :
             {LocationExtentPlan::spatialIndex, LocationExtentPlan::columnIndexes}) {
            EXPECT_EQ(byExtent(plan).size(), c.byExtent ? 1U : 0U);
        }
        EXPECT_EQ(byId(5).has_value(), c.byId);
    }
}

TEST_F(PropertyReadsTest, TheSameIdsInTwoInstancesNeverMix) {
    writeParcel(db(), Parcel{.id = 1});
    // The other instance holds a property and a location of the very same ids.
    finish(db().execute(QStringLiteral(
        "INSERT INTO location_schema (erp_instance_id, id, is_active, geometry, lat, long, "
        "location_type_id, lat_min, long_min, lat_max, long_max) "
        "SELECT 8, id, 1, geometry, lat, long, 1, lat_min, long_min, lat_max, long_max "
        "FROM location_schema")));
    // Only the address tells the copies apart; a join that left out the instance would pair
    // properties and locations across 7 and 8 and give more than one row.
    finish(db().execute(QStringLiteral(
        "INSERT INTO property_schema (erp_instance_id, id, is_active, street_address, area, "
        "location_id) SELECT 8, id, 1, 'elsewhere', area, location_id FROM property_schema")));
    for (const LocationExtentPlan plan :
         {LocationExtentPlan::spatialIndex, LocationExtentPlan::columnIndexes}) {
        const std::vector<PropertyModel> found = byExtent(plan);
        ASSERT_EQ(found.size(), 1U);
        EXPECT_EQ(found.front().streetAddress(), "5 Main Street");
    }
    EXPECT_EQ(byId(1)->streetAddress(), "5 Main Street");
}

TEST_F(PropertyReadsTest, ManyParcelsGiveTheSameRowsThroughTheRTreeAndThePlainQuery) {
    // A grid across and around the extent, with inverted and edge boxes among them.
    std::int64_t id = 0;
    // Ids run from 1 to 144. The boxes are 0.01 wide on a 0.015 step, with south sides from -41.36
    // to -41.195, so some lie outside the default extent, some inside and some against its edge.
    for (int row = 0; row < 12; ++row) {
        for (int column = 0; column < 12; ++column) {
            const double lat = -41.36 + row * 0.015;
            const double lng = 174.64 + column * 0.015;
            Parcel parcel{.id = ++id};
            // Every seventh id has its corners swapped: id 7 gets minimums 0.01 above its
            // maximums. SQLite's R*Tree module refuses such a box as it stands, so this is a place
            // where the two plans could differ.
            parcel.box = (id % 7 == 0) ? Box{lat + 0.01, lng + 0.01, lat, lng}
                                       : Box{lat, lng, lat + 0.01, lng + 0.01};
            writeParcel(db(), parcel);
        }
    }
    const Bounds bounds[] = {{}, {-41.25, 174.75, -41.29, 174.71}, {-41.0, 175.0, -42.0, 174.0}};
    for (const Bounds& b : bounds) {
        const QList<std::int64_t> indexed =
            sortedIds(byExtent(LocationExtentPlan::spatialIndex, b));
        // Two empty lists would also be equal, so the comparison needs rows to mean anything.
        EXPECT_FALSE(indexed.isEmpty());
        EXPECT_EQ(indexed, sortedIds(byExtent(LocationExtentPlan::columnIndexes, b)));
    }
}

TEST_F(PropertyReadsTest, TheRTreeReadDrivesFromTheIndexAndReachesPropertiesByTheirLocation) {
    writeParcel(db(), Parcel{.id = 1});
    ASSERT_EQ(byExtent(LocationExtentPlan::spatialIndex).size(), 1U);
    // EXPLAIN QUERY PLAN describes the statement's loops without running it. The values are bound
    // south, north, west, east, instance, which is not the order of Bounds.
    const SqlRows plan = select(
        QStringLiteral("EXPLAIN QUERY PLAN ")
            + PropertyBusinessDataAccess::extentStatement(LocationExtentPlan::spatialIndex),
        {SqlValue(-41.3), SqlValue(-41.2), SqlValue(174.7), SqlValue(174.8), SqlValue(kErp)});
    QStringList steps;
    for (const SqlRow& step : plan) {
        steps << step.text(QStringLiteral("detail")).value_or(QString());
    }
    ASSERT_GE(steps.size(), 3) << steps.join(QLatin1Char('\n')).toStdString();
    // The first step is the outermost loop. SQLite describes an R*Tree scan as a virtual table, so
    // the check fails if the planner starts from an ordinary table.
    EXPECT_TRUE(steps.front().contains(QStringLiteral("VIRTUAL TABLE")))
        << steps.front().toStdString();
    EXPECT_TRUE(steps.join(QLatin1Char('\n')).contains(QStringLiteral("property_location")))
        << steps.join(QLatin1Char('\n')).toStdString();
}

TEST_F(PropertyReadsTest, RowsBecomeModelsWithTheirOutlineCentreAndNoContacts) {
    Parcel parts{.id = 1};
    parts.geometry = kTwoParts;
    writeParcel(db(), parts);
    Parcel noAddress{.id = 2};
    noAddress.streetAddress = std::nullopt;
    writeParcel(db(), noAddress);
    Parcel noLat{.id = 3};
    noLat.lat = false;
    writeParcel(db(), noLat);

    std::vector<PropertyModel> found = byExtent(LocationExtentPlan::spatialIndex);
    std::ranges::sort(found, {}, &PropertyModel::id);
    ASSERT_EQ(sortedIds(found), (QList<std::int64_t>{1, 2}));
    const PropertyModel& twoParts = found[0];
    ASSERT_EQ(twoParts.geometry().polygons().size(), 2U);
    EXPECT_TRUE(twoParts.geometry().polygons()[0].holes().empty());
    EXPECT_EQ(twoParts.geometry().polygons()[1].holes().size(), 1U);
    // Taken from the lat and long columns, not from the outline: the middle of kTwoParts' bounds
    // would be -41.26 and 174.74.
    EXPECT_EQ(twoParts.visualCenter().latitude(), -41.25);
    EXPECT_EQ(twoParts.visualCenter().longitude(), 174.75);
    EXPECT_EQ(twoParts.area(), 250);
    EXPECT_FALSE(twoParts.legalDescription().has_value());
    EXPECT_TRUE(twoParts.contacts().items().empty());
    EXPECT_EQ(twoParts.contacts().kind(), PropertyContacts::Kind::storedList);
    EXPECT_EQ(found[1].streetAddress(), "");

    const std::optional<PropertyModel> withoutLat = byId(3);
    ASSERT_TRUE(withoutLat);
    // A NULL latitude becomes 0 in the read by id, where the extent read leaves the row out.
    EXPECT_EQ(withoutLat->visualCenter().latitude(), 0);
    EXPECT_EQ(withoutLat->visualCenter().longitude(), 174.75);
}

TEST_F(PropertyReadsTest, UnreadableOutlinesAreLeftOutOfTheExtentOnceReportedAndFailById) {
    const std::optional<QString> unreadable[] = {
        QStringLiteral(R"({"type":"Point","coordinates":[174.75,-41.25]})"),
        QStringLiteral("not json"),
        QStringLiteral("[1, 2]"),
        QStringLiteral(R"({"type":"Polygon"})"),
    };
    // The bad rows take ids 11 to 14, clear of the good parcel's 1; after the loop id is 14, the
    // last to try by id.
    std::int64_t id = 10;
    for (const std::optional<QString>& geometry : unreadable) {
        Parcel parcel{.id = ++id};
        parcel.geometry = geometry;
        writeParcel(db(), parcel);
    }
    writeParcel(db(), Parcel{.id = 1});

    FakeCrashReporter reporter;
    EXPECT_EQ(sortedIds(byExtent(LocationExtentPlan::spatialIndex)), QList<std::int64_t>{1});
    EXPECT_EQ(reporter.reports.size(), 1U);
    for (std::int64_t bad = 11; bad <= id; ++bad) {
        EXPECT_FALSE(byId(bad).has_value()) << bad;
    }
    EXPECT_TRUE(byId(1).has_value());
}

TEST_F(PropertyReadsTest, WithoutAStoredRegistrationBothReadsFail) {
    writeParcel(db(), Parcel{.id = 1});
    // Forgotten only after the write, so the row is there and the missing instance id is what
    // makes the reads fail.
    forgetErpInstance();
    EXPECT_ANY_THROW(byExtent(LocationExtentPlan::spatialIndex));
    EXPECT_FALSE(byId(1).has_value());
}

}  // namespace property_reads_cases

}  // namespace tarnwell::testing
