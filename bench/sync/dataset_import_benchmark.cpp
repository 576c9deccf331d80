// 100,000 register records, served by the local server in-process on loopback in ten pages of
// 10,000, imported by one full download (HTTP, JSON, staging, swap) into a fresh SQLCipher file,
// against raw prepared inserts of the same rows into the live table of the same file, emptied
// first, in one transaction on the same SQLCipher library: as fast as the rows can be written.
// Prints the ratio of the two throughputs and the time of each phase of the download.
#include <benchmark/benchmark.h>
#include <httplib.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <optional>
#include <thread>

#include "benchmark_database_opener.h"
#include "core/data/datasource/db/offline/lazy_database.h"
#include "core/data/datasource/db/offline/offline_database.h"
#include "core/utils/shared_preferences.h"
#include "data_store.h"
#include "dev_server.h"
#include "features/authentication/data/registration_local_storage.h"
#include "register_dataset_binding.h"
#include "sqlite3.h"

namespace {

using namespace tarnwell;
using Clock = std::chrono::steady_clock;

// Both sides rely on this count: it sets how many records are served, how many rows the download
// must leave and how many the raw loop writes.
constexpr int kRecords = 100'000;
// Goes into the preferences before the download and into the first column of each raw row.
constexpr std::int64_t kErpInstance = 7;
const QString kErpInstanceCode = QStringLiteral("HVDC-PROD");
// What the local server issues for a bearer that names no account.
const QString kRegistrationCode = QStringLiteral("REG-HVDC-PROD-any-acco");

// Measured on a steady clock, so a change of the system time cannot distort a duration.
double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// All in seconds. The service adds up decoding, staging and swap while it runs, and download()
// sets the total at the end. With a total of 2.0, decoding 0.5, staging 0.6 and swap 0.3,
// requests() gives 0.6.
struct Phases {
    double total = 0;
    double decoding = 0;
    double staging = 0;
    double swap = 0;
    // What the writes and the decoding did not cover: the next page's request overlaps the
    // staging of the one before.
    double requests() const { return total - decoding - staging - swap; }
};

// The best run of each side: the least disturbed by the rest of the machine.
std::optional<Phases> bestDownload;
// Starts far above any real run, so the first std::min replaces it. It is kept apart from
// bestDownload: the two may come from different iterations.
double bestRaw = 1e9;

// Gives the client the same bearer at each request, without a login.
class FixedToken final : public UseCase<QString, NoParams> {
public:
    [[nodiscard]] QCoro::Task<Result> call(NoParams) override {
        QString token = QStringLiteral("benchmark-token");
        co_return Right(std::move(token));
    }
};

// The register binding with a clock on each phase of the download.
class TimedRegisterDataService final : public testing::TestRegisterDataService {
public:
    using TestRegisterDataService::TestRegisterDataService;

    // Each call adds its own short interval, so the sum also holds the cost of reading the clock
    // twice per record.
    testing::TestRegisterModel toBusinessDataModel(const Json& record) const override {
        const auto start = Clock::now();
        testing::TestRegisterModel model = TestRegisterDataService::toBusinessDataModel(record);
        phases.decoding += secondsSince(start);
        return model;
    }
    // The interval spans the co_await, so it includes the time in which this coroutine is
    // suspended and the event loop does other work.
    [[nodiscard]] QCoro::Task<Either<AnyFailure, Unit>> insertStagingTable(
        Records records) override {
        const auto start = Clock::now();
        auto inserted = co_await TestRegisterDataService::insertStagingTable(std::move(records));
        phases.staging += secondsSince(start);
        co_return inserted;
    }
    // Timed across the co_await as well; both arguments go on to the base class unchanged.
    [[nodiscard]] QCoro::Task<Either<AnyFailure, Unit>> syncDataFromStagingToPrimaryTable(
        SyncControlSchemaCompanion syncControl, bool isForceFullDownload) override {
        const auto start = Clock::now();
        auto swapped = co_await TestRegisterDataService::syncDataFromStagingToPrimaryTable(
            std::move(syncControl), isForceFullDownload);
        phases.swap += secondsSince(start);
        co_return swapped;
    }

    // Mutable because toBusinessDataModel() is const and must still add its time. The sums begin
    // at zero for each download, which makes its own service.
    mutable Phases phases;
};

// The local server on a free loopback port, serving 100,000 register records.
class InProcessServer {
public:
    // The port is bound before the thread starts to listen; bind(0) leaves the choice of a free
    // port to the system. The records are stored before the constructor returns, so a finished
    // object is ready to be downloaded from.
    InProcessServer()
        : server_(*devserver::DataStore::loadFolder(TARNWELL_DEVSERVER_DATA_DIR)),
          port_(*server_.bind(0)),
          thread_([this] { server_.listen(); }) {
        devserver::Json records = devserver::Json::array();
        // For id 7 this gives isActive false, group 4, type 1, classification 3 and "17 Kowhai
        // Road". rawInsert() repeats these formulas, so a change here has to be made there too, or
        // the two sides write different rows.
        for (int id = 1; id <= kRecords; ++id) {
            records.push_back({{"id", id},
                               {"isActive", id % 7 != 0},
                               {"registerGroupId", 1 + id % 4},
                               {"registerTypeId", 1 + id % 7},
                               {"registerSubTypeId", nullptr},
                               {"recordClassificationId", 1 + id % 5},
                               {"name", "Dog registration " + std::to_string(id)},
                               {"description", std::to_string(id % 90 + 10) + " Kowhai Road"},
                               {"issuedDate", "2025-06-03"},
                               {"expiryDate", "2026-06-30T00:00:00Z"},
                               {"surrenderedDate", nullptr},
                               {"status", "Current"}});
        }
        // All the records travel in one request body, hence the 60 seconds for reading and for
        // writing.
        httplib::Client client("127.0.0.1", port_);
        client.set_read_timeout(60);
        client.set_write_timeout(60);
        const auto stored =
            client.Put("/admin/datasets/register", records.dump(), "application/json");
        // A missing response is tested first, as it has no status to read. The integer division
        // keeps the class of the status: 204 gives 2 and passes, 404 gives 4 and ends the program.
        if (!stored || stored->status / 100 != 2) {
            std::fprintf(stderr, "the local server did not take the records: %s\n",
                         stored ? (std::to_string(stored->status) + " " + stored->body).c_str()
                                : httplib::to_string(stored.error()).c_str());
            std::exit(1);
        }
    }
    // The stop comes first because join() waits for listen() to return. Without the join,
    // destroying the running thread object would terminate the program.
    ~InProcessServer() {
        server_.stop();
        thread_.join();
    }
    QString apiBaseUrl() const { return QStringLiteral("http://127.0.0.1:%1/api/").arg(port_); }

private:
    // The order of these members matters: they are initialised as declared, the port is taken from
    // the server, and the thread uses the server from its first moment.
    devserver::DevServer server_;
    int port_;
    std::thread thread_;
};

// The file is created, keyed and migrated before the clock starts, as the raw side's is: the
// import is timed, not the opening.
[[nodiscard]] QCoro::Task<void> openDatabase(OfflineDatabase* database, QEventLoop* loop) {
    // Reads no table: the statement is there only to have the database opened.
    QString statement = QStringLiteral("SELECT 1");
    co_await database->select(std::move(statement));
    loop->quit();
}

// The outcome is stored before the loop is told to quit, so the caller finds it filled when exec()
// returns.
[[nodiscard]] QCoro::Task<void> runDownload(TimedRegisterDataService* service,
                                            std::optional<SynchronisationOutcome>* outcome,
                                            QEventLoop* loop) {
    outcome->emplace(co_await service->attemptDownload());
    loop->quit();
}

// Runs coroutines from plain code: each is started, then the event loop turns until the
// coroutine's last line quits it. Database, access and service are new for each call, and only the
// client is shared between runs. The local references to the database end on return, before
// rawInsert() opens the same file.
Phases download(const QString& file, const std::shared_ptr<RestApiClient>& restApi) {
    auto database =
        std::make_shared<OfflineDatabase>(std::make_unique<bench::BenchmarkOpener>(file));
    auto access = std::make_shared<testing::TestRegisterDataAccess>(database);
    TimedRegisterDataService service(access, restApi);
    std::optional<SynchronisationOutcome> outcome;
    QEventLoop loop;
    auto opening = openDatabase(database.get(), &loop);
    loop.exec();
    const auto start = Clock::now();
    auto run = runDownload(&service, &outcome, &loop);
    loop.exec();
    service.phases.total = secondsSince(start);
    // Empty means that the loop ended without a result, left that the download failed. Either ends
    // the program, so a failed run never becomes a figure.
    if (!outcome || outcome->isLeft()) {
        std::fprintf(stderr, "download failed: %s\n",
                     outcome ? qPrintable(outcome->left().message()) : "no outcome");
        std::exit(1);
    }
    return service.phases;
}

// A figure for fewer rows than were served would mean nothing.
void requireAllRowsImported(sqlite3* database) {
    sqlite3_stmt* count = nullptr;
    sqlite3_prepare_v2(database, "SELECT count(*) FROM register_schema", -1, &count, nullptr);
    // A query that fails gives -1, which can never equal kRecords. A file that could not be opened
    // or decrypted is therefore stopped here too.
    const std::int64_t rows =
        sqlite3_step(count) == SQLITE_ROW ? sqlite3_column_int64(count, 0) : -1;
    sqlite3_finalize(count);
    if (rows != kRecords) {
        std::fprintf(stderr, "the download wrote %lld live rows of %d\n",
                     static_cast<long long>(rows), kRecords);
        std::exit(1);
    }
}

// The live rows the download wrote, written again with one prepared statement.
double rawInsert(const QString& file) {
    sqlite3* database = nullptr;
    sqlite3_open(file.toUtf8().constData(), &database);
    // SQLCipher needs the key before the first statement that reads the file.
    const QByteArray key = LazyDatabase::keyStatement(bench::kBenchmarkPassphrase).toUtf8();
    sqlite3_exec(database, key.constData(), nullptr, nullptr, nullptr);
    // Has to come before the DELETE, after which the count would be 0.
    requireAllRowsImported(database);
    // Commits by itself before the clock starts, so emptying the table is not timed.
    sqlite3_exec(database, "DELETE FROM register_schema", nullptr, nullptr, nullptr);
    const auto start = Clock::now();
    // Without one transaction around the loop, each insert would commit on its own and the commits
    // would dominate the time.
    sqlite3_exec(database, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(database,
                       "INSERT INTO register_schema (erp_instance_id, id, is_active, "
                       "register_group_id, register_type_id, register_sub_type_id, "
                       "record_classification_id, name, description, status, issued_date, "
                       "expiry_date, surrendered_date) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                       "?, ?)",
                       -1, &insert, nullptr);
    for (std::int64_t id = 1; id <= kRecords; ++id) {
        const std::string name = "Dog registration " + std::to_string(id);
        const std::string description = std::to_string(id % 90 + 10) + " Kowhai Road";
        sqlite3_bind_int64(insert, 1, kErpInstance);
        sqlite3_bind_int64(insert, 2, id);
        sqlite3_bind_int64(insert, 3, id % 7 != 0);
        sqlite3_bind_int64(insert, 4, 1 + id % 4);
        sqlite3_bind_int64(insert, 5, 1 + id % 7);
        sqlite3_bind_null(insert, 6);
        sqlite3_bind_int64(insert, 7, 1 + id % 5);
        // SQLITE_TRANSIENT makes SQLite copy the text, since both strings die at the end of the
        // pass. The literal "Current" outlives the statement and needs no copy.
        sqlite3_bind_text(insert, 8, name.data(), int(name.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 9, description.data(), int(description.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 10, "Current", -1, SQLITE_STATIC);
        sqlite3_bind_int64(insert, 11, 1'748'865'600);
        sqlite3_bind_int64(insert, 12, 1'782'777'600);
        sqlite3_bind_null(insert, 13);
        sqlite3_step(insert);
        // Makes the statement ready to run again; until then new values cannot be bound to it.
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    // Inside the timed span, because the rows are not durably written before the commit.
    sqlite3_exec(database, "COMMIT", nullptr, nullptr, nullptr);
    const double seconds = secondsSince(start);
    sqlite3_close(database);
    return seconds;
}

// Not owned: it points at the server that lives in main().
InProcessServer* server = nullptr;
// One client for every run, as the application keeps one: the first request's set-up of the
// network stack is not part of an import.
std::shared_ptr<RestApiClient> restApi;

// Each iteration has its own folder, so each import starts without a file. The download must run
// before the raw side, which reuses the file and the table it made.
void BM_DatasetImport(benchmark::State& state) {
    for (auto _ : state) {
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("import.sqlite"));
        const Phases phases = download(file, restApi);
        const double raw = rawInsert(file);
        // The phases are replaced as a set, so they stem from one run and add up to its total.
        if (!bestDownload || phases.total < bestDownload->total) {
            bestDownload = phases;
        }
        bestRaw = std::min(bestRaw, raw);
        // Only the download counts as the iteration's time; the raw inserts are left out.
        state.SetIterationTime(phases.total);
    }
    // A best run of 4 s would give 25,000 records per second.
    state.counters["records_per_second"] = kRecords / bestDownload->total;
}

BENCHMARK(BM_DatasetImport)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    // The settings live in a temporary folder of this run.
    QTemporaryDir settings;
    SharedPreferences& preferences = SharedPreferences::instance();
    preferences.load(settings.path());
    preferences.setInt(RegistrationLocalStorage::kErpInstanceId, kErpInstance);
    preferences.setInt(RegistrationLocalStorage::kUserId, 3);
    preferences.setString(RegistrationLocalStorage::kRegistrationCode, kRegistrationCode);
    preferences.setString(RegistrationLocalStorage::kErpInstanceCode, kErpInstanceCode);
    RegistrationLocalStorage::openStore();
    InProcessServer localServer;
    server = &localServer;
    // Made after the server, whose port is part of the address.
    restApi = std::make_shared<RestApi<int>>(std::make_shared<FixedToken>(), server->apiBaseUrl());

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Stays empty when no benchmark ran, for example when a filter on the command line excludes
    // it.
    if (bestDownload) {
        std::printf(
            "phases of the best download: requests and JSON parsing while no page was being "
            "written %.0f ms, record decoding %.0f ms, staging (overlapping the next page's "
            "request) %.0f ms, swap %.0f ms (total %.0f ms)\n",
            bestDownload->requests() * 1000, bestDownload->decoding * 1000,
            bestDownload->staging * 1000, bestDownload->swap * 1000, bestDownload->total * 1000);
        std::printf("raw prepared inserts of the same rows: %.0f ms\n", bestRaw * 1000);
        // Both sides write the same number of rows, so the ratio of throughputs is the inverse
        // ratio of times: 1.2 s raw against 3.0 s for the download gives 0.40.
        std::printf("download / raw prepared insert throughput: %.2f (goal: at least 0.3)\n",
                    bestRaw / bestDownload->total);
    }
    // Released by hand, as a global would otherwise outlive the application object.
    restApi.reset();
    RegistrationLocalStorage::closeStore();
    return 0;
}
