// The job list's load of 2,000 jobs of one user (card templates, half of them scheduled, a
// thousand files among them): from getJobData until the data-ready state, plus the screen's
// sort in display order, against a plain query of the same job rows read back through the
// database worker on the same file, which is as fast as the rows can arrive. The two are timed
// in turns, a few of each at a time, so that a change in this machine's speed during the run
// falls on both; the fastest of each over all the rounds is compared.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <optional>
#include <string>
#include <utility>

#include "benchmark_database_opener.h"
#include "core/data/datasource/db/offline/offline_database.h"
#include "core/utils/shared_preferences.h"
#include "features/authentication/data/registration_local_storage.h"
#include "features/file/data/file_data_access.h"
#include "features/file/services/file_service.h"
#include "features/file/services/file_storage_manager.h"
#include "features/job/data/job_data_access.h"
#include "features/job/domain/job_display_comparator.h"
#include "features/job/presentation/cubit/job_list_cubit.h"
#include "features/job/services/job_service.h"
#include "features/map/domain/job_map_layer_view_model.h"
#include "run_to_end.h"

namespace {

using namespace tarnwell;

constexpr int kJobs = 2000;
constexpr int kFiles = 1000;
constexpr int kRounds = 6;
constexpr int kTimingsPerRound = 5;
// Indexed by job % 6. The scheduled jobs are the even ones, so they take the statuses at 0, 2 and
// 4 (assigned, completed, unassigned), and the odd ones take the other three.
const char* const kStatuses[] = {"assigned", "inProgress", "completed",
                                 "overdue",  "unassigned", "cancelled"};

// Fastest times so far in seconds, shared by all rounds. They start far above a real timing, so
// the first one measured replaces them through std::min.
double plainSeconds = 1e9;
double listSeconds = 1e9;

using bench::runToEnd;

// Builds the card's JSON for one job. The first arg fills %1 and the second fills %2, so job 9
// gives "PS-9 Harbour pump" and crew "North 2"; the crews run from 0 to 6.
QString cardTemplate(int job) {
    return QStringLiteral(
               R"({"Items":[{"DisplayValues":[{"Label":"Asset","Value":"PS-%1 Harbour pump"},)"
               R"({"Label":"Priority","Value":"High"},{"Label":"Crew","Value":"North %2"}]}]})")
        .arg(job)
        .arg(job % 7);
}

// The jobs and their files on an encrypted file, registered to their user.
class ListScene {
public:
    // The members are initialized before this body runs, so the folder and the database are ready
    // here. The instance 7 and user 3 stored in the preferences must equal the values written into
    // the rows below and bound in plainQuery, or the two timings would cover different jobs.
    ListScene() {
        SharedPreferences::instance().load(folder_.path());
        RegistrationLocalStorage::openStore();
        SharedPreferences::instance().setInt(RegistrationLocalStorage::kErpInstanceId, 7);
        SharedPreferences::instance().setInt(RegistrationLocalStorage::kUserId, 3);
        SharedPreferences::instance().setString(RegistrationLocalStorage::kErpInstanceCode,
                                                QStringLiteral("HVDC"));
        for (int job = 1; job <= kJobs; ++job) {
            // Even jobs carry a date and a time, odd ones bind a default SqlValue for both. The
            // day is 1 + job % 28, which stays between 1 and 28 and so fits the month; the hour
            // stays between 8 and 16.
            const bool scheduled = job % 2 == 0;
            runToEnd(database_->execute(
                QStringLiteral(
                    "INSERT INTO job_schema (erp_instance_id, id, code, user_id, form_id, title, "
                    "details, address, job_sync_status, job_lifecycle_status, job_card_template, "
                    "assigned_date, scheduled_date, scheduled_time, long, lat) VALUES (7, ?, "
                    "'J', 3, 1, ?, 'Details of the work', ?, 'unSynced', ?, ?, 0, ?, ?, 174.5, "
                    "-36.5)"),
                {SqlValue(std::int64_t{job}), SqlValue(QStringLiteral("Inspection %1").arg(job)),
                 SqlValue(QStringLiteral("%1 Harbour Road, Tarnwell").arg(job)),
                 SqlValue(QString::fromLatin1(kStatuses[job % 6])), SqlValue(cardTemplate(job)),
                 scheduled ? SqlValue(QStringLiteral("2026-03-%1").arg(1 + job % 28)) : SqlValue(),
                 scheduled ? SqlValue(QStringLiteral("%1:30").arg(8 + job % 9)) : SqlValue()}));
        }
        for (int file = 1; file <= kFiles; ++file) {
            runToEnd(database_->execute(
                QStringLiteral("INSERT INTO file_schema (erp_instance_id, id, name, file_size, "
                               "content_type, file_timestamp) VALUES (7, ?, ?, 2048, "
                               "'image/jpeg', 0)"),
                {SqlValue(std::int64_t{file}),
                 SqlValue(QStringLiteral("photo_%1.jpg").arg(file))}));
            // Links each file to a job of its own. The operators % and * bind equally and run from
            // left to right, so file 1 goes to job 3, file 999 to job 1999, and file 1000 wraps
            // round to job 1. The thousand files thus cover the thousand odd jobs once each.
            runToEnd(database_->execute(
                QStringLiteral("INSERT INTO job_file_schema (erp_instance_id, job_id, user_id, "
                               "file_id, is_active) VALUES (7, ?, 3, ?, 1)"),
                {SqlValue(std::int64_t{1 + file % kJobs * 2 % kJobs}),
                 SqlValue(std::int64_t{file})}));
        }
    }
    // This body runs before the members are destroyed, so the store and the preferences are closed
    // while their temporary folder still exists.
    ~ListScene() {
        RegistrationLocalStorage::closeStore();
        SharedPreferences::instance().unload();
    }

    // The baseline: the clock runs from issuing the select until runToEnd hands back the rows. The
    // count is checked after the time is taken, so the check costs nothing in the result.
    double plainQuery() {
        const auto start = std::chrono::steady_clock::now();
        const SqlRows rows = runToEnd(database_->select(
            QStringLiteral("SELECT * FROM job_schema WHERE erp_instance_id = ? AND user_id = ?"),
            {SqlValue(std::int64_t{7}), SqlValue(std::int64_t{3})}));
        const double seconds = elapsedSince(start);
        check(rows.size());
        return seconds;
    }

    double listLoad() {
        // Resetting comes before the clock starts, so each iteration times a full load from the
        // reset state and not the cost of clearing the previous one.
        cubit_.resetJobListState();
        const auto start = std::chrono::steady_clock::now();
        runToEnd(cubit_.getJobData());
        // Reads the jobs out of the state that getJobData has just filled, so the load must have
        // run to its end first. The sort counts towards the time.
        const std::vector<const JobModel*> sorted = jobsInDisplayOrder(*cubit_.state().jobs());
        const double seconds = elapsedSince(start);
        check(sorted.size());
        return seconds;
    }

private:
    static double elapsedSince(std::chrono::steady_clock::time_point start) {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    // A wrong count is only reported on stderr; the run goes on and its timing is still used, so
    // look for this message before relying on the ratio.
    static void check(std::size_t rows) {
        if (rows != static_cast<std::size_t>(kJobs)) {
            std::fprintf(stderr, "read %zu jobs, not %d\n", rows, kJobs);
        }
    }

    // The order of these members matters: each is built from those above it, and they are
    // destroyed in reverse. The cubit therefore goes before the scene's own hold on the database,
    // and the folder with the file goes last.
    QTemporaryDir folder_;
    QString path_ = folder_.filePath(QStringLiteral("list.sqlite"));
    std::shared_ptr<OfflineDatabase> database_ =
        std::make_shared<OfflineDatabase>(std::make_unique<bench::BenchmarkOpener>(path_));
    std::shared_ptr<FileDataAccess> files_ = std::make_shared<FileDataAccess>(database_);
    JobListCubit cubit_{std::make_shared<JobService>(
        std::make_shared<JobDataAccess>(database_), files_, std::make_shared<FileStorageManager>(),
        std::make_shared<FileService>(files_), std::make_shared<JobMapLayerViewModel>(), nullptr)};
};

// The benchmark functions receive nothing but the state, so they reach the scene through this
// pointer. It is set only while main runs the benchmarks.
ListScene* scene = nullptr;

void BM_PlainJobQuery(benchmark::State& state) {
    for (auto _ : state) {
        const double seconds = scene->plainQuery();
        plainSeconds = std::min(plainSeconds, seconds);
        // The time comes from the scene's own clock, which leaves the row check out; UseManualTime
        // at registration makes the library report this value.
        state.SetIterationTime(seconds);
    }
}

void BM_JobListLoadAndSort(benchmark::State& state) {
    for (auto _ : state) {
        const double seconds = scene->listLoad();
        listSeconds = std::min(listSeconds, seconds);
        state.SetIterationTime(seconds);
    }
}

// Registers the two benchmarks alternately, under names such as BM_PlainJobQuery/round:1, so the
// default run order swaps between them every five timings. Six rounds give 30 timings of each.
void registerRounds() {
    for (int round = 1; round <= kRounds; ++round) {
        const std::string suffix = "/round:" + std::to_string(round);
        for (const auto& [name, timed] :
             {std::pair{"BM_PlainJobQuery", &BM_PlainJobQuery},
              std::pair{"BM_JobListLoadAndSort", &BM_JobListLoadAndSort}}) {
            benchmark::RegisterBenchmark((name + suffix).c_str(), timed)
                ->UseManualTime()
                ->Iterations(kTimingsPerRound)
                ->Unit(benchmark::kMillisecond);
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    registerRounds();
    benchmark::Initialize(&argc, argv);
    {
        // The inner scope destroys the scene, with its database and cubit, while the application
        // object still exists.
        ListScene listScene;
        scene = &listScene;
        benchmark::RunSpecifiedBenchmarks();
        scene = nullptr;
    }
    benchmark::Shutdown();
    std::printf("fastest job list load and sort: %.2f ms; fastest plain job query: %.2f ms\n",
                listSeconds * 1e3, plainSeconds * 1e3);
    // The ratio compares the best single timings, so 30 ms against 15 ms prints 2.00. Both
    // benchmarks must have run, since a filtered-out one leaves its 1e9 starting value. The goal
    // is only printed; the exit code does not depend on it.
    std::printf("job list load and sort / plain job query: %.2f (goal: at most 2)\n",
                listSeconds / plainSeconds);
    return 0;
}
