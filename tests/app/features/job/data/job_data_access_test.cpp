// The job tables on a real encrypted file, with jobs of two ERP instances and two users.
#include "features/job/data/job_data_access.h"

#include <QTemporaryDir>
#include <QTest>
#include <stdexcept>

#include "core/data/datasource/db/offline/dataset_seed.h"
#include "core/data/datasource/db/tables/table_fixture.h"
#include "core/error/state_error.h"
#include "core/utils/shared_preferences.h"
#include "features/authentication/data/registration_local_storage.h"
#include "support/fake_crash_reporter.h"
#include "support/stored_registration.h"
#include "test_deadline.h"
#include "time_zone.h"

namespace tarnwell::testing {

namespace job_data_access_cases {

// The current user is kUser in kInstance, the pair that the fixture registers. The other two ids
// make neighbouring rows: many tests store the same job id under kOtherUser or kOtherInstance and
// then check that the operation left that row alone.
constexpr std::int64_t kInstance = 7;
constexpr std::int64_t kOtherInstance = 8;
constexpr std::int64_t kUser = 3;
constexpr std::int64_t kOtherUser = 4;

// The fixture's clock gives this moment, so a time of kNow in a row was written by the operation
// or came from a staged row. In Unix seconds it is 1741948200.
const DateTime kNow = DateTime::utc(2025, 3, 14, 10, 30);
// Stands for a time that was already stored. It differs from kNow, so a kept start can be told
// from a new one. In Unix seconds it is 1740816000.
const DateTime kEarlier = DateTime::utc(2025, 3, 1, 8);

DateTime seconds(std::int64_t value) {
    return DateTime::fromMicrosecondsSinceEpoch(value * 1'000'000, true);
}

// The division drops the part below a second, which loses nothing here because both fixed times
// are whole seconds.
std::int64_t secondsOf(const DateTime& value) {
    return value.microsecondsSinceEpoch() / 1'000'000;
}

struct JobRow {
    std::int64_t erpInstanceId = kInstance;
    std::int64_t id = 1;
    std::int64_t userId = kUser;
    // The statuses are the raw column texts and not enum values, so a test can also store another
    // spelling, such as "In Progress".
    const char* lifecycle = "assigned";
    const char* sync = "unSynced";
    std::optional<DateTime> startedOn;
    std::optional<DateTime> completedOn;
    // The default place lies inside the extent of the list test, and a job there is found unless
    // its coordinates are overridden.
    double lat = -36.5;
    double lon = 174.5;
    bool deleted = false;
    std::optional<QString> adhocData;
    QString detailsTemplate = QStringLiteral(R"({"Sections":[{"Label":"Job","SectionItems":[]}]})");
};

// Code and title are derived from the id, so id 5 gives "J-5" and "Job 5". The merge test relies
// on this, because staged rows use "S-5" and "Staged 5" and show which side a value came from.
JobSchemaCompanion valuesOf(const JobRow& row) {
    JobSchemaCompanion values;
    values.erpInstanceId = row.erpInstanceId;
    values.id = row.id;
    values.userId = row.userId;
    values.code = QStringLiteral("J-%1").arg(row.id);
    values.formId = std::int64_t{100};
    values.title = QStringLiteral("Job %1").arg(row.id);
    values.details = QStringLiteral("details");
    values.jobLifecycleStatus = QString::fromLatin1(row.lifecycle);
    values.jobSyncStatus = QString::fromLatin1(row.sync);
    values.jobDetailsTemplate = std::optional<QString>(row.detailsTemplate);
    values.assignedDate = kEarlier;
    values.startedOn = row.startedOn;
    values.completedOn = row.completedOn;
    values.lat = row.lat;
    values.long_ = row.lon;
    values.isDeleted = row.deleted;
    values.addhocAssociations = row.adhocData;
    return values;
}

class JobDataAccessTest : public TableTest {
protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so no test works with a
        // registration that was not stored.
        ASSERT_TRUE(registration_.isValid());
        // Tests share the database, and several count whole tables or read their first row. Rows
        // left by an earlier test would change those results, so the live, staging, file and form
        // tables all start empty.
        for (const char* table :
             {"job_schema", "job_staging_schema", "job_file_schema", "job_file_staging_schema",
              "file_schema", "form_schema", "form_history_schema", "job_form_part_schema",
              "sync_control_schema"}) {
            empty(QString::fromLatin1(table));
        }
        finish(DatasetSeed::populateAppFeatureTable(db()));
        // Both users are stored before any test adds jobs or links under their ids.
        insertUsers(db(), {kUser, kOtherUser});
    }
    // One test creates this trigger to make a sync fail. A temporary trigger lives as long as its
    // connection, so without the drop it would abort later inserts into sync_control_schema. IF
    // EXISTS covers the tests that never made it, and TearDown also runs after a failed assertion.
    void TearDown() override {
        finish(db().executeScript(QStringLiteral("DROP TRIGGER IF EXISTS fail_sync_control;")));
    }

    static void insertJobs(const std::vector<JobRow>& rows) {
        const $JobSchemaTable table(db());
        for (const JobRow& row : rows) {
            finish(table.insert(valuesOf(row)));
        }
    }
    // The id is unique only within an instance: the file test stores id 10 in both. The flag is
    // bound as 0 or 1 because SQLite has no boolean type.
    static void insertFile(std::int64_t erpInstanceId, std::int64_t id, const char* name,
                           bool history = false) {
        finish(db().execute(
            QStringLiteral("INSERT INTO file_schema (erp_instance_id, id, name, file_size, "
                           "content_type, file_timestamp, is_history) VALUES (?, ?, ?, 10, "
                           "'application/pdf', 500, ?)"),
            {SqlValue(erpInstanceId), SqlValue(id), SqlValue(QString::fromLatin1(name)),
             SqlValue(std::int64_t{history ? 1 : 0})}));
    }
    // A file belongs to a job through such a row, for one user in one instance. With active false
    // the link exists but the file must not show on the job.
    static void link(std::int64_t erpInstanceId, std::int64_t jobId, std::int64_t userId,
                     std::int64_t fileId, bool active = true) {
        finish(db().execute(
            QStringLiteral("INSERT INTO job_file_schema (erp_instance_id, job_id, user_id, "
                           "file_id, is_active) VALUES (?, ?, ?, ?, ?)"),
            {SqlValue(erpInstanceId), SqlValue(jobId), SqlValue(userId), SqlValue(fileId),
             SqlValue(std::int64_t{active ? 1 : 0})}));
    }
    // Adds one row to each of the two form tables. They are keyed by job id here, with no instance
    // or user, which is why deleting job 9 can be checked by the row of job 8 that remains.
    static void insertFormRows(std::int64_t jobId) {
        finish(db().execute(
            QStringLiteral("INSERT INTO form_history_schema (job_id, form_id, data, is_lasted, "
                           "is_completed, created_time) VALUES (?, 1, '{}', 1, 0, 0)"),
            {SqlValue(jobId)}));
        finish(db().execute(
            QStringLiteral("INSERT INTO job_form_part_schema (job_id, form_id, is_form_part, "
                           "is_completed, created_time) VALUES (?, 1, 0, 0, 0)"),
            {SqlValue(jobId)}));
    }

    // One job row as "erp/id/user lifecycle|sync|started|completed", times in Unix seconds.
    static QStringList jobRows() {
        // The whole table is listed, across instances and users, so an unwanted change to a
        // neighbouring row fails the same comparison. A job saved at kNow reads "7/1/3
        // inProgress|Pending sync|1741948200|-".
        QStringList texts;
        const $JobSchemaTable table(db());
        // The text serves as the condition of the query: 1 accepts each row, and the ORDER BY
        // after it fixes the order that the expected lists depend on.
        for (const DB_Job& row :
             finish(table.select(QStringLiteral("1 ORDER BY erp_instance_id, id, user_id")))) {
            auto time = [](const std::optional<DateTime>& value) {
                return value ? QString::number(secondsOf(*value)) : QStringLiteral("-");
            };
            // The numbers fill the lowest markers one after another. The last call fills the
            // remaining four in one pass, so a percent sign inside a status text would not be
            // taken for a marker.
            texts << QStringLiteral("%1/%2/%3 %4|%5|%6|%7")
                         .arg(row.erpInstanceId)
                         .arg(row.id)
                         .arg(row.userId)
                         .arg(row.jobLifecycleStatus, row.jobSyncStatus, time(row.startedOn),
                              time(row.completedOn));
        }
        return texts;
    }
    // Filters on the id alone, so rows of other users and instances with that id come back too.
    // Callers that take the front have made sure that one row exists.
    static std::vector<DB_Job> rowsOf(std::int64_t id) {
        const $JobSchemaTable table(db());
        return finish(table.select(QStringLiteral("id = ? ORDER BY user_id"), {SqlValue(id)}));
    }
    // Keeps the order of the list, so comparisons with it check the order of the jobs as well as
    // the selection.
    static QStringList idsOf(const std::vector<JobModel>& jobs) {
        QStringList ids;
        for (const JobModel& job : jobs) {
            ids << QString::number(job.id);
        }
        return ids;
    }

    // The row that a sync writes once its jobs are merged, with kNow as the time of the last sync.
    static SyncControlSchemaCompanion syncControl() {
        SyncControlSchemaCompanion values;
        // The dataset id is looked up by display name instead of being fixed here. Both front()
        // and the dereference need that row to exist.
        values.datasetId =
            *select(QStringLiteral("SELECT id FROM dataset_schema WHERE display_name = ?"),
                    {SqlValue(QStringLiteral("Job"))})
                 .front()
                 .integer(QStringLiteral("id"));
        values.erpInstanceId = kInstance;
        values.userId = kUser;
        values.lastSyncDate = kNow;
        return values;
    }

    // Holds the instance and user for operations such as saveJob(1), which take neither as an
    // argument. Declared before access_, it is built first and destroyed last.
    StoredRegistration registration_{kInstance, kUser};
    // The fixed clock makes written times predictable: a start or completion set by an operation
    // equals kNow exactly.
    JobDataAccess access_{sharedDb(), [] {
                              return kNow;
                          }};
};

// Runs each operation on one row and compares the complete table afterwards. Saving sets the start
// only if there is none, completing keeps the start and adds the end, and uncompleting clears the
// end and returns the sync text to "unSynced".
TEST_F(JobDataAccessTest, LifecycleOperationsWriteTheirTextsAndTimes) {
    const QString now = QString::number(secondsOf(kNow));
    const QString earlier = QString::number(secondsOf(kEarlier));
    struct Case {
        const char* what;
        JobRow before;
        // The lambdas capture nothing and return the operation's own task. They take the access
        // object as a parameter, which lets the table be built without the fixture.
        std::function<QCoro::Task<void>(JobDataAccess&)> operation;
        QString after;
    };
    // The expected text covers only what follows the key. For "completing" it is
    // "completed|Pending sync|1740816000|1741948200": the old start, then the clock's time as the
    // end. The sync status operation touches neither the lifecycle nor the times.
    const Case cases[] = {
        {"saving starts the job",
         {},
         [](JobDataAccess& access) { return access.saveJob(1); },
         "inProgress|Pending sync|" + now + "|-"},
        {"saving again keeps the start",
         {.lifecycle = "inProgress", .sync = "unSynced", .startedOn = kEarlier},
         [](JobDataAccess& access) { return access.saveJob(1); },
         "inProgress|Pending sync|" + earlier + "|-"},
        {"completing",
         {.lifecycle = "inProgress", .startedOn = kEarlier},
         [](JobDataAccess& access) { return access.completeJob(1); },
         "completed|Pending sync|" + earlier + "|" + now},
        {"uncompleting",
         {.lifecycle = "completed",
          .sync = "Pending sync",
          .startedOn = kEarlier,
          .completedOn = kEarlier},
         [](JobDataAccess& access) { return access.uncompleteJob(1); },
         "inProgress|unSynced|" + earlier + "|-"},
        {"marking synced",
         {.lifecycle = "completed", .sync = "Pending sync"},
         [](JobDataAccess& access) { return access.updateJobSyncStatus(1, JobSyncStatus::synced); },
         "completed|synced|-|-"},
    };
    for (const Case& c : cases) {
        // Each case stores job 1 again under the same three keys, so the rows of the case before
        // must go first.
        empty(QStringLiteral("job_schema"));
        // The same id under another user of the device and in another instance stays as it is.
        insertJobs({c.before,
                    {.id = 1, .userId = kOtherUser},
                    {.erpInstanceId = kOtherInstance, .id = 1}});
        finish(c.operation(access_));
        // The name of the case is printed on failure, since the line number is the same for all of
        // them.
        EXPECT_EQ(jobRows(), QStringList({"7/1/3 " + c.after, "7/1/4 assigned|unSynced|-|-",
                                          "8/1/3 assigned|unSynced|-|-"}))
            << c.what;
    }
}

// A job of another user counts as absent, and the operations differ in how they treat that: the
// read is empty, the status falls back to unassigned, saving throws, and completing changes
// nothing without an error.
TEST_F(JobDataAccessTest, SingleJobReadsSeeOnlyTheCurrentUsersJob) {
    insertJobs({{.id = 5, .userId = kOtherUser, .lifecycle = "completed"}});
    EXPECT_FALSE(finish(access_.getJobById(5)));
    EXPECT_EQ(finish(access_.getJobLifecycleStatusById(5)), JobLifecycleStatus::unassigned);
    EXPECT_THROW(finish(access_.saveJob(5)), StateError);
    finish(access_.completeJob(5));
    // The other user's row is still as inserted, so neither the failed save nor the completion
    // reached it.
    EXPECT_EQ(jobRows(), QStringList({"7/5/4 completed|unSynced|-|-"}));

    // Now both users have a job 5, and the read has to choose by user. The stored text "In
    // Progress" is understood as inProgress although the operations themselves write "inProgress".
    insertJobs({{.id = 5, .lifecycle = "In Progress"}});
    const std::optional<JobModel> job = finish(access_.getJobById(5));
    ASSERT_TRUE(job);
    EXPECT_EQ(job->userId, kUser);
    EXPECT_EQ(finish(access_.getJobLifecycleStatusById(5)), JobLifecycleStatus::inProgress);
}

TEST_F(JobDataAccessTest, WithoutARegistrationSingleJobOperationsFail) {
    // Taking away only the user id is enough. The operations then throw instead of running with a
    // default user, which matters most for the delete.
    SharedPreferences::instance().remove(RegistrationLocalStorage::kUserId);
    EXPECT_THROW(finish(access_.getJobById(1)), std::logic_error);
    EXPECT_THROW(finish(access_.deleteJob(1)), std::logic_error);
}

TEST_F(JobDataAccessTest, ListReadsFilterOnInstanceUserAndDeletion) {
    // Jobs 2, 3 and 4 each differ from a listed job in one respect: deleted, another user, another
    // instance. Jobs 5 and 6 lie on opposite corners of the extent used below, and job 7 lies 0.01
    // degrees north of it.
    insertJobs({{.id = 1},
                {.id = 2, .deleted = true},
                {.id = 3, .userId = kOtherUser},
                {.erpInstanceId = kOtherInstance, .id = 4},
                {.id = 5, .lat = -37.0, .lon = 175.0},
                {.id = 6, .lat = -36.0, .lon = 174.0},
                {.id = 7, .lat = -35.99, .lon = 174.5}});
    EXPECT_EQ(idsOf(finish(access_.getJobs(kInstance, kUser))), QStringList({"1", "5", "6", "7"}));
    // The order is south, west, north, east. The edges belong to the extent: job 5 at -37.0, 175.0
    // and job 6 at -36.0, 174.0 are found, while job 7 at -35.99 is not.
    const GeometryExtent extent{-37.0, 174.0, -36.0, 175.0};
    EXPECT_EQ(idsOf(finish(access_.getJobsByExtent(kInstance, extent, kUser))),
              QStringList({"1", "5", "6"}));
    // This read also returns deleted jobs, so it has five where getJobs has four: 1, 2, 5, 6 and
    // 7. Its result is an Either, to be checked for the right side before use.
    const auto all = finish(access_.getAllUserJobs(kInstance, kUser));
    ASSERT_TRUE(all.isRight());
    EXPECT_EQ(all.right().size(), 5u);
}

TEST_F(JobDataAccessTest, ModelsShowOnlyTheFilesOfTheirOwnInstanceAndUser) {
    // Each file below tests one condition of the join: 11 is historic, 12 has an inactive link, 13
    // is linked for the other user, and the second file 10 belongs to another instance. A join on
    // the file id alone would add "other-instance.pdf" to job 1.
    insertJobs({{.id = 1}, {.id = 2}, {.id = 1, .userId = kOtherUser}});
    insertFile(kInstance, 10, "plan.pdf");
    insertFile(kInstance, 11, "old.pdf", true);
    insertFile(kInstance, 12, "withdrawn.pdf");
    insertFile(kInstance, 13, "theirs.pdf");
    insertFile(kOtherInstance, 10, "other-instance.pdf");
    insertFile(kInstance, 20, "second.pdf");
    link(kInstance, 1, kUser, 10);
    link(kInstance, 1, kUser, 11);
    link(kInstance, 1, kUser, 12, false);
    link(kInstance, 1, kOtherUser, 13);
    link(kInstance, 2, kUser, 20);
    auto namesOf = [](const JobModel& job) {
        QStringList names;
        for (const FileModel& file : job.files) {
            names << file.fileName;
        }
        return names;
    };
    const std::vector<JobModel> jobs = finish(access_.getJobs(kInstance, kUser));
    ASSERT_EQ(jobs.size(), 2u);
    // The historic file stays in the list. The order is not that of the ids or links, because
    // old.pdf has id 11 and plan.pdf id 10.
    EXPECT_EQ(namesOf(jobs[0]), QStringList({"old.pdf", "plan.pdf"}));
    // The generated section comes after those of the template, hence back().
    EXPECT_EQ(jobs[0].sections.back().label, QStringLiteral("Documents"));
    // Only plan.pdf is offered here. The historic file is in job.files but not in the Documents
    // section.
    EXPECT_EQ(jobs[0].sections.back().sectionItems[0].items[0].value.size(), 1u);
    EXPECT_EQ(namesOf(jobs[1]), QStringList({"second.pdf"}));
    // The single read has to attach the same files in the same order as the list read.
    const std::optional<JobModel> one = finish(access_.getJobById(1));
    ASSERT_TRUE(one);
    EXPECT_EQ(namesOf(*one), QStringList({"old.pdf", "plan.pdf"}));
}

// The rows become models on the database's thread; the report of a bad template still
// reaches the reporter, and the other jobs are whole.
TEST_F(JobDataAccessTest, AnUnreadableDetailsTemplateIsReportedAndTheListStillLoads) {
    // The bad template sits between two good ones, so the test shows that mapping goes on after
    // the failure and keeps the job in its place in the list.
    insertJobs({{.id = 1}, {.id = 2, .detailsTemplate = QStringLiteral("not json")}, {.id = 3}});
    FakeCrashReporter reporter;
    const std::vector<JobModel> jobs = finish(access_.getJobs(kInstance, kUser));
    ASSERT_EQ(jobs.size(), 3u);
    // With no files linked there is no Documents section, so the one section is that of the
    // template, and job 2 has none at all.
    EXPECT_EQ(jobs[0].sections.size(), 1u);
    EXPECT_TRUE(jobs[1].sections.empty());
    EXPECT_EQ(jobs[2].sections.size(), 1u);
    // The list can be back before the report arrives. qWaitFor keeps the event loop running until
    // the report is there or the remaining test time is used up; a direct comparison could come
    // too early.
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return reporter.reports.size() == 1u; }, remainingTestWaitMs()));
}

// The current user has a link and form rows for job 9 but no job row, so the cleanup must not
// depend on finding the job first.
TEST_F(JobDataAccessTest, DeletingAJobRemovesItsFormRowsAndLinksEvenWithoutAJobRow) {
    insertJobs({{.id = 9, .userId = kOtherUser}});
    insertFile(kInstance, 10, "plan.pdf");
    link(kInstance, 9, kUser, 10);
    link(kInstance, 9, kOtherUser, 10);
    insertFormRows(9);
    insertFormRows(8);
    finish(access_.deleteJob(9));
    // One row is left in each form table, that of job 8. The form rows of job 9 are gone although
    // another user still has a job with that id.
    EXPECT_EQ(count(QStringLiteral("form_history_schema")), 1);
    EXPECT_EQ(count(QStringLiteral("job_form_part_schema")), 1);
    // Links are removed for the current user only, so the one that remains is the other user's.
    EXPECT_EQ(*select(QStringLiteral("SELECT user_id FROM job_file_schema"))
                   .front()
                   .integer(QStringLiteral("user_id")),
              kOtherUser);
    // The file row stays, since the other user's link still refers to it.
    EXPECT_EQ(count(QStringLiteral("file_schema")), 1);
    EXPECT_EQ(jobRows(), QStringList({"7/9/4 assigned|unSynced|-|-"}));
}

// The form from which ad hoc jobs are made. Its id, name and key turn up in the job row: form id
// 12, the title "Site visit" and the formkey "site-visit".
AdhocFormModel adhocForm() {
    return {12,
            QStringLiteral("Site visit"),
            QStringLiteral("site-visit"),
            QStringLiteral(R"({"type":"form"})"),
            2,
            true};
}

// Parameters for a job that can be created as they stand, with a pin and one detail item. The
// address is optional because it changes both the card summary and the number of detail items.
AdhocJobParams params(std::optional<QString> address = std::nullopt) {
    AdhocJobParams values;
    values.erpInstanceId = kInstance;
    values.userId = kUser;
    values.address = std::move(address);
    values.setPinnedLocation(-36.85, 174.76);
    // The value names no zone and is close to midnight. Read as New York time it would be 03:30
    // UTC on the 15th, while the row test expects the 14th as scheduled date in both of its zones.
    values.detailItems.push_back(Item::fromJson(Json::parse(
        R"({"Label":"Scheduled Time","Value":"2025-03-14T23:30:00.000","ItemType":"DateTime"})")));
    // Gives the creation some initial answers, so that the form row test can show they are not
    // written to form_schema.
    values.initialFormData = Json::parse(R"({"Owner":"Kim"})");
    return values;
}

// New ids are one below the lowest negative id in the whole table, or -1 if there is none. With
// -1, -3 and 50 stored the next is -4: the gap at -2 is not filled, the positive id plays no part,
// and rows of other users and instances count.
TEST_F(JobDataAccessTest, AdhocIdsGoBelowTheLowestNegativeIdOfTheDevice) {
    EXPECT_EQ(finish(access_.createAdhocJob(params(), adhocForm())), -1);
    // Removes the job just made, whose id -1 is inserted again below.
    empty(QStringLiteral("job_schema"));
    insertJobs({{.id = -1},
                {.erpInstanceId = kOtherInstance, .id = -3, .userId = kOtherUser},
                {.id = 50}});
    EXPECT_EQ(finish(access_.createAdhocJob(params(), adhocForm())), -4);
}

TEST_F(JobDataAccessTest, AnAdhocJobRowIsMadeFromTheFormAndTheParams) {
    // Auckland and New York lie on opposite sides of UTC, so a date taken in the wrong zone has
    // two chances to show.
    for (const char* zone : {kAuckland, kNewYork}) {
        ScopedTimeZone timeZone(zone);
        empty(QStringLiteral("job_schema"));
        const std::int64_t id = finish(access_.createAdhocJob(params(), adhocForm()));
        const std::vector<DB_Job> rows = rowsOf(id);
        ASSERT_EQ(rows.size(), 1u);
        const DB_Job& job = rows[0];
        EXPECT_EQ(job.code, QStringLiteral("adhocJob"));
        EXPECT_EQ(job.formId, 12);
        EXPECT_EQ(job.title, QStringLiteral("Site visit"));
        // The same sections text is stored in both columns.
        EXPECT_EQ(job.details, job.jobDetailsTemplate.value_or(QString()));
        // The summary is the address, and without one it is empty text, not a missing key. The
        // same holds for the address column.
        EXPECT_EQ(job.jobCardTemplate, QStringLiteral(R"({"title":"Site visit","summary":""})"));
        EXPECT_EQ(job.address, QString());
        EXPECT_EQ(job.addhocAssociations,
                  QStringLiteral(R"({"formkey":"site-visit","formId":12,"entityTypes":)"
                                 R"([{"entityType":"","entityId":0}]})"));
        // An ad hoc job starts out as synced and assigned. It becomes pending only through later
        // work, such as saveJob.
        EXPECT_EQ(job.jobSyncStatus, QStringLiteral("synced"));
        EXPECT_EQ(job.jobLifecycleStatus, QStringLiteral("assigned"));
        // Converted to UTC first, so the comparison does not depend on the zone that the loop has
        // set.
        EXPECT_EQ(job.assignedDate.toUtc(), kNow);
        // 10:30 UTC is the evening of the 14th in Auckland and the morning in New York.
        EXPECT_EQ(job.scheduledDate, QStringLiteral("2025-03-14"));
        EXPECT_EQ(job.lat, -36.85);
        EXPECT_EQ(job.long_, 174.76);
        // These columns stay null on creation. That includes scheduledTime, even though the
        // parameters carry an item labelled "Scheduled Time".
        EXPECT_FALSE(job.startedOn || job.completedOn || job.scheduledTime || job.downloadTime
                     || job.currentLocations || job.historicLocations
                     || job.editLocationSharedDefinitionKey || job.isDeleted);
        const Json details = Json::parse(job.details.toStdString());
        EXPECT_EQ(details["Sections"][0]["Label"], "Job Details");
        // Only the item from the parameters is present, as no Address item is added when there is
        // no address.
        EXPECT_EQ(details["Sections"][0]["SectionItems"][0]["Items"].size(), 1u);
    }

    SharedPreferences::instance().setInt(RegistrationLocalStorage::kErpInstanceId, kInstance);
    // The table still holds job -1 from the last pass of the loop, so this job is stored beside it
    // and is read back by the returned id.
    const std::int64_t withAddress =
        finish(access_.createAdhocJob(params(QStringLiteral("1 Queen St")), adhocForm()));
    const std::optional<JobModel> job = finish(access_.getJobById(withAddress));
    ASSERT_TRUE(job);
    EXPECT_EQ(job->address, QStringLiteral("1 Queen St"));
    EXPECT_EQ(job->jobCardTemplate,
              QStringLiteral(R"({"title":"Site visit","summary":"1 Queen St"})"));
    const std::vector<Item>& items = job->sections.at(0).sectionItems.at(0).items;
    // The address becomes a text item after the items passed in, so their positions do not shift.
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].itemType, SectionItemType::dateTime);
    EXPECT_EQ(items[1].label, QStringLiteral("Address"));
    EXPECT_EQ(items[1].value, Json("1 Queen St"));
    EXPECT_EQ(items[1].itemType, SectionItemType::text);
    ASSERT_TRUE(job->adhocAssociatedData);
    EXPECT_EQ(job->adhocAssociatedData->formId, 12);
}

TEST_F(JobDataAccessTest, TheAdhocFormRowKeepsNoInitialAnswers) {
    // An older row with the same form id is already there, with initial data of its own, so the
    // creation has to update it instead of adding a second one.
    finish(
        db().execute(QStringLiteral("INSERT INTO form_schema (id, name, definition, "
                                    "initial_data, is_form_part) VALUES (12, 'old', 'old', "
                                    "'{\"Seed\":1}', 1)")));
    finish(access_.createAdhocJob(params(), adhocForm()));
    const SqlRow form = select(QStringLiteral("SELECT * FROM form_schema")).front();
    EXPECT_EQ(form.text(QStringLiteral("name")), QStringLiteral("Site visit"));
    EXPECT_EQ(form.text(QStringLiteral("definition")), QStringLiteral(R"({"type":"form"})"));
    // Name and definition are replaced, but the stored initial data survives. It is neither
    // cleared nor overwritten with the "Owner" answer of the parameters.
    EXPECT_EQ(form.text(QStringLiteral("initial_data")), QStringLiteral(R"({"Seed":1})"));
    EXPECT_EQ(form.integer(QStringLiteral("is_form_part")), 1);

    // Without an existing row the form is inserted, and initial_data is then null: the answers in
    // the parameters are left out on this path too.
    empty(QStringLiteral("form_schema"));
    finish(access_.createAdhocJob(params(), adhocForm()));
    EXPECT_FALSE(select(QStringLiteral("SELECT initial_data FROM form_schema"))
                     .front()
                     .text(QStringLiteral("initial_data")));
}

TEST_F(JobDataAccessTest, AnAdhocJobWithoutAPinFailsAfterWritingItsForm) {
    AdhocJobParams unpinned = params();
    // One missing coordinate is enough to refuse the job, even with the longitude still set.
    unpinned.latitude.reset();
    EXPECT_THROW(finish(access_.createAdhocJob(unpinned, adhocForm())), std::invalid_argument);
    EXPECT_EQ(count(QStringLiteral("job_schema")), 0);
    // The form is written before the pin is checked and is not rolled back with the job. A retry
    // finds the form row already there and updates it.
    EXPECT_EQ(count(QStringLiteral("form_schema")), 1);
}

// A row as the server would send it, with values chosen to conflict with the live ones. Instance
// 99 and user 98 must give way to the arguments of the sync, and code, title, place and times
// differ from those of valuesOf.
JobStagingSchemaCompanion staged(std::int64_t id, const char* lifecycle, const char* sync) {
    // The live helper supplies the columns whose content is the same on both sides, and turns the
    // status texts into column values.
    const JobSchemaCompanion live = valuesOf({.id = id, .lifecycle = lifecycle, .sync = sync});
    JobStagingSchemaCompanion values;
    values.erpInstanceId = std::int64_t{99};  // the sync's own arguments decide
    values.id = id;
    values.userId = std::int64_t{98};
    values.code = QStringLiteral("S-%1").arg(id);
    values.formId = live.formId;
    values.title = QStringLiteral("Staged %1").arg(id);
    values.details = live.details;
    values.jobLifecycleStatus = live.jobLifecycleStatus;
    values.jobSyncStatus = live.jobSyncStatus;
    values.assignedDate = kNow;
    values.lat = -36.0;
    values.long_ = 174.0;
    // Used only when the merge adds a new row. A job that already exists keeps its own start, even
    // if that is null.
    values.startedOn = std::optional<DateTime>(kNow);
    // The merge must ignore this flag: new jobs come out live, and existing ones keep the flag
    // they had.
    values.isDeleted = true;
    return values;
}

// Instance 99 and the inactive flag are both wrong on purpose: the merged link must belong to the
// synced instance and be active.
JobFileStagingSchemaCompanion stagedLink(std::int64_t jobId, std::int64_t fileId) {
    JobFileStagingSchemaCompanion values;
    values.erpInstanceId = std::int64_t{99};
    values.jobId = jobId;
    values.userId = kUser;
    values.fileId = fileId;
    values.isActive = false;
    return values;
}

TEST_F(JobDataAccessTest, StagedJobsMergeIntoTheLiveTable) {
    const QString earlier = QString::number(secondsOf(kEarlier));
    const QString now = QString::number(secondsOf(kNow));
    const QString adhoc = QStringLiteral(R"({"formkey":"k","formId":1,"entityTypes":[]})");
    // Each live row stands for one rule of the merge: 1 has pending local work, 2 is synced, 3 is
    // unsynced, 6 is pending but deleted, 4 belongs to the other user, and 9 is not staged. Job 5
    // is staged without a live row.
    insertJobs({
        {.id = 1, .lifecycle = "assigned", .sync = "Pending sync", .startedOn = kEarlier},
        {.id = 2,
         .lifecycle = "assigned",
         .sync = "synced",
         .completedOn = kEarlier,
         .adhocData = adhoc},
        {.id = 3, .lifecycle = "overdue", .sync = "unSynced"},
        {.id = 9, .lifecycle = "inProgress", .sync = "Pending sync"},
        {.id = 6, .lifecycle = "assigned", .sync = "Pending sync", .deleted = true},
        {.id = 4, .userId = kOtherUser, .lifecycle = "inProgress", .sync = "Pending sync"},
    });
    // Jobs and links have to be staged before the sync, which reads both staging tables.
    ASSERT_TRUE(
        finish(access_.insertJobStaging(
                   {staged(1, "cancelled", "unSynced"), staged(2, "overdue", "unSynced"),
                    staged(3, "unassigned", "unSynced"), staged(4, "assigned", "unSynced"),
                    staged(5, "assigned", "Pending sync"), staged(6, "cancelled", "unSynced")}))
            .isRight());
    // One link goes to a job that the merge adds and one to a pending job. Both must arrive, since
    // local changes protect a job's status and not its links.
    ASSERT_TRUE(
        finish(access_.insertJobFileStaging({stagedLink(5, 10), stagedLink(1, 11)})).isRight());

    ASSERT_TRUE(finish(access_.syncJobsFromStaging(kInstance, syncControl(), kUser)).isRight());

    // Job 2 shows the mix: "overdue" comes from the server, while "synced", the empty start and
    // the completion time are local. Only a live job with pending sync keeps its lifecycle, so job
    // 3 goes from overdue to unassigned.
    EXPECT_EQ(jobRows(),
              QStringList({// pending: status and times kept
                           "7/1/3 assigned|Pending sync|" + earlier + "|-",
                           // synced: the server's status, the local sync text and times
                           "7/2/3 overdue|synced|-|" + earlier, "7/3/3 unassigned|unSynced|-|-",
                           // another user's job of the same id is left alone; a new row here
                           // starts when the server says
                           "7/4/3 assigned|unSynced|" + now + "|-",
                           "7/4/4 inProgress|Pending sync|-|-",
                           "7/5/3 assigned|Pending sync|" + now + "|-",
                           // a deleted job is no live job: the server's texts, still deleted,
                           // its own start kept
                           "7/6/3 cancelled|unSynced|-|-",
                           // not staged: untouched
                           "7/9/3 inProgress|Pending sync|-|-"}));
    // Descriptive columns come from the server. The ad hoc data, which staged() leaves unset, must
    // not be lost in the update.
    const DB_Job merged = rowsOf(2).front();
    EXPECT_EQ(merged.title, QStringLiteral("Staged 2"));
    EXPECT_EQ(merged.code, QStringLiteral("S-2"));
    EXPECT_EQ(merged.lat, -36.0);
    EXPECT_EQ(merged.addhocAssociations, adhoc);
    EXPECT_FALSE(merged.isDeleted);
    EXPECT_FALSE(rowsOf(5).front().isDeleted);
    EXPECT_TRUE(rowsOf(6).front().isDeleted);

    const auto links = select(QStringLiteral(
        "SELECT erp_instance_id, job_id, is_active FROM job_file_schema ORDER BY job_id"));
    ASSERT_EQ(links.size(), 2u);
    // Both links carry instance 7 and are active, although they were staged with 99 and inactive.
    for (const SqlRow& row : links) {
        EXPECT_EQ(row.integer(QStringLiteral("erp_instance_id")), kInstance);
        EXPECT_EQ(row.integer(QStringLiteral("is_active")), 1);
    }
    const auto sync = select(QStringLiteral("SELECT * FROM sync_control_schema"));
    ASSERT_EQ(sync.size(), 1u);
    // Times are stored as whole Unix seconds, so the column is compared with secondsOf.
    EXPECT_EQ(sync[0].integer(QStringLiteral("last_sync_date")), secondsOf(kNow));
}

TEST_F(JobDataAccessTest, AFailedMergeChangesNothing) {
    insertJobs({{.id = 1, .lifecycle = "overdue"}});
    // The batch holds one update and one insert, and with the staged link below, so all three
    // kinds of change have something to undo.
    finish(access_.insertJobStaging(
        {staged(1, "cancelled", "unSynced"), staged(2, "assigned", "unSynced")}));
    finish(access_.insertJobFileStaging({stagedLink(2, 10)}));
    // RAISE(ABORT) undoes only the statement that fired the trigger. Job and link changes made
    // earlier in the sync disappear only if a surrounding transaction is rolled back, which is
    // what this test checks.
    finish(db().executeScript(
        QStringLiteral("CREATE TEMP TRIGGER fail_sync_control BEFORE INSERT ON sync_control_schema "
                       "BEGIN SELECT RAISE(ABORT, 'injected'); END;")));
    FakeCrashReporter reporter;
    const auto result = finish(access_.syncJobsFromStaging(kInstance, syncControl(), kUser));
    ASSERT_TRUE(result.isLeft());
    // The message is the fixed text for this operation, and the database's own error goes into the
    // detail.
    EXPECT_EQ(result.left().message(), QStringLiteral("Error syncing jobs from staging."));
    EXPECT_TRUE(result.left().detail().contains(QStringLiteral("injected")));
    EXPECT_EQ(reporter.reports.size(), 1u);
    // The lifecycle is still "overdue" and there is no row for job 2, so neither the update nor
    // the insert was kept.
    EXPECT_EQ(jobRows(), QStringList({"7/1/3 overdue|unSynced|-|-"}));
    EXPECT_EQ(count(QStringLiteral("job_file_schema")), 0);
    EXPECT_EQ(count(QStringLiteral("sync_control_schema")), 0);
}

TEST_F(JobDataAccessTest, StagingInsertsFailWithTheirOwnTextsAndKeepNothing) {
    FakeCrashReporter reporter;
    // The same key occurs twice in one batch. The first row is valid by itself, so the empty table
    // at the end proves that the batch is kept or dropped as a whole.
    const auto jobs = finish(access_.insertJobStaging(
        {staged(1, "assigned", "unSynced"), staged(1, "assigned", "unSynced")}));
    ASSERT_TRUE(jobs.isLeft());
    EXPECT_EQ(jobs.left().message(), QStringLiteral("Error inserting staging job."));
    EXPECT_FALSE(jobs.left().detail().isEmpty());
    const auto links = finish(access_.insertJobFileStaging({stagedLink(1, 2), stagedLink(1, 2)}));
    ASSERT_TRUE(links.isLeft());
    EXPECT_EQ(links.left().message(), QStringLiteral("Error inserting staging job file."));
    // Each failed insert is returned to the caller and also reported once.
    EXPECT_EQ(reporter.reports.size(), 2u);
    EXPECT_EQ(count(QStringLiteral("job_staging_schema")), 0);
    EXPECT_EQ(count(QStringLiteral("job_file_staging_schema")), 0);

    finish(access_.insertJobStaging({staged(1, "assigned", "unSynced")}));
    finish(access_.insertJobFileStaging({stagedLink(1, 2)}));
    // One call clears both staging tables; links left behind would be merged by the next sync.
    finish(access_.clearStagingJobTable());
    EXPECT_EQ(count(QStringLiteral("job_staging_schema")), 0);
    EXPECT_EQ(count(QStringLiteral("job_file_staging_schema")), 0);
}

TEST_F(JobDataAccessTest, OnlyJobsWorkedOnLocallyAreKeptFromADownload) {
    // The answer is true when a download may overwrite the job. The stored text is compared
    // exactly, so "Completed" and "in progress" do not protect a job, although reads of a single
    // job accept "In Progress" as inProgress.
    const std::pair<const char*, bool> cases[] = {
        {"completed", false}, {"inProgress", false}, {"assigned", true},
        {"Completed", true},  {"in progress", true}, {"cancelled", true},
    };
    for (const auto& [lifecycle, answer] : cases) {
        DB_Job row;
        row.jobLifecycleStatus = QString::fromLatin1(lifecycle);
        const auto result = finish(access_.canUpdateJobFromSynchronisation(row));
        ASSERT_TRUE(result.isRight());
        EXPECT_EQ(result.right(), answer) << lifecycle;
    }
}

}  // namespace job_data_access_cases

}  // namespace tarnwell::testing
