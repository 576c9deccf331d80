// The map's location reads by extent and by ids on a real encrypted file, through the
// connection's R*Tree, the column indexes and a full scan, which must give the same rows.
#include <QSet>
#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <random>
#include <stdexcept>

#include "core/data/datasource/db/offline/sqlite_exception.h"
#include "core/data/datasource/db/offline/type_mapping.h"
#include "core/utils/shared_preferences.h"
#include "features/authentication/data/registration_local_storage.h"
#include "features/location_feature/location/data/location_bounding_box_index.h"
#include "features/location_feature/location/data/location_business_data_service.h"
#include "features/reference_data/reference_data_fixture.h"
#include "support/fake_crash_reporter.h"
#include "time_zone.h"

namespace tarnwell::testing {

namespace location_extent_reads_cases {

// The reads are asked for this instance; rows of the other one are there to be left out.
constexpr std::int64_t kErp = ReferenceDataTest::kErpInstance;
constexpr std::int64_t kOther = ReferenceDataTest::kOtherErpInstance;

using Plan = LocationExtentPlan;
// A plan missing from this list is not compared in the tests that loop over it. The random test
// names its plans itself, with the full scan as the reference.
const Plan kPlans[] = {Plan::spatialIndex, Plan::columnIndexes, Plan::fullScan};

// There is no default case, so a compiler that checks switches can point out an enumerator that
// has no name yet. The last return is only for a value outside the enumeration.
const char* nameOf(Plan plan) {
    switch (plan) {
        case Plan::spatialIndex:
            return "R*Tree";
        case Plan::columnIndexes:
            return "column indexes";
        case Plan::fullScan:
            return "full scan";
    }
    return "?";
}

// A box as its four columns; NaN stands for a column left NULL.
struct Box {
    // Boxes are written by position, so this order matters: south, west, north, east, the same as
    // in a GeometryExtent. Nothing here puts an inverted box right, as several cases need one.
    double latMin;
    double longMin;
    double latMax;
    double longMax;
};

// NaN is unequal even to itself, so an unset column has to be found with std::isnan and never with
// a comparison.
constexpr double kUnset = std::numeric_limits<double>::quiet_NaN();
constexpr Box kNoBox{kUnset, kUnset, kUnset, kUnset};

// A city's worth of map.
const GeometryExtent kExtent{-41.3, 174.7, -41.2, 174.8};
// It lies 0.04 degrees within every edge of kExtent, so a spot left at its defaults is found until
// a case changes something else.
constexpr Box kInside{-41.26, 174.74, -41.24, 174.76};

SqlValue realOrNull(double value) {
    return std::isnan(value) ? SqlValue() : SqlValue(value);
}

// One location row, its columns set as the server would leave them unless a case says not.
struct Spot {
    // Each test numbers its own spots. The id alone does not name a row, as both ERP instances may
    // hold the same one.
    std::int64_t id = 0;
    std::int64_t erp = kErp;
    bool active = true;
    // Type 1 is active and belongs to kErp; nullopt writes NULL.
    std::optional<std::int64_t> type = 1;
    // These three flags say whether the column is filled at all. The point itself is the same for
    // every spot.
    bool geometry = true;
    bool lat = true;
    bool long_ = true;
    Box box = kInside;
    // Without a value the column is NULL, which leaves the location open on that side.
    std::optional<DateTime> open;
    std::optional<DateTime> close;
};

// The point stays at -41.25, 174.75, inside kExtent, whatever the box is. A read that tested the
// point instead of the box would therefore keep the spots whose box lies outside. GeoJSON puts the
// longitude first, while the columns and the box start with the latitude, and the arguments must
// keep the order of the column list.
void writeSpot(IQueryExecutor& database, const Spot& spot) {
    finish(database.execute(
        QStringLiteral(
            "INSERT INTO location_schema (erp_instance_id, id, is_active, geometry, lat, long, "
            "location_type_id, lat_min, long_min, lat_max, long_max, open_date, close_date) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {SqlValue(spot.erp), SqlValue(spot.id), SqlValue(std::int64_t{spot.active}),
         spot.geometry
             ? SqlValue(QStringLiteral(R"({"type":"Point","coordinates":[174.75,-41.25]})"))
             : SqlValue(),
         spot.lat ? SqlValue(-41.25) : SqlValue(), spot.long_ ? SqlValue(174.75) : SqlValue(),
         spot.type ? SqlValue(*spot.type) : SqlValue(), realOrNull(spot.box.latMin),
         realOrNull(spot.box.longMin), realOrNull(spot.box.latMax), realOrNull(spot.box.longMax),
         TypeMapping::toSql(spot.open), TypeMapping::toSql(spot.close)}));
}

// Types of instance 7: 1 active, 2 inactive, 4 active without a default colour or icon; type 3
// is of instance 8 only.
void writeTypes(IQueryExecutor& database) {
    // Name, icon and geometry type stay NULL for each type, and the fallback test relies on that
    // to see the fixed texts.
    const auto type = [&database](std::int64_t erp, std::int64_t id, bool active, SqlValue colour) {
        finish(database.execute(
            QStringLiteral("INSERT INTO location_type_schema (erp_instance_id, id, is_active, "
                           "name, default_colour, default_icon, geometry_type) "
                           "VALUES (?, ?, ?, NULL, ?, NULL, NULL)"),
            {SqlValue(erp), SqlValue(id), SqlValue(std::int64_t{active}), std::move(colour)}));
    };
    type(kErp, 1, true, SqlValue(QStringLiteral("#111111")));
    type(kErp, 2, false, SqlValue(QStringLiteral("#222222")));
    type(kOther, 3, true, SqlValue(QStringLiteral("#333333")));
    type(kErp, 4, true, SqlValue());
}

// The reads promise no order, so ids are sorted before they are compared. A list is used and not a
// set, so that a location returned twice makes the comparison fail.
QList<std::int64_t> sortedIds(const std::vector<LocationWithType>& rows) {
    QList<std::int64_t> ids;
    for (const LocationWithType& row : rows) {
        ids << row.location.id;
    }
    std::ranges::sort(ids);
    return ids;
}

QList<std::int64_t> sortedIds(const std::vector<MapLocationModel>& locations) {
    QList<std::int64_t> ids;
    for (const MapLocationModel& location : locations) {
        ids << location.id;
    }
    std::ranges::sort(ids);
    return ids;
}

// An access whose statements run on another executor than the application's database.
class LocationAccessOn final : public LocationBusinessDataAccess {
public:
    // Only a reference to the executor is kept, so the executor must outlive the access. The clock
    // and the plan go to the base class unchanged.
    LocationAccessOn(IQueryExecutor& database, Clock clock, LocationExtentPlan plan)
        : LocationBusinessDataAccess(std::move(clock), plan), database_(database) {}
    IQueryExecutor& database() const override { return database_; }

private:
    IQueryExecutor& database_;
};

// Every statement fails as a broken file would.
class BrokenDatabase final : public IQueryExecutor {
public:
    // None of these overrides is a coroutine, so the exception leaves the call itself and not a
    // later co_await. As fail() never returns, no task has to be made up for a return value.
    [[nodiscard]] QCoro::Task<SqlRows> select(QString, SqlArguments) override { fail(); }
    [[nodiscard]] QCoro::Task<std::int64_t> execute(QString, SqlArguments) override { fail(); }
    [[nodiscard]] QCoro::Task<std::int64_t> insert(QString, SqlArguments) override { fail(); }
    [[nodiscard]] QCoro::Task<void> executeScript(QString) override { fail(); }
    [[nodiscard]] QCoro::Task<void> batch(SqlBatch) override { fail(); }
    [[nodiscard]] QCoro::Task<void> transaction(TransactionAction) override { fail(); }

private:
    // The code and the text are those SQLite gives for a corrupt file. The failed read test looks
    // for the word "malformed" in the report, so the text has to keep it.
    [[noreturn]] static void fail() {
        throw SqliteException(11, QStringLiteral("database disk image is malformed"));
    }
};

// Ten in the morning of the day Auckland's clocks went forward: midnight was at +12, now is
// +13, so a day start taken from the present offset would be an hour off.
DateTime tenInTheMorning() {
    // Only nine hours have passed since midnight, as the hour from two to three was skipped. The
    // local time is worked out at each call, so the Auckland zone must be pinned by then.
    return DateTime::local(2024, 9, 29, 10);
}
DateTime todaysMidnight() {
    return DateTime::local(2024, 9, 29);
}
// The seconds are elapsed time, so -1 is 23:59:59 of the day before and 3600 is one o'clock, ahead
// of the change at two. The factor is widened first because 3600 times 1'000'000 is 3.6 billion,
// more than a 32-bit int holds.
DateTime secondsFromMidnight(int seconds) {
    return DateTime::fromMicrosecondsSinceEpoch(todaysMidnight().microsecondsSinceEpoch()
                                                + qint64{seconds} * 1'000'000);
}

class LocationExtentReadsTest : public ReferenceDataTest {
protected:
    // The base class has to run first, as it provides the database. The tables are then emptied so
    // that only the rows a test writes can turn up in its results.
    void SetUp() override {
        ReferenceDataTest::SetUp();
        emptyTables({"location_schema", "location_type_schema"});
        writeTypes(db());
    }

    // Every call gives a new access with its clock fixed at ten in the morning, so results do not
    // depend on the day the tests run.
    std::shared_ptr<LocationBusinessDataAccess> accessOf(Plan plan) const {
        return std::make_shared<LocationBusinessDataAccess>(&tenInTheMorning, plan);
    }
    // The instance is always kErp, so rows and types of kOther may be in the table and asked for
    // but must not come back.
    std::vector<LocationWithType> byExtent(Plan plan, std::vector<std::int64_t> types,
                                           GeometryExtent extent = kExtent) const {
        return finish(accessOf(plan)->getLocationsByExtent(std::move(types), kErp, extent));
    }

    // Being a member, it is set when the fixture is built, ahead of SetUp and of every local time
    // a test makes.
    ScopedTimeZone auckland_{kAuckland};
};

// Each case becomes one row, and all rows are in the table together. Every plan is then asked once
// for the extent, and the whole set is read once by ids. A new case needs only an entry in the
// table with its two expected answers.
TEST_F(LocationExtentReadsTest, EveryPlanKeepsTheSameLocationsByExtentAndById) {
    struct Case {
        const char* name;
        Spot spot;
        // The read by extent looks at the box, the dates and the types asked for. The read by ids
        // ignores these three, yet both want an active row with geometry, lat and long and an
        // active type of the same instance.
        bool byExtent;
        bool byId;
    };
    // A case starts from the spot that is found and states only what differs, so a failure points
    // at that difference.
    const auto with = [](auto change) {
        Spot spot;
        change(spot);
        return spot;
    };
    const Case cases[] = {
        {"inside", {}, true, true},
        {"its north edge on the extent's south edge", with([](Spot& s) {
             // Edges count as part of the extent: the box ends at -41.3, just where the extent
             // begins.
             s.box = {-41.4, 174.74, -41.3, 174.76};
         }),
         true, true},
        {"its west edge on the extent's east edge", with([](Spot& s) {
             s.box = {-41.26, 174.8, -41.24, 174.9};
         }),
         true, true},
        {"just south of the extent", with([](Spot& s) {
             // The gap is 0.0000001 degrees, while 32-bit floats near 41 are about 0.000004 apart.
             // The R*Tree's rounded box therefore cannot tell this spot from one that touches, and
             // the exact columns have to decide.
             s.box = {-41.4, 174.74, -41.3000001, 174.76};
         }),
         false, true},
        {"no box", with([](Spot& s) { s.box = kNoBox; }), false, true},
        {"one box column unset", with([](Spot& s) {
             // One missing column is enough to drop the row, since an SQL comparison with NULL is
             // never true.
             s.box = {kUnset, 174.74, -41.24, 174.76};
         }),
         false, true},
        {"inverted, meeting the extent by its own columns", with([](Spot& s) {
             // Each column passes its own test: -41.22 is not above -41.2, -41.28 is not below
             // -41.3, and the longitudes fit likewise. So the row stays, though its edges are the
             // wrong way round.
             s.box = {-41.22, 174.76, -41.28, 174.74};
         }),
         true, true},
        {"inverted, meeting it only once swapped", with([](Spot& s) {
             // The lat_min of -41.1 is north of the extent's -41.2, so the columns refuse it. The
             // R*Tree holds the edges in order, -41.25 to -41.1, which does meet the extent, so a
             // hit in the tree is only a candidate.
             s.box = {-41.1, 174.74, -41.25, 174.76};
         }),
         false, true},
        {"the whole world", with([](Spot& s) {
             // No corner of this box lies in the extent, so the test must be for overlap and not
             // for corners inside.
             s.box = {-90, -180, 90, 180};
         }),
         true, true},
        {"beyond the R*Tree's 32-bit range", with([](Spot& s) {
             // A 32-bit float ends near 3.4e38. The tree must still offer this row as a candidate,
             // or its plan would lose a location the other two find.
             s.box = {-1e300, -1e300, 1e300, 1e300};
         }),
         true, true},
        {"no geometry", with([](Spot& s) { s.geometry = false; }), false, false},
        {"no lat", with([](Spot& s) { s.lat = false; }), false, false},
        {"no long", with([](Spot& s) { s.long_ = false; }), false, false},
        {"inactive", with([](Spot& s) { s.active = false; }), false, false},
        {"of the other ERP instance", with([](Spot& s) {
             // Type 3 belongs to the same instance as the row, so only the instance asked for
             // keeps it out.
             s.erp = kOther;
             s.type = 3;
         }),
         false, false},
        {"an inactive type", with([](Spot& s) { s.type = 2; }), false, false},
        {"a type of the other ERP instance", with([](Spot& s) { s.type = 3; }), false, false},
        {"a missing type", with([](Spot& s) { s.type = 99; }), false, false},
        {"no type", with([](Spot& s) { s.type = std::nullopt; }), false, false},
        {"a type no layer asks for", with([](Spot& s) { s.type = 4; }), false, true},
        {"closing at today's midnight", with([](Spot& s) { s.close = todaysMidnight(); }), true,
         true},
        {"closed a second before it", with([](Spot& s) { s.close = secondsFromMidnight(-1); }),
         false, true},
        {"opening at today's midnight", with([](Spot& s) { s.open = todaysMidnight(); }), true,
         true},
        {"opening later today", with([](Spot& s) { s.open = secondsFromMidnight(3600); }), false,
         true},
        {"open from last year until next", with([](Spot& s) {
             // Both dates are compared with the start of the day and not with the present time.
             // That is why the spot opening at one o'clock is left out above although the clock
             // stands at ten.
             s.open = DateTime::local(2023, 9, 29);
             s.close = DateTime::local(2025, 9, 29);
         }),
         true, true},
    };
    // Both lists are filled in rising order of id, so they can be compared with sortedIds as they
    // are.
    QList<std::int64_t> inExtent;
    QList<std::int64_t> byId;
    std::vector<std::int64_t> allIds;
    // Ids follow the order of the cases from 1, which is what lets the checks below turn index i
    // back into id i + 1.
    std::int64_t next = 1;
    for (const Case& spotCase : cases) {
        Spot spot = spotCase.spot;
        spot.id = next++;
        writeSpot(db(), spot);
        allIds.push_back(spot.id);
        if (spotCase.byExtent) {
            inExtent << spot.id;
        }
        if (spotCase.byId) {
            byId << spot.id;
        }
    }
    for (const Plan plan : kPlans) {
        SCOPED_TRACE(nameOf(plan));
        // A type asked for twice, and the other instance's and a missing one asked for too.
        const QList<std::int64_t> found = sortedIds(byExtent(plan, {1, 2, 3, 99, 1}));
        // These checks name the case that went wrong. The comparison of whole lists after them
        // also catches a location given twice, as asking for type 1 twice might cause.
        for (std::size_t i = 0; i < std::size(cases); ++i) {
            const std::int64_t id = static_cast<std::int64_t>(i) + 1;
            EXPECT_EQ(found.contains(id), cases[i].byExtent) << cases[i].name;
        }
        EXPECT_EQ(found, inExtent);
    }
    // The list holds the ids of all cases, so the read itself has to drop the inactive, incomplete
    // and foreign ones.
    const QList<std::int64_t> found =
        sortedIds(finish(accessOf(Plan::spatialIndex)->getLocationsById(allIds, kErp)));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(found.contains(static_cast<std::int64_t>(i) + 1), cases[i].byId) << cases[i].name;
    }
    EXPECT_EQ(found, byId);
}

// At 23:59 in Auckland the offset is +13, but midnight was at +12. A day start taken from +13
// would be 23:00 of the day before: location 2, closed at 23:59:59, would wrongly stay, and
// location 3, opened at midnight, would wrongly go.
TEST_F(LocationExtentReadsTest, TheDayStartsAtLocalMidnightWhereverTheClockStands) {
    // On a day whose offset changed after midnight, and on a plain day in another zone.
    struct ZoneCase {
        const char* zone;
        int year;
        int month;
        int day;
        int hour;
        int minute;
        int second;
    };
    const ZoneCase zones[] = {
        {kAuckland, 2024, 9, 29, 23, 59, 0},
        {kNewYork, 2025, 3, 9, 0, 0, 1},
    };
    for (const ZoneCase& zone : zones) {
        SCOPED_TRACE(zone.zone);
        // The zone must be pinned before any local time below is made. It covers the fixture's
        // Auckland zone for one round of the loop.
        ScopedTimeZone pinned(zone.zone);
        // Every round writes ids 1 to 4 again, so the rows of the round before must be gone.
        empty(QStringLiteral("location_schema"));
        // Local times of the zone pinned.
        const DateTime now =
            DateTime::local(zone.year, zone.month, zone.day, zone.hour, zone.minute, zone.second);
        const DateTime midnight = DateTime::local(zone.year, zone.month, zone.day);
        const auto second = [&midnight](int seconds) {
            return DateTime::fromMicrosecondsSinceEpoch(midnight.microsecondsSinceEpoch()
                                                        + qint64{seconds} * 1'000'000);
        };
        Spot closing;
        closing.id = 1;
        closing.close = midnight;
        Spot closed;
        closed.id = 2;
        closed.close = second(-1);
        Spot opened;
        opened.id = 3;
        opened.open = midnight;
        Spot opening;
        opening.id = 4;
        opening.open = second(1);
        for (const Spot& spot : {closing, closed, opened, opening}) {
            writeSpot(db(), spot);
        }
        // In New York the clock stands exactly where location 4 opens, one second past midnight.
        // Comparing with the present time would keep location 4 and drop location 1, so the result
        // shows that midnight is the limit, and that it counts as open for both dates.
        LocationBusinessDataAccess access([now] { return now; });
        EXPECT_EQ(sortedIds(finish(access.getLocationsByExtent({1}, kErp, kExtent))),
                  (QList<std::int64_t>{1, 3}));
    }
}

TEST_F(LocationExtentReadsTest, TheServiceAsksForTheTypesOfTheLayersDrawnAtTheZoom) {
    for (std::int64_t id = 1; id <= 2; ++id) {
        Spot spot;
        spot.id = id;
        // Location 1 gets type 1 and location 2 gets type 4, so each id found tells which layer
        // was asked for.
        spot.type = id == 1 ? 1 : 4;
        writeSpot(db(), spot);
    }
    LocationBusinessDataService service(accessOf(Plan::spatialIndex), nullptr);
    using Layer = LocationBusinessDataService::LayerVisibility;
    const auto idsAt = [&service](std::vector<Layer> layers, double zoom) {
        return sortedIds(
            finish(service.getLocationsByExtent(kErp, kExtent, std::move(layers), zoom)));
    };
    // A layer is a location type and the zoom it has to exceed.
    const Layer reserves{1, 14.5};
    const Layer parks{4, 1};
    // The job, property and health-and-safety layers have no type.
    const Layer untyped{std::nullopt, 1};
    // Any comparison with NaN is false, so this layer is not drawn at any zoom.
    const Layer unreadable{4, std::numeric_limits<double>::quiet_NaN()};
    // The limit itself is not enough: at 14.5 the layer is still hidden, and at 14.6 it is drawn.
    EXPECT_EQ(idsAt({reserves}, 14.5), QList<std::int64_t>{});
    EXPECT_EQ(idsAt({reserves}, 14.6), QList<std::int64_t>{1});
    // A layer given twice must not double its locations, and one without a type adds nothing.
    EXPECT_EQ(idsAt({reserves, reserves, parks, untyped}, 15), (QList<std::int64_t>{1, 2}));
    // When no type is left, or no layer was given at all, the answer is no locations and not the
    // locations of every type.
    EXPECT_EQ(idsAt({untyped, unreadable}, 15), QList<std::int64_t>{});
    EXPECT_EQ(idsAt({}, 15), QList<std::int64_t>{});
}

// Location 1 takes what its type offers, location 2 has a type that offers nothing and ends at the
// fixed texts, and location 3 carries values of its own, which win over both.
TEST_F(LocationExtentReadsTest, MapLocationsFallBackToTheirTypeAndThenToFixedTexts) {
    const auto spotOf = [](std::int64_t id, std::int64_t type) {
        Spot spot;
        spot.id = id;
        spot.type = type;
        return spot;
    };
    writeSpot(db(), spotOf(1, 1));
    writeSpot(db(), spotOf(2, 4));
    writeSpot(db(), spotOf(3, 1));
    finish(
        db().execute(QStringLiteral("UPDATE location_schema SET colour = '#ABCDEF', "
                                    "icon = 'solidTree', source_id = 55, "
                                    "external_renderer_symbol_id = 6 WHERE id = 3")));
    // Only type 1 gets a renderer, so location 2 must come back without one: there is no fixed
    // value to fall back to.
    finish(db().execute(
        QStringLiteral("UPDATE location_type_schema SET external_renderer_id = 12 WHERE id = 1")));
    LocationBusinessDataService service(accessOf(Plan::spatialIndex), nullptr);
    // Ids given twice and ids of no location.
    std::vector<MapLocationModel> found = finish(service.getLocationsById({3, 2, 1, 3, 404}));
    // After sorting, found[i] is location i + 1, which the checks below count on.
    std::ranges::sort(found, {}, &MapLocationModel::id);
    // This must be an ASSERT, as the lines after it index three elements.
    ASSERT_EQ(found.size(), 3u);
    EXPECT_EQ(found[0].colour, QStringLiteral("#111111"));
    EXPECT_EQ(found[0].icon, QStringLiteral("Location"));
    EXPECT_EQ(found[0].externalRendererId, 12);
    EXPECT_EQ(found[0].locationTypeId, 1);
    // The exact double comes back, so the box is read from the table's columns and not from the
    // tree's 32-bit copy.
    EXPECT_EQ(found[0].latMax, -41.24);
    EXPECT_EQ(found[0].long_, 174.75);
    const LocationTypeModel& type = found[0].locationType;
    EXPECT_EQ(type.name, QStringLiteral("Location"));
    EXPECT_EQ(type.defaultIcon, QStringLiteral("Location"));
    EXPECT_EQ(type.entityType, QStringLiteral("Location"));
    EXPECT_EQ(type.geometryType, QStringLiteral("Point"));
    EXPECT_EQ(type.type, QStringLiteral("Location"));
    // The type's own default colour is filled in with the same text, so location and type agree.
    EXPECT_EQ(found[1].colour, QStringLiteral("blue"));
    EXPECT_EQ(found[1].locationType.defaultColour, QStringLiteral("blue"));
    EXPECT_FALSE(found[1].externalRendererId);
    EXPECT_EQ(found[2].colour, QStringLiteral("#ABCDEF"));
    EXPECT_EQ(found[2].icon, QStringLiteral("solidTree"));
    EXPECT_EQ(found[2].sourceId, 55);
    EXPECT_EQ(found[2].externalRendererSymbolId, 6);
    EXPECT_TRUE(finish(service.getLocationsById({})).empty());
}

TEST_F(LocationExtentReadsTest, AFailedReadIsReportedOnceAndGivesNoLocations) {
    BrokenDatabase broken;
    for (const Plan plan : kPlans) {
        SCOPED_TRACE(nameOf(plan));
        // A new reporter for each plan starts the count at zero. It is not handed to the access;
        // it only has to exist while the reads run.
        FakeCrashReporter reporter;
        LocationAccessOn access(broken, &tenInTheMorning, plan);
        // The exception does not reach the caller: the read ends with an empty list and exactly
        // one report, whichever plan met the failure.
        EXPECT_TRUE(finish(access.getLocationsByExtent({1}, kErp, kExtent)).empty());
        EXPECT_EQ(reporter.reports.size(), 1u);
        EXPECT_TRUE(reporter.reports.front().error.contains(QStringLiteral("malformed")));
        EXPECT_TRUE(finish(access.getLocationsById({1}, kErp)).empty());
        // The count goes on from the read by extent, so two means one more report.
        EXPECT_EQ(reporter.reports.size(), 2u);
    }
}

TEST_F(LocationExtentReadsTest, ReadingByIdsNeedsAStoredErpInstanceAndSaysNothingWithout) {
    FakeCrashReporter reporter;
    forgetErpInstance();
    LocationBusinessDataService service(accessOf(Plan::spatialIndex), nullptr);
    // The service is given no instance here and needs the stored one. Its absence is thrown to the
    // caller, unlike a failed statement, and leaves no report.
    EXPECT_THROW(finish(service.getLocationsById({1})), std::logic_error);
    EXPECT_TRUE(reporter.reports.empty());
}

// Random boxes and extents on a coarse grid, so that edges often touch, with inverted boxes,
// unset box columns and inverted extents among them.
TEST_F(LocationExtentReadsTest, RandomBoxesGiveTheSameLocationsWhateverThePlan) {
    // The seed is fixed so that a failure can be repeated. The standard fixes the generator's
    // numbers but not those of the distributions, so another standard library may draw other
    // boxes.
    std::mt19937 random(20240929);
    // Both ends are included: onGrid(-42, 8) gives -42 to -40. Quarters are exact in 32 and 64
    // bits alike, so edges that touch do so exactly.
    const auto onGrid = [&random](double from, int steps) {
        return from + 0.25 * std::uniform_int_distribution<int>(0, steps)(random);
    };
    const auto chance = [&random](double p) {
        return std::bernoulli_distribution(p)(random);
    };
    constexpr int kSpots = 3000;
    SqlBatch batch;
    for (int i = 1; i <= kSpots; ++i) {
        Box box{onGrid(-42, 8), onGrid(174, 8), 0, 0};
        // About one box in ten is inverted by a quarter degree. The others are 0 to 0.5 degrees
        // high, and a height of 0 is a valid flat box.
        box.latMax = chance(0.1) ? box.latMin - 0.25 : box.latMin + onGrid(0, 2);
        box.longMax = chance(0.1) ? box.longMin - 0.25 : box.longMin + onGrid(0, 2);
        if (chance(0.05)) {
            box.longMax = kUnset;
        }
        // The point is at 0, 0, far from every extent, so only the box can bring a row in. Some
        // rows are of the other instance or of the inactive type and must never be found. The
        // braces fix the order of the draws, left to right.
        batch.add(
            QStringLiteral("INSERT INTO location_schema (erp_instance_id, id, is_active, geometry, "
                           "lat, long, location_type_id, lat_min, long_min, lat_max, long_max) "
                           "VALUES (?, ?, 1, '{}', 0, 0, ?, ?, ?, ?, ?)"),
            {SqlValue(chance(0.1) ? kOther : kErp), SqlValue(std::int64_t{i}),
             SqlValue(std::int64_t{chance(0.2) ? 2 : 1}), realOrNull(box.latMin),
             realOrNull(box.longMin), realOrNull(box.latMax), realOrNull(box.longMax)});
    }
    finish(db().batch(std::move(batch)));
    // Plans that agree on nothing but empty results would prove little, so the rounds that found
    // something are counted and must be more than half of the 200.
    int nonEmpty = 0;
    for (int i = 0; i < 200; ++i) {
        GeometryExtent extent{onGrid(-42.5, 10), onGrid(173.5, 10), 0, 0};
        // In about one round of twenty the height is drawn from -0.5 to 0.5, so the extent may be
        // upside down. All plans have to treat such an extent alike.
        extent.maxLat = extent.minLat + onGrid(chance(0.05) ? -0.5 : 0, 4);
        extent.maxLong = extent.minLong + onGrid(0, 4);
        const QList<std::int64_t> expected = sortedIds(byExtent(Plan::fullScan, {1}, extent));
        nonEmpty += expected.isEmpty() ? 0 : 1;
        for (const Plan plan : {Plan::spatialIndex, Plan::columnIndexes}) {
            // The extent is printed with the plan, so a mismatch can be traced, and ASSERT ends
            // the test at the first one.
            ASSERT_EQ(sortedIds(byExtent(plan, {1}, extent)), expected)
                << nameOf(plan) << " " << extent.minLat << " " << extent.minLong << " "
                << extent.maxLat << " " << extent.maxLong;
        }
    }
    EXPECT_GT(nonEmpty, 100);
}

// Rows of an id and a box as "id: box", to three decimals: the R*Tree keeps 32-bit boxes.
QStringList boxLines(const SqlRows& found) {
    // Near 175 a 32-bit float is off by at most about 0.000015, so three decimals hide the
    // rounding but still show any real change to boxes given in hundredths. The values are
    // dereferenced unchecked, so a query passed here must not yield NULL.
    QStringList rows;
    for (const SqlRow& row : found) {
        rows << QStringLiteral("%1: %2 %3 %4 %5")
                    .arg(*row.integer(QStringLiteral("id")))
                    .arg(*row.real(QStringLiteral("lat_min")), 0, 'f', 3)
                    .arg(*row.real(QStringLiteral("lat_max")), 0, 'f', 3)
                    .arg(*row.real(QStringLiteral("long_min")), 0, 'f', 3)
                    .arg(*row.real(QStringLiteral("long_max")), 0, 'f', 3);
    }
    return rows;
}

// The R*Tree's rows, against the boxes of the table's complete rows by rowid.
QStringList treeRows() {
    // The temp schema belongs to one connection, so the tree can only be seen through the
    // connection that built it.
    return boxLines(
        finish(DB::db()->select(QStringLiteral("SELECT id, lat_min, lat_max, long_min, long_max "
                                               "FROM temp.location_bbox_rtree ORDER BY id"))));
}

QStringList tableBoxes() {
    // The tree is keyed by rowid, because a location id may occur once for each instance. An
    // R*Tree rejects a minimum above its maximum, so the edges are put in order here as they must
    // be in the tree, and rows with an unset edge have no entry.
    return boxLines(finish(DB::db()->select(QStringLiteral(
        "SELECT rowid AS id, min(lat_min, lat_max) AS lat_min, max(lat_min, lat_max) AS lat_max, "
        "min(long_min, long_max) AS long_min, max(long_min, long_max) AS long_max "
        "FROM location_schema WHERE lat_min IS NOT NULL AND lat_max IS NOT NULL "
        "AND long_min IS NOT NULL AND long_max IS NOT NULL ORDER BY rowid"))));
}

LocationSchemaCompanion liveLocation(std::int64_t erp, std::int64_t id, Box box) {
    LocationSchemaCompanion values;
    values.erpInstanceId = erp;
    values.id = id;
    values.isActive = true;
    values.geometry = std::optional<QString>(QStringLiteral("{}"));
    values.lat = std::optional<double>(-41.25);
    values.long_ = std::optional<double>(174.75);
    values.locationTypeId = std::optional<std::int64_t>(1);
    // The counterpart of realOrNull for a companion's fields: NaN becomes an optional without a
    // value.
    const auto real = [](double value) {
        return std::isnan(value) ? std::optional<double>() : std::optional<double>(value);
    };
    values.latMin = real(box.latMin);
    values.longMin = real(box.longMin);
    values.latMax = real(box.latMax);
    values.longMax = real(box.longMax);
    return values;
}

// After each kind of write the tree is compared with boxes worked out afresh from the table. No
// read by extent comes between the writes, so a refill cannot hide a change that was missed.
TEST_F(LocationExtentReadsTest, TheTreeFollowsTheSwapsDeletesAndUpdatesOfItsConnection) {
    LocationBusinessDataAccess access(&tenInTheMorning);
    // The first read fills the R*Tree from what the table holds.
    writeSpot(db(), Spot{.id = 1});
    EXPECT_EQ(sortedIds(finish(access.getLocationsByExtent({1}, kErp, kExtent))),
              QList<std::int64_t>{1});
    EXPECT_EQ(treeRows(), tableBoxes());

    // A full download's swap: the current instance's rows deleted, the new ones put over the
    // old by key.
    finish(access.insertPrimaryTable(
        {liveLocation(kErp, 1, {-41.26, 174.71, -41.25, 174.72}), liveLocation(kErp, 2, kNoBox),
         liveLocation(kErp, 3, {-41.2, 174.8, -41.3, 174.7}), liveLocation(kOther, 1, kInside)}));
    EXPECT_EQ(treeRows(), tableBoxes());
    // Location 1 moves away, and location 2 gets the box it lacked, so it needs its first entry in
    // the tree.
    finish(access.insertPrimaryTable(
        {liveLocation(kErp, 1, {-40, 170, -39, 171}), liveLocation(kErp, 2, kInside)}));
    EXPECT_EQ(treeRows(), tableBoxes());
    finish(access.clearPrimaryTable());
    EXPECT_EQ(treeRows(), tableBoxes());
    // Clearing takes only the current instance's rows. What remains is location 1 of the other
    // instance.
    EXPECT_EQ(treeRows().size(), 1);
    finish(access.insertPrimaryTable({liveLocation(kErp, 4, kInside)}));
    // A box that loses one column has to leave the tree.
    finish(db().execute(
        QStringLiteral("UPDATE location_schema SET lat_min = NULL WHERE erp_instance_id = 8")));
    // The rowid changes along with the box, so the entry under the old rowid must go and one under
    // the new rowid must come. The location id stays 4, which is what the read returns.
    finish(db().execute(QStringLiteral(
        "UPDATE location_schema SET lat_max = -41.0, rowid = rowid + 100 WHERE id = 4")));
    EXPECT_EQ(treeRows(), tableBoxes());
    EXPECT_EQ(sortedIds(finish(access.getLocationsByExtent({1}, kErp, kExtent))),
              QList<std::int64_t>{4});
}

TEST_F(LocationExtentReadsTest, ASwapSetsTheTreeAsideAndTheNextReadRefillsIt) {
    empty(QStringLiteral("sync_control_schema"));
    auto access = std::make_shared<LocationBusinessDataAccess>(&tenInTheMorning);
    LocationBusinessDataService service(access, nullptr);
    writeSpot(db(), Spot{.id = 1});
    finish(access->getLocationsByExtent({1}, kErp, kExtent));
    // Three triggers and the tree itself make 4. The tables an R*Tree keeps for itself have longer
    // names and are not counted.
    const auto treeObjects = [] {
        return *select(QStringLiteral("SELECT count(*) AS n FROM temp.sqlite_master "
                                      "WHERE type = 'trigger' OR name = 'location_bbox_rtree'"))
                    .front()
                    .integer(QStringLiteral("n"));
    };
    EXPECT_EQ(treeObjects(), 4);

    // A full download's swap: location 1 gone, 2 and 3 new, 3 outside the extent.
    for (const std::int64_t id : {2, 3}) {
        // Location 2 gets latitudes -41.26 to -41.24, inside the extent, and location 3 gets -40
        // to -39, well north of it.
        finish(db().execute(
            QStringLiteral("INSERT INTO staging_location_schema (erp_instance_id, id, is_active, "
                           "geometry, lat, long, location_type_id, lat_min, long_min, lat_max, "
                           "long_max) VALUES (?, ?, 1, '{}', -41.25, 174.75, 1, ?, 174.74, ?, "
                           "174.76)"),
            {SqlValue(kErp), SqlValue(id), SqlValue(id == 2 ? -41.26 : -40.0),
             SqlValue(id == 2 ? -41.24 : -39.0)}));
    }
    SyncControlSchemaCompanion syncControl;
    syncControl.datasetId = std::int64_t{8};
    syncControl.erpInstanceId = kErp;
    syncControl.lastSyncDate = DateTime::utc(2024, 9, 28);
    syncControl.userId = std::int64_t{1};
    // ASSERT is used because everything after it presumes that the swap went through.
    ASSERT_TRUE(finish(service.syncDataFromStagingToPrimaryTable(syncControl, true)).isRight());
    // After the swap neither the tree nor a trigger is left; the next read by extent builds all
    // four again and fills the tree from the new rows.
    EXPECT_EQ(treeObjects(), 0);
    EXPECT_EQ(sortedIds(finish(access->getLocationsByExtent({1}, kErp, kExtent))),
              QList<std::int64_t>{2});
    EXPECT_EQ(treeObjects(), 4);
    // Location 3 is outside the extent but must be in the tree, as a refill takes the whole table.
    EXPECT_EQ(treeRows(), tableBoxes());
}

TEST_F(LocationExtentReadsTest, TheStoredFileHoldsNoTreeAndNoTrigger) {
    LocationBusinessDataAccess access(&tenInTheMorning);
    // The read comes first because it creates the tree; without it the check of the file would
    // pass for lack of anything to find.
    finish(access.getLocationsByExtent({1}, kErp, kExtent));
    const auto countOf = [](const char* sql) {
        return *select(QString::fromLatin1(sql)).front().integer(QStringLiteral("n"));
    };
    // The search goes by type, by name and by SQL text, so a tree or trigger stored under some
    // other name would show up too.
    EXPECT_EQ(countOf("SELECT count(*) AS n FROM main.sqlite_master WHERE type = 'trigger' "
                      "OR name LIKE '%rtree%' OR sql LIKE '%rtree%'"),
              0);
    EXPECT_EQ(countOf("SELECT count(*) AS n FROM temp.sqlite_master WHERE type = 'trigger'"), 3);
    EXPECT_EQ(countOf("SELECT count(*) AS n FROM temp.sqlite_master "
                      "WHERE name = 'location_bbox_rtree'"),
              1);
}

// Two connections of their own on one file, as another build or a second start would open it.
class LocationTreeConnectionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        settings_->settings = {folder_.filePath(QStringLiteral("offline.sqlite")),
                               QStringLiteral("Y29ubmVjdGlvbnMta2V5"),
                               {QStringLiteral(TARNWELL_SQLCIPHER_PATH)}};
        // The types go into the file through the first connection, so the second finds them there.
        first_ = open();
        writeTypes(*first_);
    }

    // Every opener shares settings_, so each call opens the same file with the same key but as a
    // connection with a temp schema of its own.
    std::unique_ptr<OfflineDatabase> open() const {
        return std::make_unique<OfflineDatabase>(std::make_unique<TestOpener>(settings_));
    }
    // The access is made anew each time, so whatever carries over between calls is held by the
    // connection.
    static QList<std::int64_t> idsOn(IQueryExecutor& database, Plan plan) {
        LocationAccessOn access(database, &tenInTheMorning, plan);
        return sortedIds(finish(access.getLocationsByExtent({1}, kErp, kExtent)));
    }

    // Members are destroyed in reverse order, so first_ is closed before its folder is removed.
    // Keep the folder declared ahead of the connection.
    QTemporaryDir folder_;
    std::shared_ptr<TestOpener::Shared> settings_ = std::make_shared<TestOpener::Shared>();
    std::unique_ptr<OfflineDatabase> first_;
    ScopedTimeZone auckland_{kAuckland};
};

TEST_F(LocationTreeConnectionsTest, AConnectionOpenedLaterFillsItsTreeFromTheFile) {
    for (std::int64_t id = 1; id <= 3; ++id) {
        Spot spot;
        spot.id = id;
        spot.box = id == 2 ? Box{-40, 170, -39, 171} : kInside;
        writeSpot(*first_, spot);
    }
    EXPECT_EQ(idsOn(*first_, Plan::spatialIndex), (QList<std::int64_t>{1, 3}));
    // The first connection's tree is invisible here, and no trigger of this one has seen the
    // inserts, so only a fill from the table can find locations 1 and 3.
    const std::unique_ptr<OfflineDatabase> second = open();
    EXPECT_EQ(idsOn(*second, Plan::spatialIndex), idsOn(*second, Plan::columnIndexes));
    EXPECT_EQ(idsOn(*second, Plan::spatialIndex), (QList<std::int64_t>{1, 3}));
}

// Before the rebuild, rowids 1 and 3 are locations 1 and 3. Afterwards they are locations 4 and 2,
// both outside the extent, so a tree left as it was would lead to no location at all.
TEST_F(LocationTreeConnectionsTest, ATableRebuiltWithNewRowidsIsReadAfresh) {
    for (std::int64_t id = 1; id <= 4; ++id) {
        Spot spot;
        spot.id = id;
        spot.box = id % 2 == 0 ? Box{-40, 170, -39, 171} : kInside;
        writeSpot(*first_, spot);
    }
    EXPECT_EQ(idsOn(*first_, Plan::spatialIndex), (QList<std::int64_t>{1, 3}));
    // The rows come back in the opposite order, so rowid 1 is location 4 now.
    const QString create =
        finish(first_->select(QStringLiteral("SELECT sql FROM sqlite_master WHERE name = "
                                             "'location_schema'")))
            .front()
            .text(QStringLiteral("sql"))
            .value();
    // CREATE TABLE AS copies neither keys nor constraints, so the table is made again from its own
    // statement read above. Dropping the old table also drops the triggers on it.
    finish(first_->executeScript(
        QStringLiteral("CREATE TABLE location_copy AS SELECT * FROM location_schema;"
                       "DROP TABLE location_schema;")
        + create
        + QStringLiteral(";INSERT INTO location_schema SELECT * FROM location_copy ORDER BY id "
                         "DESC; DROP TABLE location_copy;")));
    EXPECT_EQ(idsOn(*first_, Plan::spatialIndex), idsOn(*first_, Plan::columnIndexes));
    EXPECT_EQ(idsOn(*first_, Plan::spatialIndex), (QList<std::int64_t>{1, 3}));
    // And the triggers stand again for what follows.
    finish(first_->execute(
        QStringLiteral("UPDATE location_schema SET lat_min = -40, lat_max = -39 WHERE id = 1")));
    // Location 1 left the extent through a plain update, so it is gone only if the tree followed
    // that change.
    EXPECT_EQ(idsOn(*first_, Plan::spatialIndex), (QList<std::int64_t>{3}));
}

}  // namespace location_extent_reads_cases

}  // namespace tarnwell::testing
