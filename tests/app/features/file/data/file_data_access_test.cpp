// The file tables on a real encrypted file, with rows of two ERP instances and two users.
#include "features/file/data/file_data_access.h"

#include <unistd.h>

#include <QFile>
#include <QTemporaryDir>
#include <stdexcept>

#include "core/data/datasource/db/offline/dataset_seed.h"
#include "core/data/datasource/db/tables/table_fixture.h"
#include "core/error/file_system_exception.h"
#include "core/utils/shared_preferences.h"
#include "features/authentication/data/registration_local_storage.h"
#include "support/fake_crash_reporter.h"
#include "support/recording_executor.h"
#include "support/stored_registration.h"

namespace tarnwell::testing {

namespace file_data_access_cases {

// Two pairs share values: 7 is an instance and the status of a downloaded file, 8 the other
// instance and the status of a failed one. In a text such as "7/1 a.pdf 7" the first number is the
// instance and the last the status.
constexpr std::int64_t kInstance = 7;
constexpr std::int64_t kOtherInstance = 8;
constexpr std::int64_t kUser = 3;
constexpr std::int64_t kOtherUser = 4;
constexpr std::int64_t kDownloaded = 7;
constexpr std::int64_t kFailed = 8;

// One seed row of file_schema. An empty optional is bound as SQL null by reset(), which is how a
// file without a local copy is stored.
struct FileRow {
    std::int64_t erpInstanceId;
    std::int64_t id;
    const char* name;
    std::int64_t status;
    std::optional<QString> localPath;
    std::optional<std::int64_t> downloadedOn;  // Unix seconds
    std::int64_t timestamp;                    // Unix seconds
};

// Instance 7: a downloaded file linked to job 100 by both users, a failed one, one of job 200,
// one linked only by an inactive row and one that nothing links. Instance 8 has a file of the
// same id 1.
const std::vector<FileRow> kFiles = {
    {kInstance, 1, "a.pdf", kDownloaded, QStringLiteral("/files/a.pdf"), 1000, 500},
    {kInstance, 2, "b.txt", kFailed, std::nullopt, std::nullopt, 500},
    {kInstance, 3, "c.jpg", 0, std::nullopt, std::nullopt, 500},
    {kInstance, 4, "inactive.doc", 0, std::nullopt, std::nullopt, 500},
    {kInstance, 5, "orphan.pdf", kDownloaded, QStringLiteral("/files/orphan.pdf"), 1100, 500},
    {kOtherInstance, 1, "other.pdf", kDownloaded, QStringLiteral("/files/other.pdf"), 2000, 500},
};

struct JobFileRow {
    std::int64_t erpInstanceId;
    std::int64_t jobId;
    std::int64_t userId;
    std::int64_t fileId;
    bool active;
};

// Job 100 and file 1 exist in both instances, so a query that left out the instance would mix
// a.pdf with other.pdf. File 5 of instance 7 has no link here, and file 4 has an inactive one.
const std::vector<JobFileRow> kJobFiles = {
    {kInstance, 100, kUser, 1, true},      {kInstance, 100, kOtherUser, 1, true},
    {kInstance, 100, kUser, 2, true},      {kInstance, 100, kUser, 4, false},
    {kInstance, 200, kOtherUser, 3, true}, {kOtherInstance, 100, kUser, 1, true},
};

// The staged values differ from the seed, so a merge that copies them can be told from one that
// does not: the size is ten times the id, 90 for file 9, against 1 in the seed, and the type is
// PDF against text/plain. The timestamp is in Unix seconds.
FileStagingSchemaCompanion staged(std::int64_t erpInstanceId, std::int64_t id, const char* name,
                                  std::int64_t timestamp) {
    FileStagingSchemaCompanion values;
    values.erpInstanceId = erpInstanceId;
    values.id = id;
    values.name = QString::fromLatin1(name);
    values.fileSize = std::int64_t{id * 10};
    values.contentType = QStringLiteral("application/pdf");
    values.fileTimestamp = DateTime::fromMicrosecondsSinceEpoch(timestamp * 1'000'000);
    values.isHistory = true;
    return values;
}

DateTime seconds(std::int64_t value) {
    return DateTime::fromMicrosecondsSinceEpoch(value * 1'000'000);
}

// Seeds the tables before each test, and again wherever a test calls reset() between cases. Raw
// SQL on db() sets up and reads back the rows that access_ works on, so a result does not rest on
// the class under test alone.
class FileDataAccessTest : public TableTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(settings_.isValid());
        // The preferences are loaded from a folder of this test's own before the store opens and
        // the registration is written; TearDown() closes the store first and unloads them last.
        SharedPreferences::instance().load(settings_.path());
        RegistrationLocalStorage::openStore();
        register_(kInstance);
        reset();
    }
    void TearDown() override {
        RegistrationLocalStorage::closeStore();
        SharedPreferences::instance().unload();
    }

    // Some reads take the instance from this stored registration and not from an argument, so
    // switching it here switches what getFilesByJobId() and getFilesByJobIds() return. The user
    // stays kUser throughout.
    static void register_(std::int64_t erpInstanceId) {
        SharedPreferences::instance().setInt(RegistrationLocalStorage::kErpInstanceId,
                                             erpInstanceId);
        SharedPreferences::instance().setInt(RegistrationLocalStorage::kUserId, kUser);
    }

    // Puts the tables back to the seed. The links are emptied before the files they name, and
    // filled after the files and users.
    static void reset() {
        for (const char* table :
             {"job_file_schema", "file_schema", "file_staging_schema", "sync_control_schema"}) {
            empty(QString::fromLatin1(table));
        }
        finish(DatasetSeed::populateAppFeatureTable(db()));
        insertUsers(db(), {kUser, kOtherUser});
        // Each file gets an error text, failed or not, so that a write which clears or replaces
        // that column shows up in files().
        for (const FileRow& row : kFiles) {
            finish(db().execute(
                QStringLiteral("INSERT INTO file_schema (erp_instance_id, id, name, file_size, "
                               "content_type, file_timestamp, download_status, local_path, "
                               "downloaded_on, error_message) VALUES (?, ?, ?, 1, 'text/plain', "
                               "?, ?, ?, ?, ?)"),
                {SqlValue(row.erpInstanceId), SqlValue(row.id),
                 SqlValue(QString::fromLatin1(row.name)), SqlValue(row.timestamp),
                 SqlValue(row.status), row.localPath ? SqlValue(*row.localPath) : SqlValue(),
                 row.downloadedOn ? SqlValue(*row.downloadedOn) : SqlValue(),
                 SqlValue(QStringLiteral("error of %1").arg(row.id))}));
        }
        for (const JobFileRow& row : kJobFiles) {
            finish(db().execute(
                QStringLiteral("INSERT INTO job_file_schema (erp_instance_id, job_id, user_id, "
                               "file_id, is_active) VALUES (?, ?, ?, ?, ?)"),
                {SqlValue(row.erpInstanceId), SqlValue(row.jobId), SqlValue(row.userId),
                 SqlValue(row.fileId), SqlValue(std::int64_t{row.active ? 1 : 0})}));
        }
    }

    // Every file row as "erp/id name status path downloadedOn error", in key order.
    static QStringList files() {
        QStringList texts;
        for (const SqlRow& row :
             select(QStringLiteral("SELECT * FROM file_schema ORDER BY erp_instance_id, id"))) {
            // Reading through DB_File::read() puts the mapping of the columns under test too. A
            // null path, time or error appears as a dash.
            const DB_File file = DB_File::read(row);
            texts << QStringLiteral("%1/%2 %3 %4 %5 %6 %7")
                         .arg(file.erpInstanceId)
                         .arg(file.id)
                         .arg(file.name)
                         .arg(file.downloadStatus)
                         .arg(file.localPath.value_or(QStringLiteral("-")))
                         .arg(file.downloadedOn ? QString::number(
                                  file.downloadedOn->microsecondsSinceEpoch() / 1'000'000)
                                                : QStringLiteral("-"))
                         .arg(file.errorMessage.value_or(QStringLiteral("-")));
        }
        return texts;
    }
    // The seed as files() prints it. Tests change entries by position: 0 to 4 are files 1 to 5 of
    // instance 7, and 5 is the file of instance 8, so a new seed row can shift those positions.
    static QStringList initialFiles() {
        return {"7/1 a.pdf 7 /files/a.pdf 1000 error of 1",
                "7/2 b.txt 8 - - error of 2",
                "7/3 c.jpg 0 - - error of 3",
                "7/4 inactive.doc 0 - - error of 4",
                "7/5 orphan.pdf 7 /files/orphan.pdf 1100 error of 5",
                "8/1 other.pdf 7 /files/other.pdf 2000 error of 1"};
    }
    // Needs the dataset rows to be in place: front() and the dereference have no fallback for an
    // unknown display name.
    static std::int64_t fileDatasetId() {
        return *select(QStringLiteral("SELECT id FROM dataset_schema WHERE display_name = ?"),
                       {SqlValue(DatasetName(DatasetName::file).displayName())})
                    .front()
                    .integer(QStringLiteral("id"));
    }
    // Carries no row id. To update a sync row that is already stored, the caller has to set that
    // row's id, as the merge test does.
    static SyncControlSchemaCompanion syncControl(std::int64_t lastSync) {
        SyncControlSchemaCompanion values;
        values.datasetId = fileDatasetId();
        values.erpInstanceId = kInstance;
        values.userId = kUser;
        values.lastSyncDate = seconds(lastSync);
        return values;
    }
    static QStringList syncRows() {
        QStringList texts;
        for (const SqlRow& row : select(QStringLiteral(
                 "SELECT erp_instance_id, user_id, last_sync_date FROM sync_control_schema"))) {
            texts << QStringLiteral("%1/%2 @%3")
                         .arg(*row.integer(QStringLiteral("erp_instance_id")))
                         .arg(*row.integer(QStringLiteral("user_id")))
                         .arg(*row.integer(QStringLiteral("last_sync_date")));
        }
        return texts;
    }

    QTemporaryDir settings_;
    FileDataAccess access_{sharedDb()};
};

TEST_F(FileDataAccessTest, DownloadedAndFailedFilesAreThoseOfTheInstanceAndTheList) {
    // Ids 1 to 1200, of which five exist in instance 7. The results must equal those of the short
    // list, with nothing lost or doubled.
    std::vector<std::int64_t> many(1200);
    for (size_t i = 0; i < many.size(); ++i) {
        many[i] = static_cast<std::int64_t>(i) + 1;
    }
    struct Case {
        const char* name;
        std::int64_t erpInstanceId;
        std::vector<std::int64_t> ids;
        std::vector<FileDownloadModel> downloaded;
        std::vector<std::int64_t> failed;
    };
    // File 3 has status 0 and is in neither result. In the case of instance 8, id 2 exists in
    // instance 7 alone, where it failed, and must not turn up.
    const std::vector<Case> cases = {
        {"instance 7",
         kInstance,
         {1, 2, 3, 5},
         {{1, "", seconds(1000)}, {5, "", seconds(1100)}},
         {2}},
        {"only listed ids", kInstance, {2, 3}, {}, {2}},
        {"instance 8", kOtherInstance, {1, 2}, {{1, "", seconds(2000)}}, {}},
        {"no ids", kInstance, {}, {}, {}},
        {"more ids than one query takes",
         kInstance,
         many,
         {{1, "", seconds(1000)}, {5, "", seconds(1100)}},
         {2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(finish(access_.getDownloadedFiles(c.erpInstanceId, c.ids)), c.downloaded);
        EXPECT_EQ(finish(access_.getFailedDownloadFileIds(c.erpInstanceId, c.ids)), c.failed);
    }
}

TEST_F(FileDataAccessTest, SavingADownloadWritesOnlyTheRowOfTheStartingInstance) {
    struct Case {
        const char* name;
        FileDownloadStatus status;
        std::optional<std::int64_t> downloadedOn;
        std::int64_t id;
        std::optional<QString> localPath;
        std::int64_t erpInstanceId;
        QStringList expected;
    };
    // Each expectation is the seed with at most one line changed, so a write to another row fails
    // the comparison as well.
    QStringList downloaded = initialFiles();
    // A completed download sets status, path and time; the old error text stays.
    downloaded[2] = "7/3 c.jpg 7 /att/c.jpg 3000 error of 3";
    QStringList failed = initialFiles();
    // A null path and a null time mean keep: the status goes from 7 to 8 while /files/a.pdf and
    // 1000 remain.
    failed[0] = "7/1 a.pdf 8 /files/a.pdf 1000 error of 1";
    // The registration says 7 while a download of instance 8 ends.
    QStringList otherInstance = initialFiles();
    // Here a path is given and no time, so the path is replaced and 2000 stays. File 1 of instance
    // 7 has the same id and keeps its row, although 7 is the registered instance.
    otherInstance[5] = "8/1 other.pdf 8 /att/other.pdf 2000 error of 1";
    const std::vector<Case> cases = {
        {"a completed download", FileDownloadStatus::downloaded, 3000, 3,
         QStringLiteral("/att/c.jpg"), kInstance, downloaded},
        {"a failure keeps path and time", FileDownloadStatus::downloadfailed, std::nullopt, 1,
         std::nullopt, kInstance, failed},
        {"an unknown file", FileDownloadStatus::downloaded, 3000, 99, QStringLiteral("/x"),
         kInstance, initialFiles()},
        {"another instance's run", FileDownloadStatus::downloadfailed, std::nullopt, 1,
         QStringLiteral("/att/other.pdf"), kOtherInstance, otherInstance},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reset();
        std::optional<DateTime> time;
        if (c.downloadedOn) {
            time = seconds(*c.downloadedOn);
        }
        finish(access_.saveDownloadFile(c.status, time, c.id, c.localPath, c.erpInstanceId));
        EXPECT_EQ(files(), c.expected);
    }
}

TEST_F(FileDataAccessTest, TheMergeKeepsLocalCopiesAndResetsTheStatus) {
    struct Case {
        const char* name;
        std::vector<FileStagingSchemaCompanion> staging;
        bool withSyncControl;
        QStringList files;
        QStringList syncRows;
    };
    QStringList merged = initialFiles();
    // Staged file 1 brings its new name and sets the status from 7 back to 0, while path, time and
    // error are kept. Files 2 to 5 are not in staging and stay untouched, so the merge does not
    // delete what staging lacks.
    merged[0] = "7/1 a v2.pdf 0 /files/a.pdf 1000 error of 1";
    merged.insert(5, "7/9 new.pdf 0 - - -");
    QStringList mergedWithoutSync = merged;
    const std::vector<Case> cases = {
        {"known and new files with a sync value",
         {staged(kInstance, 1, "a v2.pdf", 900), staged(kInstance, 9, "new.pdf", 900)},
         true,
         merged,
         {"7/3 @4000"}},
        {"known and new files without one",
         {staged(kInstance, 1, "a v2.pdf", 900), staged(kInstance, 9, "new.pdf", 900)},
         false,
         mergedWithoutSync,
         {}},
        {"empty staging with a sync value", {}, true, initialFiles(), {"7/3 @4000"}},
        {"empty staging without one", {}, false, initialFiles(), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Also empties the staging table, so no case can merge rows staged by the one before.
        reset();
        ASSERT_TRUE(finish(access_.insertFileStaging(c.staging)).isRight());
        std::optional<SyncControlSchemaCompanion> value;
        if (c.withSyncControl) {
            value = syncControl(4000);
        }
        // Without a value no sync row is written, and with one it is written even when nothing was
        // staged.
        const auto result = finish(access_.syncFilesFromStaging(value));
        EXPECT_TRUE(result.isRight());
        EXPECT_EQ(files(), c.files);
        EXPECT_EQ(syncRows(), c.syncRows);
    }
    // A new row carries the staged values.
    reset();
    ASSERT_TRUE(
        finish(access_.insertFileStaging({staged(kInstance, 9, "new.pdf", 900)})).isRight());
    ASSERT_TRUE(finish(access_.syncFilesFromStaging(std::nullopt)).isRight());
    const auto rows =
        select(QStringLiteral("SELECT * FROM file_schema WHERE erp_instance_id = 7 AND id = 9"));
    ASSERT_EQ(rows.size(), 1u);
    const DB_File row = DB_File::read(rows.front());
    EXPECT_EQ(row.fileSize, 90);
    EXPECT_EQ(row.contentType, "application/pdf");
    EXPECT_EQ(row.fileTimestamp, seconds(900));
    EXPECT_TRUE(row.isHistory);

    // A second sync value of the same row id updates it.
    reset();
    finish(access_.syncFilesFromStaging(syncControl(4000)));
    SyncControlSchemaCompanion again = syncControl(5000);
    // With the id of the stored row the second value replaces the first: one row at 5000 and not a
    // second one.
    again.id = *select(QStringLiteral("SELECT id FROM sync_control_schema")).front().integer("id");
    finish(access_.syncFilesFromStaging(again));
    EXPECT_EQ(syncRows(), QStringList{"7/3 @5000"});
}

// A staged row that the file table refuses undoes the whole merge, the sync row included.
TEST_F(FileDataAccessTest, AMergeThatFailsHalfWayLeavesBothTablesAsTheyWere) {
    FakeCrashReporter reporter;
    ASSERT_TRUE(finish(access_.insertFileStaging({staged(kInstance, 1, "a v2.pdf", 900),
                                                  staged(kInstance, 9, "new.pdf", 900)}))
                    .isRight());
    // The trigger refuses file 9 and lets file 1 through, so a merge without a transaction could
    // leave "a v2.pdf" behind.
    finish(db().executeScript(
        QStringLiteral("CREATE TEMP TRIGGER refuse_file BEFORE INSERT ON file_schema "
                       "WHEN NEW.id = 9 BEGIN SELECT RAISE(ABORT, 'file 9 is refused'); END;")));
    const auto result = finish(access_.syncFilesFromStaging(syncControl(4000)));
    // Dropped before the assertions, because a failing ASSERT returns from the test and would
    // leave the trigger on the connection.
    finish(db().executeScript(QStringLiteral("DROP TRIGGER refuse_file;")));
    ASSERT_TRUE(result.isLeft());
    EXPECT_EQ(result.left().message(), "Error syncing files from staging.");
    EXPECT_TRUE(result.left().detail().contains("file 9 is refused"))
        << result.left().detail().toStdString();
    EXPECT_EQ(files(), initialFiles());
    EXPECT_EQ(syncRows(), QStringList{});
    EXPECT_EQ(reporter.reports.size(), 1u);
}

TEST_F(FileDataAccessTest, StagingReplacesByKeyAndABadBatchLeavesNothing) {
    FakeCrashReporter reporter;
    ASSERT_TRUE(finish(access_.insertFileStaging(
                           {staged(kInstance, 1, "one", 1), staged(kOtherInstance, 1, "two", 1)}))
                    .isRight());
    // The key is instance and id together: three rows are staged, the last replaces the first, and
    // the row of instance 8 stays, which leaves 2.
    ASSERT_TRUE(
        finish(access_.insertFileStaging({staged(kInstance, 1, "one again", 2)})).isRight());
    EXPECT_EQ(count("file_staging_schema"), 2);
    EXPECT_EQ(*select("SELECT name FROM file_staging_schema WHERE erp_instance_id = 7")
                   .front()
                   .text("name"),
              "one again");

    // The batch holds a valid row and one without a name. The count stays at 2, so the valid row
    // was taken back with the other.
    FileStagingSchemaCompanion nameless = staged(kInstance, 3, "x", 1);
    nameless.name = Value<QString>::absent();
    const auto result =
        finish(access_.insertFileStaging({staged(kInstance, 2, "fine", 1), nameless}));
    ASSERT_TRUE(result.isLeft());
    EXPECT_EQ(result.left().message(), "Error inserting staging file.");
    EXPECT_FALSE(result.left().detail().isEmpty());
    EXPECT_EQ(count("file_staging_schema"), 2);
    EXPECT_EQ(reporter.reports.size(), 1u);

    finish(access_.clearStagingFileTable());
    EXPECT_EQ(count("file_staging_schema"), 0);
}

TEST_F(FileDataAccessTest, ADownloadCountsWhenItIsAtOrAfterTheServersTimestamp) {
    struct Case {
        const char* name;
        std::int64_t erpInstanceId;
        std::int64_t id;
        std::int64_t timestamp;
        std::optional<std::int64_t> downloadedOn;
    };
    // The server's timestamp is compared with the stored file timestamp, 500 in the seed, and not
    // with the download time. For 501 the answer is empty even though the file was downloaded at
    // 1000; for 500 it is 1000.
    for (const Case& c : {
             Case{"the stored timestamp is newer", kInstance, 1, 400, 1000},
             Case{"equal", kInstance, 1, 500, 1000},
             Case{"the server's is newer", kInstance, 1, 501, std::nullopt},
             Case{"a failed download", kInstance, 2, 100, std::nullopt},
             Case{"never downloaded", kInstance, 3, 100, std::nullopt},
             Case{"the other instance's file", kOtherInstance, 1, 500, 2000},
             Case{"an unknown file", kInstance, 99, 100, std::nullopt},
         }) {
        SCOPED_TRACE(c.name);
        const std::optional<DateTime> on =
            finish(access_.fileWasDownloadedOn(c.erpInstanceId, c.id, seconds(c.timestamp)));
        ASSERT_EQ(on.has_value(), c.downloadedOn.has_value());
        if (on) {
            EXPECT_EQ(on->microsecondsSinceEpoch(), *c.downloadedOn * 1'000'000);
        }
    }
}

// The registered user does not narrow the result: c.jpg is linked to job 200 by kOtherUser alone
// and is still returned while kUser is registered.
TEST_F(FileDataAccessTest, AJobsFilesAreItsActiveLinksInTheCurrentInstance) {
    struct Case {
        std::int64_t registeredInstance;
        std::int64_t jobId;
        std::vector<QString> names;
    };
    for (const Case& c : {
             // Linked by both users, yet once; the inactive link and instance 8 stay out.
             Case{kInstance, 100, {"a.pdf", "b.txt"}},
             Case{kInstance, 200, {"c.jpg"}},
             Case{kInstance, 999, {}},
             Case{kOtherInstance, 100, {"other.pdf"}},
             Case{kOtherInstance, 200, {}},
         }) {
        SCOPED_TRACE(::testing::Message() << c.registeredInstance << " job " << c.jobId);
        register_(c.registeredInstance);
        std::vector<QString> names;
        for (const DB_File& file : finish(access_.getFilesByJobId(c.jobId))) {
            names.push_back(file.name);
        }
        std::sort(names.begin(), names.end());
        EXPECT_EQ(names, c.names);
    }
    // Without a registered instance the read throws; an empty result would look like a job without
    // files.
    SharedPreferences::instance().remove(RegistrationLocalStorage::kErpInstanceId);
    EXPECT_THROW(finish(access_.getFilesByJobId(100)), std::logic_error);
}

// Keeps the order of the files, so comparing two results through it compares their order too.
std::vector<std::int64_t> idsOfFiles(const std::vector<DB_File>& files) {
    std::vector<std::int64_t> ids;
    for (const DB_File& file : files) {
        ids.push_back(file.id);
    }
    return ids;
}

// The read for many jobs gives each job what the read for one gives it, in the same order.
TEST_F(FileDataAccessTest, ManyJobsGetTheFilesTheOneJobReadGivesEach) {
    // The instance changes the outcome: job 200 has a file in instance 7 and none in instance 8.
    for (const std::int64_t registered : {kInstance, kOtherInstance}) {
        SCOPED_TRACE(::testing::Message() << "instance " << registered);
        register_(registered);
        // Job 100 is linked by both users, 200 only by the other one, 999 by nobody; 100 is
        // asked for twice.
        const FileRowsByJob files = finish(access_.getFilesByJobIds({100, 200, 999, 100}));
        for (const std::int64_t jobId : {100, 200, 999}) {
            const std::vector<DB_File> one = finish(access_.getFilesByJobId(jobId));
            // A job without files has no key at all; value() then gives an empty list, which
            // matches the empty read for one job.
            EXPECT_EQ(files.contains(jobId), !one.empty()) << jobId;
            EXPECT_EQ(idsOfFiles(files.value(jobId)), idsOfFiles(one)) << jobId;
        }
    }
    EXPECT_TRUE(finish(access_.getFilesByJobIds({})).isEmpty());
    SharedPreferences::instance().remove(RegistrationLocalStorage::kErpInstanceId);
    EXPECT_THROW(finish(access_.getFilesByJobIds({100})), std::logic_error);
}

// The read of every job gives each job of the instance what the read by ids gives it, a job
// without a row included, and nothing of another instance.
TEST_F(FileDataAccessTest, EveryJobGetsWhatTheReadByIdsGivesIt) {
    // Job 300 has a link and no row.
    finish(db().execute(
        QStringLiteral("INSERT INTO job_file_schema (erp_instance_id, job_id, user_id, file_id, "
                       "is_active) VALUES (?, 300, ?, 5, 1)"),
        {SqlValue(kInstance), SqlValue(kUser)}));
    for (const std::int64_t instance : {kInstance, kOtherInstance}) {
        SCOPED_TRACE(instance);
        // getFilesOfAllJobs() gets the instance as an argument, but getFilesByJobIds(), which
        // supplies the expectation, takes it from the registration, so both must name the same
        // one.
        register_(instance);
        // 999 has no files in either instance, and 200 and 300 have none in instance 8; such jobs
        // must be missing from both maps.
        const FileRowsByJob expected = finish(access_.getFilesByJobIds({100, 200, 300, 999}));
        const FileRowsByJob files = finish(access_.getFilesOfAllJobs(instance));
        QList<std::int64_t> jobs = files.keys();
        QList<std::int64_t> expectedJobs = expected.keys();
        std::sort(jobs.begin(), jobs.end());
        std::sort(expectedJobs.begin(), expectedJobs.end());
        EXPECT_EQ(jobs, expectedJobs);
        for (auto job = expected.cbegin(); job != expected.cend(); ++job) {
            EXPECT_EQ(idsOfFiles(files.value(job.key())), idsOfFiles(job.value())) << job.key();
        }
    }
    finish(db().execute(QStringLiteral("DELETE FROM job_file_schema WHERE job_id = 300")));
}

// 1,201 jobs take three queries of at most 500 ids; each job has two files, stored with the
// higher id first, and every job on either side of a chunk's edge gets exactly its own.
TEST_F(FileDataAccessTest, ManyJobsAreReadInChunksWithEachJobsFilesInIdOrder) {
    constexpr std::int64_t kJobs = 1201;
    // Counts j down from 2402 to 1, which stores files 3402 to 1001 with the highest id first.
    finish(db().execute(
        QStringLiteral(
            "WITH RECURSIVE n(j) AS (SELECT %1 UNION ALL SELECT j - 1 FROM n WHERE j > 1) "
            "INSERT INTO file_schema (erp_instance_id, id, name, file_size, content_type, "
            "file_timestamp) SELECT 7, 1000 + j, 'f' || (1000 + j), 1, 'text/plain', 0 FROM n")
            .arg(2 * kJobs)));
    // Integer division pairs the files: j of 1 and 2 gives job 1001, 3 and 4 give 1002, and 2401
    // and 2402 give 2201.
    finish(db().execute(
        QStringLiteral(
            "WITH RECURSIVE n(j) AS (SELECT %1 UNION ALL SELECT j - 1 FROM n WHERE j > 1) "
            "INSERT INTO job_file_schema (erp_instance_id, job_id, user_id, file_id, is_active) "
            "SELECT 7, 1000 + (j + 1) / 2, 3, 1000 + j, 1 FROM n")
            .arg(2 * kJobs)));
    std::vector<std::int64_t> jobIds;
    // The jobs are asked for from 2201 down to 1001, so neither the request nor the storage order
    // is already ascending.
    for (std::int64_t job = kJobs; job >= 1; --job) {
        jobIds.push_back(1000 + job);
    }
    // Passes statements on to the same database and logs them. It has its own FileDataAccess, so
    // reads through access_ do not add to the log.
    auto recorder = std::make_shared<RecordingExecutor>(db());
    FileDataAccess recorded(recorder);
    const FileRowsByJob files = finish(recorded.getFilesByJobIds(jobIds));
    // The ids are bound, not written into the statements.
    std::vector<qsizetype> parameters;
    // Counts the placeholders of each select: 500 ids and 2 further parameters give 502, and the
    // last 201 ids give 203.
    for (const RecordingExecutor::Entry& query : recorder->log().ofKind(QStringLiteral("select"))) {
        parameters.push_back(query.sql.count(QLatin1Char('?')));
    }
    EXPECT_EQ(parameters, (std::vector<qsizetype>{502, 502, 203}));
    ASSERT_EQ(files.size(), kJobs);
    for (std::int64_t job = 1; job <= kJobs; ++job) {
        // Job 1001 expects files 1001 and 1002, and job 2201 files 3401 and 3402, in ascending
        // order although they were stored descending.
        const std::vector<std::int64_t> expected = {1000 + 2 * job - 1, 1000 + 2 * job};
        ASSERT_EQ(idsOfFiles(files.value(1000 + job)), expected) << "job " << 1000 + job;
    }
    for (const std::int64_t job : {1001, 1500, 1501, 1502, 2000, 2001, 2201}) {
        EXPECT_EQ(idsOfFiles(files.value(job)), idsOfFiles(finish(access_.getFilesByJobId(job))))
            << job;
    }
}

TEST_F(FileDataAccessTest, UnreferencedFilesAreThoseNoJobFileRowNames) {
    struct Case {
        std::int64_t erpInstanceId;
        std::vector<std::int64_t> ids;
    };
    // The file linked only inactively is still referenced; instance 8's file 1 is linked.
    for (const Case& c : {Case{kInstance, {5}}, Case{kOtherInstance, {}}, Case{9, {}}}) {
        SCOPED_TRACE(c.erpInstanceId);
        std::vector<std::int64_t> ids;
        for (const FileModel& file : finish(access_.getUnreferencedFiles(c.erpInstanceId))) {
            ids.push_back(file.id);
            EXPECT_EQ(file.localPath, QStringLiteral("/files/orphan.pdf"));
        }
        EXPECT_EQ(ids, c.ids);
    }
    // Deleting for instance 8 leaves orphan.pdf of instance 7 in place; the delete is bound to the
    // instance it is given.
    finish(access_.deleteUnreferencedFiles(kOtherInstance));
    EXPECT_EQ(files(), initialFiles());
    finish(access_.deleteUnreferencedFiles(kInstance));
    QStringList remaining = initialFiles();
    // Position 4 is file 5. File 4, with its inactive link, is kept.
    remaining.removeAt(4);
    EXPECT_EQ(files(), remaining);
}

TEST_F(FileDataAccessTest, AFileForUploadIsReadWholeOrItsErrorReachesTheCaller) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("photo.jpg"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The length is given because the bytes contain a zero: 2 + 4 + 1 + 5 is 12, and without
        // it the array would end after "jpeg".
        file.write(QByteArray("\xff\xd8jpeg\0bytes", 12));
    }
    // An empty path gives no value and no error, while a path that cannot be read throws, be it an
    // absent file or a folder.
    EXPECT_EQ(finish(access_.getFileForUploadAsync(QString())), std::nullopt);
    EXPECT_EQ(finish(access_.getFileForUploadAsync(path)), QByteArray("\xff\xd8jpeg\0bytes", 12));
    EXPECT_THROW(finish(access_.getFileForUploadAsync(folder.filePath("absent.jpg"))),
                 FileSystemException);
    EXPECT_THROW(finish(access_.getFileForUploadAsync(folder.path())), FileSystemException);
    if (geteuid() != 0) {  // root reads a file without access rights
        // Takes away all rights on the file. The temporary folder can still be removed, since
        // deleting depends on the rights of the folder.
        QFile::setPermissions(path, QFileDevice::Permissions());
        EXPECT_THROW(finish(access_.getFileForUploadAsync(path)), FileSystemException);
    }
}

// The file dataset's own sync date, from the base class.
TEST_F(FileDataAccessTest, TheSyncDateIsThatOfTheFileDataset) {
    // Nothing is staged, so this merge writes just the sync row.
    finish(access_.syncFilesFromStaging(syncControl(4000)));
    // Read through the base interface, which gets the instance and user but no dataset; the record
    // must still be that of the file dataset.
    const ISyncDataAccess& base = access_;
    const LastSynchronisationRecord record = finish(base.getLatestSyncDate(kInstance, kUser));
    EXPECT_EQ(record.datasetId, fileDatasetId());
    ASSERT_TRUE(record.lastSyncDate.has_value());
    EXPECT_EQ(*record.lastSyncDate, seconds(4000));
    // A user without a sync row gets a record without a date, not an error.
    EXPECT_FALSE(finish(base.getLatestSyncDate(kInstance, kOtherUser)).lastSyncDate.has_value());
}

}  // namespace file_data_access_cases
}  // namespace tarnwell::testing
