// 100,000 rows in one transaction: through the insert manager (validation, statement building,
// the trip to the database worker and back) against a raw prepared statement on the same
// SQLCipher library, which is as fast as this file can be written. Prints the ratio.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "benchmark_database_opener.h"
#include "core/data/datasource/db/offline/drift_db_manager.h"
#include "core/data/datasource/db/offline/lazy_database.h"
#include "sqlite3.h"

namespace {

using namespace tarnwell;

constexpr int kRows = 100'000;
// Both runs create their table from this one text, so they write to the same columns under the
// same constraints.
const char* const kCreate =
    "CREATE TABLE sample_schema (id INTEGER PRIMARY KEY, erp_instance_id INTEGER NOT NULL, "
    "name TEXT NOT NULL, area REAL, is_active INTEGER NOT NULL CHECK (is_active IN (0, 1)))";

// The order of the columns matters: SampleCompanion refers to them by position, from 0 for id to 4
// for is_active. Only area may be null, as in the CREATE statement.
const TableDefinition kSample{QStringLiteral("sample_schema"),
                              {{"id", ColumnType::integer, false, false},
                               {"erp_instance_id", ColumnType::integer, false, false},
                               {"name", ColumnType::text, false, false},
                               {"area", ColumnType::real, true, false},
                               {"is_active", ColumnType::boolean, false, false}}};

// Yields the same values as the raw insert binds: id 5 becomes 7, "Sample row 5", 255.5 and 1. The
// two must be changed together, or the ratio compares different rows.
struct SampleCompanion {
    std::int64_t id;
    InsertValues toInsertValues() const {
        return {{0, id},
                {1, std::int64_t{7}},
                {2, QStringLiteral("Sample row %1").arg(id)},
                {3, 250.5 + double(id)},
                {4, std::int64_t{id % 2}}};
    }
};

// The best of the runs: the least disturbed by the rest of the machine.
double rawSeconds = 1e9;
// Starts far above any real run, so the first measured time replaces it through std::min.
double managerSeconds = 1e9;

// Opening the file, setting the key and creating the table stay outside the clock, which runs from
// before BEGIN until COMMIT returns. The statement's preparation is inside.
double rawInsert(const QString& path) {
    sqlite3* database = nullptr;
    sqlite3_open(path.toUtf8().constData(), &database);
    // SQLCipher needs the key before anything else touches the database, so this is the first
    // statement on the connection.
    const QByteArray key = LazyDatabase::keyStatement(bench::kBenchmarkPassphrase).toUtf8();
    sqlite3_exec(database, key.constData(), nullptr, nullptr, nullptr);
    sqlite3_exec(database, kCreate, nullptr, nullptr, nullptr);
    const auto start = std::chrono::steady_clock::now();
    // One transaction for all rows. Without it every insert would be committed on its own, and the
    // time would mostly be that of the commits.
    sqlite3_exec(database, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(database,
                       "INSERT INTO \"sample_schema\" (\"id\", \"erp_instance_id\", \"name\", "
                       "\"area\", \"is_active\") VALUES (?, ?, ?, ?, ?)",
                       -1, &insert, nullptr);
    for (std::int64_t id = 1; id <= kRows; ++id) {
        const QByteArray name = QStringLiteral("Sample row %1").arg(id).toUtf8();
        sqlite3_bind_int64(insert, 1, id);
        sqlite3_bind_int64(insert, 2, 7);
        // The binding outlives this pass of the loop while the byte array does not, so SQLite is
        // told to take a copy. The length is in UTF-8 bytes.
        sqlite3_bind_text(insert, 3, name.constData(), int(name.size()), SQLITE_TRANSIENT);
        sqlite3_bind_double(insert, 4, 250.5 + double(id));
        sqlite3_bind_int64(insert, 5, id % 2);
        sqlite3_step(insert);
        // A stepped statement must be reset before new values can be bound. The old bindings
        // survive the reset and are replaced in the next pass.
        sqlite3_reset(insert);
    }
    // sqlite3_close refuses to close a connection that still has an unfinalized statement.
    sqlite3_finalize(insert);
    sqlite3_exec(database, "COMMIT", nullptr, nullptr, nullptr);
    const auto end = std::chrono::steady_clock::now();
    sqlite3_close(database);
    return std::chrono::duration<double>(end - start).count();
}

// The file needs no schema but the sample table, which managerRun creates itself.
class NoMigration final : public IMigrationStrategy {
public:
    QCoro::Task<void> migrate(IQueryExecutor&) override { co_return; }
};

// The inserts of a page of rows are all started before the first is awaited, and the next page
// is started before the last one is awaited, so the worker never waits for the caller.
constexpr int kPageSize = 1000;

// Starts up to kPageSize inserts and returns their tasks unawaited. A first of 99,001 gives ids
// 99,001 to 100,000, and the second condition cuts a page short if kRows is not a multiple of the
// page size.
std::vector<QCoro::Task<std::int64_t>> startPage(IQueryExecutor& transaction, std::int64_t first) {
    std::vector<QCoro::Task<std::int64_t>> inserts;
    inserts.reserve(kPageSize);
    for (std::int64_t id = first; id < first + kPageSize && id <= kRows; ++id) {
        inserts.push_back(DriftDBManager<SampleCompanion>::insertInto(
            transaction, kSample, SampleCompanion{id}.toInsertValues(), InsertMode::insert));
    }
    return inserts;
}

// Keeps up to two pages in flight. With rows 1 to 1000 started, it starts 1001 to 2000, awaits the
// first page, then moves on. When next reaches 100,001 the following page is empty, so the loop
// ends once the last started page has been awaited.
QCoro::Task<void> insertAll(IQueryExecutor& transaction) {
    std::vector<QCoro::Task<std::int64_t>> current = startPage(transaction, 1);
    for (std::int64_t next = 1 + kPageSize; !current.empty(); next += kPageSize) {
        std::vector<QCoro::Task<std::int64_t>> following =
            next <= kRows ? startPage(transaction, next) : std::vector<QCoro::Task<std::int64_t>>{};
        // By reference, so the tasks stay in the vector until the whole page is done.
        for (auto& insert : current) {
            co_await insert;
        }
        current = std::move(following);
    }
}

// The pointers refer to locals of managerInsert, which stays in its event loop until the quit at
// the end, so they remain valid throughout.
QCoro::Task<void> managerRun(LazyDatabase* database, double* seconds, QEventLoop* loop) {
    const QString create = QString::fromLatin1(kCreate);
    // The first statement on the database, so opening the file is paid for here, before the clock
    // starts, as in rawInsert.
    co_await database->executeScript(create);
    const auto start = std::chrono::steady_clock::now();
    co_await database->transaction(&insertAll);
    *seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // Comes last, because managerInsert returns the seconds as soon as its loop ends.
    loop->quit();
}

double managerInsert(const QString& path) {
    LazyDatabase database(std::make_unique<bench::BenchmarkOpener>(path),
                          std::make_shared<NoMigration>());
    double seconds = 0;
    QEventLoop loop;
    auto run = managerRun(&database, &seconds, &loop);
    loop.exec();
    return seconds;
}

// A new folder for each run gives an empty file, so the table can be created again and no run
// finds rows of an earlier one. Only the seconds passed to SetIterationTime are reported, which
// leaves out the setup.
void BM_RawPreparedInsert(benchmark::State& state) {
    for (auto _ : state) {
        QTemporaryDir folder;
        const double seconds = rawInsert(folder.filePath("raw.sqlite"));
        rawSeconds = std::min(rawSeconds, seconds);
        state.SetIterationTime(seconds);
    }
    // Taken from the best run so far: 0.5 s for 100,000 rows is 200,000 rows a second.
    state.counters["rows_per_second"] = kRows / rawSeconds;
}

void BM_InsertManager(benchmark::State& state) {
    for (auto _ : state) {
        QTemporaryDir folder;
        const double seconds = managerInsert(folder.filePath("manager.sqlite"));
        managerSeconds = std::min(managerSeconds, seconds);
        state.SetIterationTime(seconds);
    }
    state.counters["rows_per_second"] = kRows / managerSeconds;
}

// The iteration count is fixed, so the library does not search for one and repeat these long runs.
BENCHMARK(BM_RawPreparedInsert)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InsertManager)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

// The application object must exist before the event loops that managerInsert runs.
int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The rows are equal in number, so throughput is the inverse of time: 0.4 s raw against 0.5 s
    // managed prints 0.80.
    std::printf("insert manager / raw prepared insert throughput: %.2f (goal: at least 0.5)\n",
                rawSeconds / managerSeconds);
    return 0;
}
