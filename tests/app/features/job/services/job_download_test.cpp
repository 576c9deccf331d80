// The job download against the local server's job routes, checked in the server's request log
// and in the database.
#include <algorithm>
#include <functional>
#include <optional>

#include "job_sync_fixture.h"

namespace tarnwell::testing {

namespace job_download_cases {

using OrderedJson = nlohmann::ordered_json;

// On a first download the token and the date have no value, yet their keys are still sent. The
// exclude list ends in -1, which stands alone when no local job is excluded.
const std::string kBareQuery = "formVersion=2&limit=2000&exclude=-1&requestToken&modifiedSince";

// A whole record of a page, as a fault answers it.
OrderedJson pageRecord(std::int64_t id, const char* status = "assigned") {
    // Optional members are present as null instead of being left out, so a test can erase or
    // replace a single key and know that it alone causes the failure. The form id follows from the
    // job id: job 50 has form 950.
    return {{"id", id},
            {"code", "JOB-" + std::to_string(id)},
            {"title", "Job " + std::to_string(id)},
            {"details", ""},
            {"address", nullptr},
            {"card", nullptr},
            {"info", nullptr},
            {"jobStatus", status},
            {"assignedOn", "2026-12-01T08:00:00.000Z"},
            {"longitude", 174.5},
            {"latitude", -36.5},
            {"form", {{"id", 900 + id}, {"name", "Form"}, {"definition", "{}"}}},
            {"payload", nullptr},
            {"requestForChangeForms", nullptr},
            {"filesToDownload", nullptr}};
}

// The status code in this envelope is separate from the HTTP status, so a reply can be HTTP 200
// and still carry 503 inside. A null token marks the last page.
OrderedJson page(OrderedJson records, const char* timestamp, OrderedJson token = nullptr,
                 int statusCode = 200) {
    return {
        {"version", "1"},
        {"statusCode", statusCode},
        {"message", statusCode == 200 ? "Success" : "Server busy"},
        {"data", {{"timestamp", timestamp}, {"nextRequestToken", token}, {"records", records}}}};
}

// The name follows from the id, so file 40 is "plan-40.pdf". Using the same id in two records
// describes the same file.
OrderedJson fileInfo(std::int64_t id) {
    return {{"id", id},
            {"name", "plan-" + std::to_string(id) + ".pdf"},
            {"fileSize", 610},
            {"contentType", "application/pdf"},
            {"fileTimestamp", "2026-11-28T10:15:00.000Z"},
            {"isHistory", false}};
}

class JobDownloadTest : public JobSyncTest {
protected:
    // Completes a fault with the method and path of the jobs route. Several calls queue up, and
    // the requests take the replies in the order they were added.
    void replyOnce(const OrderedJson& fault) {
        OrderedJson withPath = fault;
        withPath["method"] = "GET";
        withPath["path"] = kJobsPath;
        // A caller that sets "times" itself keeps its value; otherwise the reply serves one
        // request.
        if (!withPath.contains("times")) {
            withPath["times"] = 1;
        }
        server->addFault(withPath);
    }
    // Runs one whole download, which may ask for several pages, and narrows the outcome to the job
    // result. A successful outcome must hold a job result, as it is dereferenced without a check.
    Either<AnyFailure, JobDownloadResult> download() {
        const SynchronisationOutcome outcome = finish(service_->attemptDownload());
        if (outcome.isLeft()) {
            return Left(outcome.left());
        }
        return Right(*outcome.right().jobDownloadResult());
    }
    // Joins the five counters into one text, so a single comparison shows them all when it fails.
    // Cancelled records are not part of the first number: "5/0/5/0/2" means five received and two
    // more cancelled.
    static std::string counts(const JobDownloadResult& result) {
        return std::to_string(result.totalReceived) + "/" + std::to_string(result.existingFailed)
               + "/" + std::to_string(result.downloaded) + "/" + std::to_string(result.updated)
               + "/" + std::to_string(result.cancelled);
    }
    // Takes the time in seconds. The dataset id is looked up by name, so if no dataset is called
    // 'Job' the statement inserts nothing and reports no error.
    static void insertSyncDate(std::int64_t seconds) {
        finish(db().execute(
            QStringLiteral("INSERT INTO sync_control_schema (dataset_id, erp_instance_id, "
                           "last_sync_date, user_id) SELECT id, 7, ?, 3 FROM dataset_schema "
                           "WHERE display_name = 'Job'"),
            {SqlValue(seconds)}));
    }
    // The latest answers of the job's primary part, "-" when none.
    static QString answersOf(std::int64_t jobId) {
        // The query does not filter by part and only the first row is used, so it suits jobs with
        // a single part.
        const SqlRows rows = select(QStringLiteral("SELECT data FROM form_history_schema WHERE "
                                                   "job_id = ? AND is_lasted = 1"),
                                    {SqlValue(jobId)});
        return rows.empty() ? QStringLiteral("-") : *rows.front().text(QStringLiteral("data"));
    }
    // Every job the download took off the device was told gone (its pages close), and none of
    // those still on it. A finished record with no local job may be told as well.
    void expectToldExactlyTheJobsThatLeft(const QStringList& rowsBefore) const {
        // A row reads like "7|inProgress|Pending sync"; the text before the first bar is the id,
        // here 7.
        const auto idOf = [](const QString& row) {
            return row.section(QLatin1Char('|'), 0, 0).toLongLong();
        };
        std::vector<std::int64_t> idsAfter;
        for (const QString& row : jobRows()) {
            idsAfter.push_back(idOf(row));
        }
        // Only rows present before the download are walked, so a notice about a job that was never
        // on the device is not held against it.
        for (const QString& row : rowsBefore) {
            const bool left = std::ranges::count(idsAfter, idOf(row)) == 0;
            const bool told = std::ranges::count(removedJobs_, idOf(row)) > 0;
            // Checks both directions at once: a job that left without a notice fails, and so does
            // a job that was told gone but is still there.
            EXPECT_EQ(told, left) << row.toStdString()
                                  << (left ? " left untold" : " was told gone but stayed");
        }
    }
};

// Successful downloads: what is asked for, counted, written and left alone.
TEST_F(JobDownloadTest, PagesAreAskedForCountedAndWrittenAsTheServerSendsThem) {
    // A null serverJobs keeps the jobs the server has after startAfresh(). The arrange step
    // prepares the device before the download, and check looks at whatever the shared comparisons
    // do not cover.
    struct Case {
        const char* name;
        OrderedJson serverJobs;
        std::function<void()> arrange;
        std::vector<std::string> queries;
        std::string counts;  // received/skipped/downloaded/updated/cancelled
        QStringList jobRows;
        std::function<void()> check;
    };
    const std::vector<Case> cases = {
        {"a first download asks with bare keys; finished jobs count as cancelled",
         nullptr,
         [] {},
         {kBareQuery},
         "5/0/5/0/2",
         {"101|assigned|unSynced", "102|inProgress|unSynced", "103|assigned|unSynced",
          "106|assigned|unSynced", "107|assigned|unSynced"},
         [] {
             // Three of the five jobs have a file, and each file is linked to its own job.
             EXPECT_EQ(fileIds(), (QStringList{"1001", "1002", "1003"}));
             EXPECT_EQ(linkRows(), (QStringList{"101:1001", "102:1002", "103:1003"}));
             // The server's answers land as the primary part's answers.
             EXPECT_TRUE(answersOf(102).contains(QLatin1String("\"hydrant_id\":\"H-88\"")))
                 << answersOf(102).toStdString();
         }},
        {"the exclude list holds the unfinished local jobs; an overdue record is passed over",
         OrderedJson::array({serverJob(1), serverJob(2, "cancelled"), serverJob(3, "overdue")}),
         [] {
             // Of these four only job 12 is unfinished, so the list sent is "12,-1", with %2C as
             // the comma. The server's cancelled record removes local job 2, while 15 and 18 are
             // not mentioned by the server and stay. The overdue record 3 appears in no counter.
             insertLocalJob(2, "completed");
             insertLocalJob(12, "assigned");
             insertLocalJob(15, "completed");
             insertLocalJob(18, "cancelled");
         },
         {"formVersion=2&limit=2000&exclude=12%2C-1&requestToken&modifiedSince"},
         "1/0/1/0/1",
         {"1|assigned|unSynced", "12|assigned|unSynced", "15|completed|unSynced",
          "18|cancelled|unSynced"},
         [] {
         }},
        {"a local twin in progress is skipped with its answers",
         OrderedJson::array(
             {serverJob(7, "assigned", {{"payload", {{"formData", {{"site_name", "Server"}}}}}})}),
         [this] {
             // Only a job changed since the last download comes back although it is excluded.
             insertSyncDate(1577836800);
             // The date set above is midnight UTC on 1 January 2020, which is the modifiedSince
             // value expected below. The job itself is in progress, so its id is in the exclude
             // list too.
             insertLocalJob(7, "inProgress", "Pending sync");
             // The device and the server now hold different answers for job 7. The record is
             // counted as received and skipped, "1/1/0/0/0", and the local answers must survive.
             ASSERT_TRUE(
                 finish(formService_->saveForm(7, 0, 7, R"({"site_name":"Mine"})")).isRight());
         },
         {"formVersion=2&limit=2000&exclude=7%2C-1&requestToken&modifiedSince=2020-01-01%2000%"
          "3A00%3A00.000Z"},
         "1/1/0/0/0",
         {"7|inProgress|Pending sync"},
         [] {
             EXPECT_EQ(answersOf(7), QStringLiteral(R"({"site_name":"Mine"})"));
         }},
        {"answers with empty additional parts are saved with a primary part",
         OrderedJson::array({serverJob(8, "inProgress",
                                       {{"payload",
                                         {{"startedOn", "2026-12-02T07:00:00.000Z"},
                                          {"formData", {{"site_name", "Kerb"}}},
                                          {"additionalParts", OrderedJson::array()}}}})}),
         [] {},
         {kBareQuery},
         "1/0/1/0/0",
         {"8|inProgress|unSynced"},
         [] {
             // An empty list of additional parts must not suppress the primary part, without which
             // the answers would have no row to belong to.
             EXPECT_EQ(count(QStringLiteral("job_form_part_schema")), 1);
             // The answers are parsed and only one key is compared, so other keys in the stored
             // data do not matter.
             const OrderedJson answers = OrderedJson::parse(answersOf(8).toStdString());
             EXPECT_EQ(answers.value("site_name", ""), "Kerb") << answers.dump();
             // A new job takes the server's start time.
             EXPECT_EQ(*select(QStringLiteral("SELECT started_on FROM job_schema WHERE id = 8"))
                            .front()
                            .integer(QStringLiteral("started_on")),
                       DateTime::utc(2026, 12, 2, 7).millisecondsSinceEpoch() / 1000);
         }},
        {"a file listed for two jobs is staged once and linked to both",
         OrderedJson::array(
             {serverJob(1, "assigned", {{"filesToDownload", {fileInfo(40)}}}),
              serverJob(2, "assigned", {{"filesToDownload", {fileInfo(40), fileInfo(41)}}})}),
         [] {},
         {kBareQuery},
         "2/0/2/0/0",
         {"1|assigned|unSynced", "2|assigned|unSynced"},
         [] {
             // File 40 is listed by both jobs: two files are stored, but there are three links.
             EXPECT_EQ(fileIds(), (QStringList{"40", "41"}));
             EXPECT_EQ(linkRows(), (QStringList{"1:40", "2:40", "2:41"}));
         }},
        {"a record without a details template is listed afterwards",
         OrderedJson::array({serverJob(9, "assigned", {{"info", nullptr}})}),
         [] {},
         {kBareQuery},
         "1/0/1/0/0",
         {"9|assigned|unSynced"},
         [this] {
             // The record has no "info", so this shows that listing the jobs copes with the
             // missing template and leaves it unset.
             const std::vector<JobModel> jobs = finish(service_->getJobs());
             ASSERT_EQ(jobs.size(), 1u);
             EXPECT_EQ(jobs[0].id, 9);
             EXPECT_FALSE(jobs[0].jobDetailsTemplate);
         }},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.name);
        // All cases share one fixture object, so each starts by clearing what the case before left
        // on the device and the server.
        startAfresh();
        if (!item.serverJobs.is_null()) {
            serveJobs(item.serverJobs);
        }
        item.arrange();
        // Taken after arrange() so that it includes the local jobs a case adds, and before the
        // download so that removed jobs can be found.
        const QStringList rowsBefore = jobRows();
        // The log is emptied just before the download, so jobQueries() holds the requests of this
        // run alone.
        server->clearRequests();
        const auto result = download();
        // The checks below read the right side of the result, so the test stops here on a failure
        // and prints its message and detail.
        ASSERT_TRUE(result.isRight())
            << result.left().toString().toStdString() << ": "
            << result.left().message().toStdString() << " " << result.left().detail().toStdString();
        EXPECT_EQ(counts(result.right()), item.counts);
        EXPECT_EQ(jobQueries(), item.queries);
        EXPECT_EQ(jobRows(), item.jobRows);
        // The text "-" stands for no stored date, so this only requires that the download recorded
        // one.
        EXPECT_NE(lastSyncSeconds(), QStringLiteral("-"));
        expectToldExactlyTheJobsThatLeft(rowsBefore);
        item.check();
    }
}

// The two replies form one download: the first carries the token "page-2", which leads to a second
// request, and the second has none, which ends the loop.
TEST_F(JobDownloadTest, TheNextPageIsAskedWithItsTokenAndTheLastPageDatesTheNextDownload) {
    replyOnce(
        {{"status", 200}, {"body", page({pageRecord(1)}, "2026-12-10T08:00:00.000Z", "page-2")}});
    replyOnce({{"status", 200}, {"body", page({pageRecord(2)}, "2026-12-11T09:15:30.500Z")}});
    const auto first = download();
    ASSERT_TRUE(first.isRight()) << first.left().message().toStdString();
    EXPECT_EQ(counts(first.right()), "2/0/2/0/0");
    // The second request still sends only -1, so job 1 from the first page does not enter the
    // exclude list while the download is running.
    EXPECT_EQ(
        jobQueries(),
        (std::vector<std::string>{
            kBareQuery, "formVersion=2&limit=2000&exclude=-1&requestToken=page-2&modifiedSince"}));
    // The date comes from the last page, 11 December at 09:15:30, and not from the first page's 10
    // December.
    EXPECT_EQ(
        lastSyncSeconds(),
        QString::number(DateTime::utc(2026, 12, 11, 9, 15, 30).millisecondsSinceEpoch() / 1000));
    EXPECT_EQ(jobRows(), (QStringList{"1|assigned|unSynced", "2|assigned|unSynced"}));

    // The date goes back as UTC to the millisecond; the stored seconds drop the fraction.
    server->clearRequests();
    // Both replies are used up, so the server answers this one itself. Jobs 1 and 2 are now
    // unfinished local jobs, which puts them in the exclude list.
    ASSERT_TRUE(download().isRight());
    EXPECT_EQ(jobQueries(), (std::vector<std::string>{"formVersion=2&limit=2000&exclude=1%2C2%2C-1&"
                                                      "requestToken&modifiedSince=2026-12-11%"
                                                      "2009%3A15%3A30.000Z"}));
}

// Every failure ends the task with its text; the live jobs and the sync date stay.
TEST_F(JobDownloadTest, FailuresEndTheDownloadAndKeepTheLiveJobsAndTheDate) {
    // The message has to match in full, while the detail is compared by its beginning, since its
    // end may hold text from the parser.
    struct Case {
        const char* name;
        std::function<void()> arrange;
        QString message;
        QString detailStart;
    };
    const OrderedJson twoRecords = {pageRecord(50), pageRecord(51)};
    // The key is removed, not set to null, to produce a record that lacks it altogether.
    OrderedJson missingTitle = pageRecord(50);
    missingTitle.erase("title");
    // The id is the text "50" instead of a number; it is refused and not converted.
    OrderedJson textId = pageRecord(50);
    textId["id"] = "50";
    // The list of additional parts holds the number 1, so the list itself has the right type and
    // only its element is wrong.
    OrderedJson badParts = pageRecord(50);
    badParts["payload"] = {{"formData", OrderedJson::object()},
                           {"additionalParts", OrderedJson::array({1})}};
    const std::vector<Case> cases = {
        {"202",
         [this] {
             replyOnce({{"status", 202}, {"body", ""}});
         },
         "Request accepted", "Job download failed due to server return status code 202"},
        {"304",
         [this] {
             replyOnce({{"status", 304}, {"body", ""}});
         },
         "Nothing Changed", "Job download failed due to server return status code 304"},
        {"410",
         [this] {
             replyOnce({{"status", 410}, {"body", ""}});
         },
         "Jobs: Data Changed while sync.", "Status code 410"},
        {"another status",
         [this] {
             replyOnce({{"status", 418}, {"body", ""}});
         },
         "Jobs: Unhandled API response status.", "Status code 418"},
        {"200 without a body",
         [this] {
             replyOnce({{"status", 200}, {"body", ""}});
         },
         "Jobs: Unhandled API response status.", "Status code 200"},
        {"an envelope status other than 200",
         [&] {
             // The HTTP status is fine here, and the failure comes from the envelope's 503. The
             // envelope's own message, "Server busy", becomes the failure's message.
             replyOnce({{"status", 200},
                        {"body", page(twoRecords, "2026-12-10T08:00:00.000Z", nullptr, 503)}});
         },
         "Server busy", "Job download failed due to server return status code 503"},
        {"a body that is not JSON",
         [this] {
             replyOnce({{"status", 200}, {"malformed", true}});
         },
         "API get request failed due to unknown issue.", ""},
        {"a missing key",
         [&] {
             replyOnce(
                 {{"status", 200}, {"body", page({missingTitle}, "2026-12-10T08:00:00.000Z")}});
         },
         "Job deserialization failed.", "JSON member \"title\" is not a text"},
        {"a wrong type",
         [&] {
             // Both this and the missing title end in the same message; the detail names the
             // member that could not be read.
             replyOnce({{"status", 200}, {"body", page({textId}, "2026-12-10T08:00:00.000Z")}});
         },
         "Job deserialization failed.", "JSON member \"id\""},
        {"additional parts holding a non-object",
         [&] {
             replyOnce({{"status", 200}, {"body", page({badParts}, "2026-12-10T08:00:00.000Z")}});
         },
         "Job deserialization failed.", "An element of \"additionalParts\" is not an object"},
        {"a connection dropped in the middle of a page",
         [&] {
             // The connection closes after 40 bytes. This ends in the HTTP client's failure,
             // unlike the complete but malformed body above, which has a different message.
             replyOnce({{"dropAfterBytes", 40}});
         },
         "HttpClientException throws while making a GET request.", ""},
        {"503",
         [this] {
             // Unlike 418, which reaches the job download's own status handling, a 503 ends in the
             // same message as a dropped connection.
             replyOnce({{"status", 503}, {"body", ""}});
         },
         "HttpClientException throws while making a GET request.", ""},
        {"a missing ERP instance id",
         [] { SharedPreferences::instance().remove(RegistrationLocalStorage::kErpInstanceId); },
         "Job attempt download failed.", ""},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.name);
        startAfresh();
        // A good download comes first, so that there are live jobs and a sync date which the
        // failing one could damage.
        ASSERT_TRUE(download().isRight());
        const QStringList liveJobs = jobRows();
        const QString syncedAt = lastSyncSeconds();
        // The staging rows of the last download stay until the next one begins.
        EXPECT_EQ(count(QStringLiteral("job_staging_schema")), 5);
        // No earlier reply may be waiting, or it would be served in place of the one this case
        // arranges.
        server->clearFaults();
        item.arrange();
        const auto result = download();
        ASSERT_TRUE(result.isLeft());
        EXPECT_EQ(result.left().message(), item.message);
        // The detail is printed on a mismatch because the message alone is shared by several
        // cases.
        EXPECT_TRUE(result.left().detail().startsWith(item.detailStart))
            << result.left().detail().toStdString();
        // The whole rows are compared, so a changed status counts as damage just like a missing
        // job.
        EXPECT_EQ(jobRows(), liveJobs);
        // An unchanged date matters as much as the jobs: if it moved forward, the next download
        // would ask only for later changes and miss what this one failed to fetch.
        EXPECT_EQ(lastSyncSeconds(), syncedAt);
        // The next case opens with a download that must succeed, so no reply may be left over for
        // it.
        server->clearFaults();
    }
}

}  // namespace job_download_cases

}  // namespace tarnwell::testing
