// The sync-control bookkeeping on a real encrypted file: the first-run gate, the job and file
// sync dates, and the correction that "Try Again" applies.
#include <QTemporaryDir>
#include <algorithm>
#include <optional>
#include <stdexcept>

#include "core/data/datasource/db/offline/dataset_seed.h"
#include "core/data/datasource/db/tables/table_fixture.h"
#include "core/error/state_error.h"
#include "core/utils/shared_preferences.h"
#include "features/authentication/data/registration_local_storage.h"
#include "features/data_synchronisation_management/data/sync_data_access.h"
#include "features/data_synchronisation_management/services/data_synchronisation_correction_service.h"
#include "features/onboarding_data_synchronisation/domain/usecases/is_data_synced_use_case.h"
#include "support/recording_executor.h"

namespace tarnwell::testing {

namespace {

// Runs the sync-control repository, the first-run gate, the per-dataset date reader and the
// correction service against one seeded table, kBookkeeping, whose row indexes serve as the
// expected values throughout. The fixture writes those rows before each test, and again whenever a
// case calls reset(). The repository reaches the database through a shared recorder, so a test can
// check which calls were made as well as which rows are left. Rows are compared as text:
// remaining() reads the table back and textsWithout() builds the expected list from the same seed.
// The order of kBookkeeping therefore matters, and inserting a row in the middle shifts the
// indexes used in the case tables.
constexpr std::int64_t kInstance = 7;
constexpr std::int64_t kOtherInstance = 8;
constexpr std::int64_t kUser = 3;
constexpr std::int64_t kOtherUser = 4;

// The fields stand in the order of the aggregate initialisers in kBookkeeping and remaining(). The
// last three share one type, so reordering them would compile and silently swap values.
struct BookkeepingRow {
    DatasetName dataset;
    std::int64_t erpInstanceId;
    std::int64_t userId;
    std::int64_t seconds;
};

// Two instances, two users, several datasets; the file rows of user 3 in instance 7 twice, and
// the property row of instance 7 written by the other user, as a reference download leaves it.
const std::vector<BookkeepingRow> kBookkeeping = {
    {DatasetName::job, kInstance, kUser, 100},
    {DatasetName::job, kInstance, kOtherUser, 200},
    {DatasetName::job, kOtherInstance, kUser, 300},
    {DatasetName::file, kInstance, kUser, 400},
    {DatasetName::file, kInstance, kUser, 450},
    {DatasetName::property, kInstance, kOtherUser, 500},
    {DatasetName::property, kOtherInstance, kUser, 600},
    {DatasetName::register_, kInstance, kUser, 700},
};

// A row as "dataset erp/user @seconds".
QString textOf(const BookkeepingRow& row) {
    return QStringLiteral("%1 %2/%3 @%4")
        .arg(row.dataset.name())
        .arg(row.erpInstanceId)
        .arg(row.userId)
        .arg(row.seconds);
}

// Builds the expected content of the table after the rows at the given kBookkeeping indexes have
// been deleted. The seed order is kept, so the list can be compared directly with remaining(),
// which sorts by id. For example, {5} leaves out only the property row 7/4 @500, and an empty
// vector gives all eight rows.
QStringList textsWithout(const std::vector<int>& gone) {
    QStringList texts;
    for (int i = 0; i < static_cast<int>(kBookkeeping.size()); ++i) {
        if (std::find(gone.begin(), gone.end(), i) == gone.end()) {
            texts << textOf(kBookkeeping[static_cast<size_t>(i)]);
        }
    }
    return texts;
}

// Builds a failure line that carries a correction, which is what makes the service delete the
// dataset's rows. The dataset appears both in the message and in the correction; the tests below
// expect the deletion to follow the correction.
SynchronisationFailureDetailsModel reloadFailure(DatasetName dataset) {
    return {dataset.displayName() + QStringLiteral(": server data was reloaded."),
            QStringLiteral("Status code 416"),
            DataSynchronisationCorrection{
                dataset,
                DataSynchronisationCorrectionOperation::
                    serverReloadData416DeleteDatasetDownloadRecordToSyncDatasetFromServerAgain}};
}

// The counterpart without a correction: std::nullopt asks for nothing, so the dataset named in the
// message must keep its rows.
SynchronisationFailureDetailsModel plainFailure(DatasetName dataset) {
    return {dataset.displayName() + QStringLiteral(": download failed."),
            QStringLiteral("Status code 500"), std::nullopt};
}

}  // namespace

// GoogleTest builds a new fixture for each test, so each test has its own settings directory and
// recorder. Within one test, reset() gives a case the starting state again.
class SyncControlBookkeepingTest : public TableTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(settings_.isValid());
        // The preferences must be loaded before reset(), which writes the registered instance and
        // user into them. TearDown goes the other way, closing the registration store before the
        // preferences are unloaded.
        SharedPreferences::instance().load(settings_.path());
        RegistrationLocalStorage::openStore();
        reset();
    }
    void TearDown() override {
        RegistrationLocalStorage::closeStore();
        SharedPreferences::instance().unload();
    }

    // The registration of user 3 in instance 7, every row of kBookkeeping and nothing recorded.
    void reset() {
        // Both ids are written each time because a case may have removed one of them, and the
        // correction needs both to run.
        SharedPreferences::instance().setInt(RegistrationLocalStorage::kErpInstanceId, kInstance);
        SharedPreferences::instance().setInt(RegistrationLocalStorage::kUserId, kUser);
        empty(QStringLiteral("sync_control_schema"));
        finish(DatasetSeed::populateAppFeatureTable(db()));
        // Rows go in one at a time in kBookkeeping order, since remaining() relies on ascending
        // ids to reproduce that order. Each insert first resolves the dataset's id, so
        // dataset_schema has to be filled by this point.
        for (const BookkeepingRow& row : kBookkeeping) {
            finish(db().execute(
                QStringLiteral("INSERT INTO sync_control_schema (dataset_id, erp_instance_id, "
                               "user_id, last_sync_date) VALUES (?, ?, ?, ?)"),
                {SqlValue(datasetId(row.dataset)), SqlValue(row.erpInstanceId),
                 SqlValue(row.userId), SqlValue(row.seconds)}));
        }
        // Clearing comes last, so the log a test reads holds only calls made after the reset and
        // none from the case before it.
        recorder_->log().entries.clear();
    }

    // Looks the id up by display name instead of assuming a number. The dataset must have a row in
    // dataset_schema, because front() needs a result that is not empty;
    // DatasetName::controlRefresh, for one, cannot be passed here.
    static std::int64_t datasetId(DatasetName dataset) {
        return *select(QStringLiteral("SELECT id FROM dataset_schema WHERE display_name = ?"),
                       {SqlValue(dataset.displayName())})
                    .front()
                    .integer(QStringLiteral("id"));
    }
    // Finds the id of a seeded row that is still in the table. The date is part of the match
    // because rows 3 and 4 share dataset, instance and user and differ only in 400 and 450
    // seconds.
    static std::int64_t syncControlId(int bookkeepingRow) {
        const BookkeepingRow& row = kBookkeeping[static_cast<size_t>(bookkeepingRow)];
        return *select(QStringLiteral("SELECT id FROM sync_control_schema WHERE dataset_id = ? "
                                      "AND erp_instance_id = ? AND user_id = ? AND "
                                      "last_sync_date = ?"),
                       {SqlValue(datasetId(row.dataset)), SqlValue(row.erpInstanceId),
                        SqlValue(row.userId), SqlValue(row.seconds)})
                    .front()
                    .integer(QStringLiteral("id"));
    }
    // The rows left, in the order they were written.
    static QStringList remaining() {
        // Each row is turned back into a BookkeepingRow and formatted by textOf(), so the actual
        // and the expected texts share one format. The inner join leaves out a row whose
        // dataset_id has no dataset_schema row, such a row would not show up here.
        QStringList texts;
        for (const SqlRow& row : select(QStringLiteral(
                 "SELECT d.display_name AS name, s.erp_instance_id AS erp, s.user_id AS user, "
                 "s.last_sync_date AS seconds FROM sync_control_schema s JOIN dataset_schema d "
                 "ON d.id = s.dataset_id ORDER BY s.id"))) {
            const auto dataset =
                DatasetName::getDatasetNameFromDisplayName(*row.text(QStringLiteral("name")));
            texts << textOf({*dataset, *row.integer(QStringLiteral("erp")),
                             *row.integer(QStringLiteral("user")),
                             *row.integer(QStringLiteral("seconds"))});
        }
        return texts;
    }

    // Each call builds a new repository, data source and manager over the same recorder_. Objects
    // from separate calls therefore share only the database and the log, so what one records must
    // reach the table for another to see it.
    std::shared_ptr<DBSyncControlRepository> repository() const {
        return std::make_shared<DBSyncControlRepository>(
            std::make_shared<SyncControlDataSource>(std::make_shared<DatasetDBManager>(recorder_)));
    }

    QTemporaryDir settings_;
    // Created with the fixture, before SetUp runs, so db() must already be usable at construction.
    std::shared_ptr<RecordingExecutor> recorder_ = std::make_shared<RecordingExecutor>(db());
};

// The downloaded datasets' rows open the gate of no pair: only the recorded end of the pair's
// first run does. A completed run is recorded whatever was stored; a skip only for a pair that
// has a dataset row. Recording again keeps one row, and the correction leaves it.
TEST_F(SyncControlBookkeepingTest, TheGateOpensOnceThePairsFirstRunHasEnded) {
    using End = DatasetDBManager::FirstRunEnd;
    IsDataSyncedUseCase useCase(repository());
    // Asks the gate for one pair. An error answer fails the test through EXPECT_TRUE and then
    // counts as closed, so right() is not read from a left value.
    const auto gateOf = [&useCase](std::int64_t erpInstanceId, std::int64_t userId) {
        const auto answer = finish(useCase.call(UserQueryParams{erpInstanceId, userId}));
        EXPECT_TRUE(answer.isRight());
        return answer.isRight() && answer.right();
    };
    struct Pair {
        std::int64_t erpInstanceId;
        std::int64_t userId;
    };
    // The pair 8/4 has no row in kBookkeeping while the other three have some, yet all four must
    // start closed.
    const Pair pairs[] = {{kInstance, kUser},
                          {kInstance, kOtherUser},
                          {kOtherInstance, kUser},
                          {kOtherInstance, kOtherUser}};
    for (const Pair& pair : pairs) {
        EXPECT_FALSE(gateOf(pair.erpInstanceId, pair.userId))
            << pair.erpInstanceId << "/" << pair.userId << " opened by its dataset rows";
    }
    // One query each, limited to one row.
    EXPECT_EQ(recorder_->log().ofKind(QStringLiteral("select")).size(), 4u);
    // SetUp ended by clearing the log, so the first entry is the query of the first gate question.
    EXPECT_TRUE(recorder_->log().entries.front().sql.contains(QStringLiteral("LIMIT 1")));

    struct Case {
        const char* name;
        Pair pair;
        End end;
        bool opens;
    };
    // The cases run in order on one table without a reset between them. Pair 8/3 has the rows at
    // 300 and 600 seconds, so a skip opens its gate; 8/4 has none, so a skip leaves it closed.
    // Pair 9/3 has none either, but a completed run opens the gate all the same.
    const Case cases[] = {
        {"a completed run", {kInstance, kUser}, End::completed, true},
        {"a skip past a run that stored data", {kOtherInstance, kUser}, End::skipped, true},
        {"a skip past a run that stored nothing",
         {kOtherInstance, kOtherUser},
         End::skipped,
         false},
        {"a completed run that stored nothing", {9, kUser}, End::completed, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto recorded =
            finish(repository()->recordFirstRunEnd(c.pair.erpInstanceId, c.pair.userId, c.end));
        // Recording succeeds even where it opens nothing: a skip for a pair without rows is a
        // normal answer and not an error.
        EXPECT_TRUE(recorded.isRight());
        EXPECT_EQ(gateOf(c.pair.erpInstanceId, c.pair.userId), c.opens);
    }
    // Pair 7/4 has dataset rows, and 7/3 was recorded in the same instance, but no end was
    // recorded for 7/4 itself.
    EXPECT_FALSE(gateOf(kInstance, kOtherUser)) << "another user's end opened the gate";

    const auto gateRows = [] {
        return *select(QStringLiteral("SELECT count(*) AS n FROM sync_control_schema WHERE "
                                      "dataset_id = ? AND erp_instance_id = ? AND user_id = ?"),
                       {SqlValue(DatasetDBManager::kFirstRunDatasetId), SqlValue(kInstance),
                        SqlValue(kUser)})
                    .front()
                    .integer(QStringLiteral("n"));
    };
    // This is the second completed end for 7/3, after the first case above. The count must stay at
    // one, so recording may not simply insert another row.
    finish(repository()->recordFirstRunEnd(kInstance, kUser, End::completed));
    EXPECT_EQ(gateRows(), 1);
    // The correction deletes by instance and dataset. The gate's row lies in the same table and
    // instance but under kFirstRunDatasetId, so correcting job and file must not reach it.
    finish(DataSynchronisationCorrectionService(repository())
               .correctLocalDataFromSynchronisationFailureResult(
                   {reloadFailure(DatasetName::job), reloadFailure(DatasetName::file)}));
    EXPECT_TRUE(gateOf(kInstance, kUser)) << "the correction deleted the gate's row";
}

// The job and file dates belong to one user of one instance; with several rows of the pair the
// first row is returned and the last date wins.
TEST_F(SyncControlBookkeepingTest, TheJobAndFileDatesAreThoseOfThePair) {
    struct Case {
        DatasetName reader;
        std::int64_t erpInstanceId;
        std::int64_t userId;
        // Index of the row whose id is expected, or nullopt when the pair has no row for the
        // dataset. It is kept apart from seconds because the two can come from different rows.
        std::optional<int> firstRow;  // in kBookkeeping
        std::optional<std::int64_t> seconds;
    };
    for (const Case& c : {
             // For file 7/3 the expected id is that of row 3, written with 400 seconds, while the
             // expected date is 450 from row 4. A pair without rows, such as job 8/4, expects
             // neither a record nor a date.
             Case{DatasetName::job, kInstance, kUser, 0, 100},
             Case{DatasetName::job, kInstance, kOtherUser, 1, 200},
             Case{DatasetName::job, kOtherInstance, kUser, 2, 300},
             Case{DatasetName::job, kOtherInstance, kOtherUser, std::nullopt, std::nullopt},
             Case{DatasetName::file, kInstance, kUser, 3, 450},
             Case{DatasetName::file, kInstance, kOtherUser, std::nullopt, std::nullopt},
             Case{DatasetName::file, kOtherInstance, kUser, std::nullopt, std::nullopt},
         }) {
        SCOPED_TRACE(::testing::Message()
                     << c.reader.name().toStdString() << " " << c.erpInstanceId << "/" << c.userId);
        const SyncDataAccess access(sharedDb(), c.reader);
        const LastSynchronisationRecord record =
            finish(access.getLatestSyncDate(c.erpInstanceId, c.userId));
        // The dataset id is expected even when the pair has no row, so a caller can tell which
        // dataset was never synchronised.
        EXPECT_EQ(record.datasetId, datasetId(c.reader));
        // ASSERT and not EXPECT, because the next block dereferences syncControl and a mismatch
        // must end the test first.
        ASSERT_EQ(record.syncControl.has_value(), c.firstRow.has_value());
        if (c.firstRow) {
            EXPECT_EQ(record.syncControl->id, syncControlId(*c.firstRow));
            EXPECT_EQ(record.syncControl->userId, c.userId);
            EXPECT_EQ(record.syncControl->erpInstanceId, c.erpInstanceId);
        }
        ASSERT_EQ(record.lastSyncDate.has_value(), c.seconds.has_value());
        if (c.seconds) {
            // The table holds seconds and the date counts microseconds, so 450 becomes
            // 450,000,000.
            EXPECT_EQ(record.lastSyncDate->microsecondsSinceEpoch(), *c.seconds * 1'000'000);
        }
    }
    // A dataset without a dataset_schema row is an error of the caller's.
    const SyncDataAccess noDataset(sharedDb(), DatasetName::controlRefresh);
    EXPECT_THROW(finish(noDataset.getLatestSyncDate(kInstance, kUser)), StateError);
}

// The retry deletes the corrected datasets' rows of the current instance, whoever wrote them,
// and only when a line asks for it.
TEST_F(SyncControlBookkeepingTest, TheCorrectionDeletesTheNamedDatasetsOfTheInstance) {
    struct Case {
        const char* name;
        std::vector<SynchronisationFailureDetailsModel> failures;
        std::vector<int> deleted;  // rows of kBookkeeping
        // The expected log summary, in call order. It catches extra or missing database calls that
        // would leave the same rows behind.
        QStringList calls;
    };
    const QStringList selectAndDelete = {QStringLiteral("select@0"), QStringLiteral("execute@0")};
    // Lines without a correction cause no database call at all. Two lines for one dataset, or
    // lines for two datasets, still take one select and one execute. Correcting job and file in
    // instance 7 removes rows 0, 1, 3 and 4 but keeps row 2, the job row of instance 8. For the
    // control refresh the select finds no dataset, so no delete follows.
    const std::vector<Case> cases = {
        {"no failure lines", {}, {}, {}},
        {"lines without a correction",
         {plainFailure(DatasetName::property), plainFailure(DatasetName::job)},
         {},
         {}},
        {"a row another user of the instance wrote",
         {plainFailure(DatasetName::job), reloadFailure(DatasetName::property)},
         {5},
         selectAndDelete},
        {"two lines for one dataset",
         {reloadFailure(DatasetName::register_), reloadFailure(DatasetName::register_)},
         {7},
         selectAndDelete},
        {"datasets of every user of the instance",
         {reloadFailure(DatasetName::job), reloadFailure(DatasetName::file)},
         {0, 1, 3, 4},
         selectAndDelete},
        {"the control refresh, which has no dataset row",
         {reloadFailure(DatasetName::controlRefresh)},
         {},
         {QStringLiteral("select@0")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from the full table and an empty log, since the case before it may have
        // deleted rows.
        reset();
        DataSynchronisationCorrectionService service(repository());
        finish(service.correctLocalDataFromSynchronisationFailureResult(c.failures));
        EXPECT_EQ(remaining(), textsWithout(c.deleted));
        EXPECT_EQ(recorder_->log().summary(), c.calls);
    }
}

// Without a complete registration context, or when the delete fails, the error reaches the
// caller and every row stays.
TEST_F(SyncControlBookkeepingTest, ACorrectionThatCannotRunDeletesNothingAndThrows) {
    const std::vector<SynchronisationFailureDetailsModel> failures = {
        reloadFailure(DatasetName::property)};
    // Each pass removes one of the two registration values; reset() has just restored the other.
    for (const QString& missing :
         {RegistrationLocalStorage::kUserId, RegistrationLocalStorage::kErpInstanceId}) {
        SCOPED_TRACE(missing.toStdString());
        reset();
        SharedPreferences::instance().remove(missing);
        DataSynchronisationCorrectionService service(repository());
        EXPECT_THROW(finish(service.correctLocalDataFromSynchronisationFailureResult(failures)),
                     std::logic_error);
        // The empty log shows that the context is checked before the database is touched, not
        // merely that nothing was deleted.
        EXPECT_EQ(recorder_->log().entries.size(), 0u);
        EXPECT_EQ(remaining(), textsWithout({}));
    }
    // The last pass left a registration value missing. Without this reset the correction would
    // throw for that reason and never reach the trigger.
    reset();

    // SQLite triggers fire per row, so the delete fails only because the seed has a property row
    // in instance 7, namely row 5. RAISE(ABORT) undoes the statement's changes and surfaces as the
    // SqliteException expected below.
    finish(db().executeScript(
        QStringLiteral("CREATE TEMP TRIGGER keep_sync_control BEFORE DELETE ON sync_control_schema "
                       "BEGIN SELECT RAISE(ABORT, 'sync control is locked'); END;")));
    DataSynchronisationCorrectionService service(repository());
    EXPECT_THROW(finish(service.correctLocalDataFromSynchronisationFailureResult(failures)),
                 SqliteException);
    // The trigger would block later deletes on this connection too, so it is dropped as soon as
    // the failure has been seen.
    finish(db().executeScript(QStringLiteral("DROP TRIGGER keep_sync_control;")));
    EXPECT_EQ(remaining(), textsWithout({}));
}

}  // namespace tarnwell::testing
