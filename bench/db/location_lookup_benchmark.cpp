// The map's location reads by extent over 100,000 locations, through LocationBusinessDataAccess
// as the map calls it: the lookup under a tap (a box of 60 by 60 logical pixels at zoom 16 on a
// known location) and the markers of a city view, each through the connection's R*Tree against
// the same read made to scan the whole table. Prints the plans, both ratios, and without a goal
// the time to fill the R*Tree and an import of every row with and without its triggers.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

#include "benchmark_database_opener.h"
#include "core/data/datasource/db/offline/offline_database.h"
#include "core/utils/service_locator.h"
#include "features/location_feature/location/data/location_bounding_box_index.h"
#include "features/location_feature/location/data/location_business_data_access.h"
#include "mapview/map_camera.h"
#include "run_to_end.h"

namespace {

using namespace tarnwell;
using Clock = std::chrono::steady_clock;

constexpr int kLocations = 100'000;
constexpr std::int64_t kErpInstance = 1;
constexpr std::int64_t kTappedLocation = 12'345;
const std::vector<std::int64_t> kTypes{1, 2, 3, 4, 5};

// Spread over the country, one in ten of another ERP instance, five types, each location with
// a small bounding box, as the extent benchmark lays them out.
const QString kGenerate = QStringLiteral(
    "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
    "INSERT INTO location_schema (erp_instance_id, id, is_active, lat, long, geometry, "
    "location_type_id, lat_min, long_min, lat_max, long_max) "
    "SELECT CASE WHEN i % 10 = 0 THEN 2 ELSE 1 END, i, 1, lat, lng, '{}', i % 5 + 1, "
    "lat - 0.001, lng - 0.001, lat + 0.001, lng + 0.001 FROM (SELECT i, "
    "-47.0 + (i * 2654435761 % 13000000) / 1000000.0 AS lat, "
    "166.0 + (i * 40503 % 12000000) / 1000000.0 AS lng FROM n);"
    "WITH RECURSIVE t(id) AS (SELECT 1 UNION ALL SELECT id + 1 FROM t WHERE id < 5) "
    "INSERT INTO location_type_schema (erp_instance_id, id, is_active, name) "
    "SELECT e, id, 1, 'Type ' || id FROM t, (SELECT 1 AS e UNION ALL SELECT 2);");

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// The database with its locations and the two extents, made once for every run.
struct Fixture {
    QTemporaryDir folder;
    // Registered, as the application's one database, for the access to find.
    std::shared_ptr<OfflineDatabase> database;
    GeometryExtent tap;
    GeometryExtent city;
};

Fixture* fixture = nullptr;

struct Best {
    double spatial = 1e9;
    double scanned = 1e9;
};
Best tapLookup;
Best cityView;

// The box under the view of the camera.
GeometryExtent extentOf(const mapview::MapCamera& camera) {
    const mapview::LatLngBounds bounds = camera.visibleBounds();
    return {bounds.south(), bounds.west(), bounds.north(), bounds.east()};
}

void prepare() {
    fixture = new Fixture;
    fixture->database = std::make_shared<OfflineDatabase>(
        std::make_unique<bench::BenchmarkOpener>(fixture->folder.filePath("locations.sqlite")));
    sl().registerSingleton<OfflineDatabase>(fixture->database);
    bench::runToEnd(fixture->database->executeScript(kGenerate.arg(kLocations)));
    const SqlRows tapped = bench::runToEnd(fixture->database->select(
        QStringLiteral("SELECT lat, long FROM location_schema WHERE id = ?"),
        {SqlValue(kTappedLocation)}));
    const mapview::LatLng position{*tapped.front().real("lat"), *tapped.front().real("long")};
    fixture->tap = extentOf(mapview::MapCamera(position, 16, 0, QSizeF(60, 60)));
    // A tablet in landscape over Wellington.
    fixture->city =
        extentOf(mapview::MapCamera(mapview::LatLng{-41.29, 174.78}, 12, 0, QSizeF(1280, 800)));
}

void printPlan(LocationExtentPlan plan) {
    const SqlRows rows = bench::runToEnd(fixture->database->select(
        QStringLiteral("EXPLAIN QUERY PLAN ") + LocationBusinessDataAccess::extentStatement(plan)));
    for (const SqlRow& row : rows) {
        std::printf("  %s\n", row.text("detail").value_or(QString()).toUtf8().constData());
    }
}

double timeRead(LocationExtentPlan plan, const GeometryExtent& extent, std::size_t* rows) {
    LocationBusinessDataAccess access(&DateTime::now, plan);
    const auto start = Clock::now();
    *rows = bench::runToEnd(access.getLocationsByExtent(kTypes, kErpInstance, extent)).size();
    return secondsSince(start);
}

void measure(benchmark::State& state, LocationExtentPlan plan, const GeometryExtent& extent,
             double* best) {
    std::size_t rows = 0;
    for (auto _ : state) {
        const double seconds = timeRead(plan, extent, &rows);
        *best = std::min(*best, seconds);
        state.SetIterationTime(seconds);
    }
    state.counters["rows"] = static_cast<double>(rows);
}

void BM_TapLookupByRTree(benchmark::State& state) {
    measure(state, LocationExtentPlan::spatialIndex, fixture->tap, &tapLookup.spatial);
}
void BM_TapLookupByFullScan(benchmark::State& state) {
    measure(state, LocationExtentPlan::fullScan, fixture->tap, &tapLookup.scanned);
}
void BM_CityViewByRTree(benchmark::State& state) {
    measure(state, LocationExtentPlan::spatialIndex, fixture->city, &cityView.spatial);
}
void BM_CityViewByFullScan(benchmark::State& state) {
    measure(state, LocationExtentPlan::fullScan, fixture->city, &cityView.scanned);
}

BENCHMARK(BM_TapLookupByRTree)->UseManualTime()->Iterations(200)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TapLookupByFullScan)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CityViewByRTree)->UseManualTime()->Iterations(100)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CityViewByFullScan)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

// Every location written again over itself, as a full download's swap does: one batch of
// insert-or-replace in one transaction.
double timeImport(const std::vector<LocationSchemaCompanion>& rows) {
    LocationBusinessDataAccess access;
    const auto start = Clock::now();
    bench::runToEnd(access.insertPrimaryTable(rows));
    return secondsSince(start);
}

std::vector<LocationSchemaCompanion> everyLocation() {
    LocationBusinessDataAccess access;
    const std::vector<DB_Location> rows =
        bench::runToEnd(access.primaryTable().select(QStringLiteral("1 ORDER BY rowid")));
    std::vector<LocationSchemaCompanion> values;
    values.reserve(rows.size());
    for (const DB_Location& row : rows) {
        LocationSchemaCompanion location;
        location.erpInstanceId = row.erpInstanceId;
        location.id = row.id;
        location.isActive = row.isActive;
        location.geometry = row.geometry;
        location.lat = row.lat;
        location.long_ = row.long_;
        location.locationTypeId = row.locationTypeId;
        location.latMin = row.latMin;
        location.longMin = row.longMin;
        location.latMax = row.latMax;
        location.longMax = row.longMax;
        values.push_back(std::move(location));
    }
    return values;
}

void printIndexUpkeep() {
    const std::vector<LocationSchemaCompanion> rows = everyLocation();
    bench::runToEnd(LocationBoundingBoxIndex::ensure(*fixture->database));
    const double withTriggers = timeImport(rows);
    bench::runToEnd(LocationBoundingBoxIndex::drop(*fixture->database));
    const double withoutTriggers = timeImport(rows);
    const auto start = Clock::now();
    bench::runToEnd(LocationBoundingBoxIndex::ensure(*fixture->database));
    const double fill = secondsSince(start);
    std::printf("filling the R*Tree from %d locations: %.0f ms\n", kLocations, fill * 1000);
    std::printf(
        "import of %zu locations over themselves: %.0f ms with the triggers, %.0f ms "
        "without\n",
        rows.size(), withTriggers * 1000, withoutTriggers * 1000);
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    prepare();
    // The first read builds the R*Tree, which the plan names.
    std::size_t rows = 0;
    timeRead(LocationExtentPlan::spatialIndex, fixture->tap, &rows);
    std::printf("read through the R*Tree:\n");
    printPlan(LocationExtentPlan::spatialIndex);
    std::printf("full scan:\n");
    printPlan(LocationExtentPlan::fullScan);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("tap lookup: full scan / R*Tree: %.1f times the time (goal: at least 50)\n",
                tapLookup.scanned / tapLookup.spatial);
    std::printf("city view: full scan / R*Tree: %.1f times the time (goal: at least 50)\n",
                cityView.scanned / cityView.spatial);
    printIndexUpkeep();
    sl().reset();
    fixture->database.reset();
    delete fixture;
    return 0;
}
