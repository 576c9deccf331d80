// Saving a job with one part of 500 answers (texts, integers, decimals, dates and a 20-row
// repeater): the save use case (status read, serialisation, the trip to the database worker,
// the latest-flag update and the insert) against a raw insert of the same answer text as one
// history row in one transaction on the same file, which is as fast as the row can be written.
// The change check (status, the job update, serialisation, reading and comparing the stored
// answers) is printed against the same raw write.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <optional>

#include "benchmark_database_opener.h"
#include "core/data/datasource/db/offline/lazy_database.h"
#include "core/data/datasource/db/offline/offline_database.h"
#include "core/utils/shared_preferences.h"
#include "features/authentication/data/registration_local_storage.h"
#include "features/file/data/file_data_access.h"
#include "features/file/services/file_service.h"
#include "features/file/services/file_storage_manager.h"
#include "features/form/data/form_definition_access.h"
#include "features/form/data/form_history_data_access.h"
#include "features/form/domain/form_engine_manager.h"
#include "features/form/domain/forms_engine_extension.h"
#include "features/form/domain/usecases/save_form_use_case.h"
#include "features/form/services/form_service.h"
#include "features/job/data/job_data_access.h"
#include "features/job/services/job_service.h"
#include "features/map/domain/job_map_layer_view_model.h"
#include "run_to_end.h"
#include "sqlite3.h"

namespace {

using namespace tarnwell;

constexpr std::int64_t kJob = 101;
constexpr std::int64_t kForm = 501;
const QString kDefinition = QStringLiteral(
    R"({"type":"dynamic_form","id":"survey","args":{"children":[{"type":"input_question",)"
    R"("id":"q0","args":{"caption":"Site"}}]}})");

// The best time of each benchmark. They start far above any real run, so the first measurement
// replaces them, and main reads them for its ratios.
double rawSeconds = 1e9;
double saveSeconds = 1e9;
double checkSeconds = 1e9;

// 200 texts, 100 integers, 100 decimals, 80 dates and a repeater of 20 rows.
quillmere::ValueMap fiveHundredAnswers() {
    quillmere::ValueMap answers;
    for (int i = 0; i < 200; ++i) {
        answers.insert(QStringLiteral("text_%1").arg(i),
                       QStringLiteral("Inspection note number %1 for the pump station").arg(i));
    }
    // Entry 3 gives a count of 21 and a reading of 1.25. The readings are multiples of 0.25, which
    // a double holds exactly, so they do not change when written as text and read back.
    for (int i = 0; i < 100; ++i) {
        answers.insert(QStringLiteral("count_%1").arg(i), quillmere::Value(i * 7));
        answers.insert(QStringLiteral("reading_%1").arg(i), quillmere::Value(i * 0.25 + 0.5));
    }
    for (int i = 0; i < 80; ++i) {
        // The day is padded to two digits and wraps after 28: entry 0 is 2026-03-01, entry 27 is
        // 2026-03-28 and entry 28 is 2026-03-01 again.
        answers.insert(
            QStringLiteral("date_%1").arg(i),
            QStringLiteral("2026-03-%1T10:15:00.000").arg(1 + i % 28, 2, 10, QLatin1Char('0')));
    }
    quillmere::ValueList rows;
    for (int i = 0; i < 20; ++i) {
        rows.push_back(quillmere::ValueMap{
            {QStringLiteral("defect"), QStringLiteral("Crack %1").arg(i)},
            {QStringLiteral("size"), quillmere::Value(i + 0.5)},
            {QStringLiteral("found"), QStringLiteral("2026-02-%1").arg(10 + i)}});
    }
    // The repeater is a single entry that holds a list of rows. With 200 + 200 + 80 plain answers,
    // its 20 rows bring the total to 500.
    answers.insert(QStringLiteral("defects"), quillmere::Value(std::move(rows)));
    return answers;
}

using bench::runToEnd;

// The job, its form and part on an encrypted file, the part's engine open with the answers.
class SaveScene {
public:
    // Runs after the members below are initialised, so the database and the use case already
    // exist. It sets the preferences first, then writes the rows, then opens the engine under the
    // id of the part it has just inserted.
    SaveScene() {
        SharedPreferences::instance().load(folder_.path());
        RegistrationLocalStorage::openStore();
        // The instance 7 and the user 3 are the ones written into the job row below, so the job
        // belongs to the registered user.
        SharedPreferences::instance().setInt(RegistrationLocalStorage::kErpInstanceId, 7);
        SharedPreferences::instance().setInt(RegistrationLocalStorage::kUserId, 3);
        SharedPreferences::instance().setString(RegistrationLocalStorage::kErpInstanceCode,
                                                QStringLiteral("HVDC"));
        runToEnd(database_->execute(
            QStringLiteral("INSERT INTO job_schema (erp_instance_id, id, code, user_id, form_id, "
                           "title, details, job_sync_status, job_lifecycle_status, "
                           "assigned_date, long, lat) VALUES (7, ?, 'J', 3, ?, 'Job', '', "
                           "'unSynced', 'assigned', 0, 174.5, -36.5)"),
            {SqlValue(kJob), SqlValue(kForm)}));
        runToEnd(database_->execute(
            QStringLiteral("INSERT INTO form_schema (id, name, definition, is_form_part, "
                           "is_request_for_change) VALUES (?, 'Survey', ?, 0, 0)"),
            {SqlValue(kForm), SqlValue(kDefinition)}));
        // The id of the new row is kept: it is the key of the engine in the map, and the raw
        // insert writes it as form_part_id.
        partId_ = runToEnd(database_->insert(
            QStringLiteral("INSERT INTO job_form_part_schema (job_id, form_id, is_form_part, "
                           "is_completed, created_time) VALUES (?, ?, 0, 0, 0)"),
            {SqlValue(kJob), SqlValue(kForm)}));
        auto engine = quillmere::FormsEngine::create({});
        // The save neither looks anything up nor logs analytics.
        engine->open(kJob, kDefinition, quillmere::AppMode::prod, nullptr, fiveHundredAnswers(),
                     nullptr, std::make_shared<FileStorageManager>());
        // The map belongs to FormEngineManager and not to the scene, so the entry would outlive
        // the scene if the destructor did not clear it.
        FormEngineManager::jobFormPartIdFormEngineMap()[partId_] = engine;
        // Serialized once and kept, so the raw insert writes the same answer text without paying
        // for the serialization.
        answers_ = serializedDataOf(*engine);
    }
    // The engines go first, then the store, then the preferences it was opened after. The members
    // are destroyed only after this body, so the database and its folder are still there
    // meanwhile.
    ~SaveScene() {
        FormEngineManager::clearAll();
        RegistrationLocalStorage::closeStore();
        SharedPreferences::instance().unload();
    }

    // Times the whole call as a caller sees it, including the event loop that waits for the
    // database worker. A failure is printed outside the timed part.
    double save() {
        const auto start = std::chrono::steady_clock::now();
        const auto result = runToEnd(useCase_->call(JobFormParams{kJob, kForm}));
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (result.isLeft()) {
            std::fprintf(stderr, "save failed: %s\n", qPrintable(result.left().toString()));
        }
        return seconds;
    }
    // Nothing changes the answers between the saves and this benchmark, which is registered after
    // them, so the expected result is false. A true would mean that the stored and the current
    // answers differ.
    double check() {
        const auto start = std::chrono::steady_clock::now();
        const bool changed = runToEnd(useCase_->checkFormForUpdate(kJob));
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (changed) {
            std::fprintf(stderr, "the check found a change after a save\n");
        }
        return seconds;
    }
    // A connection of its own on the same file: one transaction, one prepared insert.
    double rawInsert() {
        sqlite3* raw = nullptr;
        // Opened again for each run, but outside the clock, as are the key and the close.
        sqlite3_open(path_.toUtf8().constData(), &raw);
        const QByteArray key = LazyDatabase::keyStatement(bench::kBenchmarkPassphrase).toUtf8();
        sqlite3_exec(raw, key.constData(), nullptr, nullptr, nullptr);
        // SQLCipher derives the key only when the first page is read. This read makes that happen
        // before the clock starts, so the slow derivation does not count as part of the write.
        sqlite3_exec(raw, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
        // Converted before the clock starts, so only the database work is timed.
        const QByteArray data = answers_.toUtf8();
        const auto start = std::chrono::steady_clock::now();
        // The clock takes in the statement's preparation and the COMMIT, so the cost of making the
        // row durable is part of the baseline.
        sqlite3_exec(raw, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_stmt* insert = nullptr;
        // The row is stored with is_lasted 0, so it does not pose as the latest answers of the
        // part that the save and the check work on.
        sqlite3_prepare_v2(raw,
                           "INSERT INTO \"form_history_schema\" (\"job_id\", \"form_id\", "
                           "\"form_part_id\", \"data\", \"is_lasted\", \"is_completed\", "
                           "\"created_time\") VALUES (?, ?, ?, ?, 0, 0, 0)",
                           -1, &insert, nullptr);
        sqlite3_bind_int64(insert, 1, kJob);
        sqlite3_bind_int64(insert, 2, kForm);
        sqlite3_bind_int64(insert, 3, partId_);
        // The length is that of the UTF-8 bytes, not of the characters in answers_.
        sqlite3_bind_text(insert, 4, data.constData(), int(data.size()), SQLITE_TRANSIENT);
        sqlite3_step(insert);
        // Finalized before the close below, which fails while a statement is still open.
        sqlite3_finalize(insert);
        sqlite3_exec(raw, "COMMIT", nullptr, nullptr, nullptr);
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        sqlite3_close(raw);
        return seconds;
    }

private:
    // The order of these members matters, as each initialiser uses earlier ones: the path needs
    // the folder, the database the path, and the services the database. Destruction runs the other
    // way, so the folder is removed last.
    QTemporaryDir folder_;
    QString path_ = folder_.filePath(QStringLiteral("save.sqlite"));
    // Shared by the scene's own inserts and by the services below, so the use case finds the job,
    // form and part that the constructor wrote.
    std::shared_ptr<OfflineDatabase> database_ =
        std::make_shared<OfflineDatabase>(std::make_unique<bench::BenchmarkOpener>(path_));
    // One instance for both the job service and the file service.
    std::shared_ptr<FileDataAccess> files_ = std::make_shared<FileDataAccess>(database_);
    std::shared_ptr<SaveFormUseCase> useCase_ = std::make_shared<SaveFormUseCase>(
        std::make_shared<FormService>(std::make_shared<FormDefinitionAccess>(database_),
                                      std::make_shared<FormHistoryDataAccess>(),
                                      std::make_shared<AdhocFormBusinessDataAccess>(database_),
                                      database_),
        std::make_shared<JobService>(
            std::make_shared<JobDataAccess>(database_), files_,
            std::make_shared<FileStorageManager>(), std::make_shared<FileService>(files_),
            // Only a map selection logs analytics, which the save never makes.
            std::make_shared<JobMapLayerViewModel>(), nullptr));
    // Zero until the constructor has inserted the part.
    std::int64_t partId_ = 0;
    QString answers_;
};

// Points to the scene on main's stack and owns nothing. The benchmarks are free functions that
// receive only their state, so they reach the scene through it, and it is valid only while main
// runs them.
SaveScene* scene = nullptr;

// Manual timing reports just the seconds that rawInsert measured, without the opening and keying
// of its connection.
void BM_RawHistoryInsert(benchmark::State& state) {
    for (auto _ : state) {
        const double seconds = scene->rawInsert();
        rawSeconds = std::min(rawSeconds, seconds);
        state.SetIterationTime(seconds);
    }
}

// Each pass saves the same unchanged answers again, so the runs differ only by the history rows
// already in the file.
void BM_SaveFormUseCase(benchmark::State& state) {
    for (auto _ : state) {
        const double seconds = scene->save();
        saveSeconds = std::min(saveSeconds, seconds);
        state.SetIterationTime(seconds);
    }
}

void BM_CheckFormForUpdate(benchmark::State& state) {
    for (auto _ : state) {
        const double seconds = scene->check();
        checkSeconds = std::min(checkSeconds, seconds);
        state.SetIterationTime(seconds);
    }
}

// Benchmarks run in the order they are registered here. The check has to come after the saves,
// since it compares the engine's answers with stored ones. The counts are fixed, so the number of
// history rows added is the same each time.
BENCHMARK(BM_RawHistoryInsert)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveFormUseCase)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CheckFormForUpdate)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    {
        // Built after the application object, because its constructor already waits on event
        // loops. The inner block destroys it while the application still exists.
        SaveScene saveScene;
        scene = &saveScene;
        benchmark::RunSpecifiedBenchmarks();
        // Cleared before the scene goes out of scope, so the pointer never refers to a destroyed
        // scene.
        scene = nullptr;
    }
    benchmark::Shutdown();
    // A ratio of times, so lower is better: a best save of 3 ms against a best raw write of 1.5 ms
    // prints 2.00.
    std::printf("save form use case / raw history insert: %.2f (goal: at most 3)\n",
                saveSeconds / rawSeconds);
    std::printf("check form for update / raw history insert: %.2f\n", checkSeconds / rawSeconds);
    return 0;
}
