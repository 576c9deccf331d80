// A map extent over 100,000 locations: the query as the map features write it, which the
// bounding-box indexes serve, against the same query made to scan the whole table. Both run
// through the database worker and read their rows back. Prints the plans and the speed-up.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>

#include "benchmark_database_opener.h"
#include "core/data/datasource/db/offline/offline_database.h"

namespace {

using namespace tarnwell;

constexpr int kLocations = 100'000;

// Spread over the country, one in ten of another ERP instance, each with a small bounding box.
const QString kGenerate = QStringLiteral(
    "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
    "INSERT INTO location_schema (erp_instance_id, id, lat, long, geometry, lat_min, long_min, "
    "lat_max, long_max) "
    "SELECT CASE WHEN i % 10 = 0 THEN 2 ELSE 1 END, i, lat, lng, '{}', lat - 0.001, "
    "lng - 0.001, lat + 0.001, lng + 0.001 FROM (SELECT i, "
    "-47.0 + (i * 2654435761 % 13000000) / 1000000.0 AS lat, "
    "166.0 + (i * 40503 % 12000000) / 1000000.0 AS lng FROM n);");

// About a city's worth of map.
const QString kExtent = QStringLiteral(
    "lat_max >= -41.35 AND lat_min <= -41.20 AND long_max >= 174.70 AND long_min <= 174.90");
const QString kIndexed = QStringLiteral("SELECT * FROM location_schema WHERE ") + kExtent;
const QString kScanned =
    QStringLiteral("SELECT * FROM location_schema NOT INDEXED WHERE ") + kExtent;

// The database, its schema and its locations, made once for every run.
struct Fixture {
    QTemporaryDir folder;
    std::unique_ptr<OfflineDatabase> database;
};

Fixture* fixture = nullptr;
double indexedSeconds = 1e9;
double scannedSeconds = 1e9;

// Free functions with parameters by value: the task stays alive in the frame until it ends.
QCoro::Task<void> keep(QCoro::Task<SqlRows> task, SqlRows* out, QEventLoop* loop) {
    *out = co_await std::move(task);
    loop->quit();
}

QCoro::Task<void> keep(QCoro::Task<void> task, QEventLoop* loop) {
    co_await std::move(task);
    loop->quit();
}

SqlRows run(QCoro::Task<SqlRows> task) {
    QEventLoop loop;
    SqlRows rows;
    auto waiting = keep(std::move(task), &rows, &loop);
    if (!waiting.isReady()) {
        loop.exec();
    }
    return rows;
}

void run(QCoro::Task<void> task) {
    QEventLoop loop;
    auto waiting = keep(std::move(task), &loop);
    if (!waiting.isReady()) {
        loop.exec();
    }
}

void prepare() {
    fixture = new Fixture;
    fixture->database = std::make_unique<OfflineDatabase>(
        std::make_unique<bench::BenchmarkOpener>(fixture->folder.filePath("locations.sqlite")));
    run(fixture->database->executeScript(kGenerate.arg(kLocations)));
}

void printPlan(const QString& query) {
    const SqlRows rows =
        run(fixture->database->select(QStringLiteral("EXPLAIN QUERY PLAN ") + query));
    for (const SqlRow& row : rows) {
        std::printf("  %s\n", row.text("detail").value_or(QString()).toUtf8().constData());
    }
}

double timeQuery(const QString& query, std::size_t* rows) {
    const auto start = std::chrono::steady_clock::now();
    *rows = run(fixture->database->select(query)).size();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_ExtentByIndex(benchmark::State& state) {
    std::size_t rows = 0;
    for (auto _ : state) {
        const double seconds = timeQuery(kIndexed, &rows);
        indexedSeconds = std::min(indexedSeconds, seconds);
        state.SetIterationTime(seconds);
    }
    state.counters["rows"] = static_cast<double>(rows);
}

void BM_ExtentByFullScan(benchmark::State& state) {
    std::size_t rows = 0;
    for (auto _ : state) {
        const double seconds = timeQuery(kScanned, &rows);
        scannedSeconds = std::min(scannedSeconds, seconds);
        state.SetIterationTime(seconds);
    }
    state.counters["rows"] = static_cast<double>(rows);
}

BENCHMARK(BM_ExtentByIndex)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExtentByFullScan)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    prepare();
    std::printf("extent query:\n");
    printPlan(kIndexed);
    std::printf("full scan:\n");
    printPlan(kScanned);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("full scan / extent query by index: %.1f times the time\n",
                scannedSeconds / indexedSeconds);
    fixture->database.reset();
    delete fixture;
    return 0;
}
