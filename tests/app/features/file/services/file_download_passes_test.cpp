// The passes of an attachment download against the local server's file routes, with downloads
// that end when the test says so and pauses that do not wait.
#include "attachment_download_fixture.h"

namespace tarnwell::testing {

namespace file_download_passes_cases {

using FileJson = nlohmann::ordered_json;

// When a download ends: at the pause of that pass, completed or failed; pass 0 never.
struct Ending {
    // The number of the pause at which the download ends. A download that starts in pass 1 and
    // ends at its pause is seen as finished by pass 2.
    int pass = 1;
    // False makes the fake manager fail the download instead of completing it.
    bool completes = true;
};

// One scenario and the totals expected of its run. The arrange step changes the server after the
// reset and before the request list is cleared; endings then drives the downloads while the run is
// going.
struct PassCase {
    const char* what;
    std::function<void()> arrange;
    // A file id left out of this map has a download that never ends during the run.
    std::map<std::int64_t, Ending> endings;
    int passes;
    // Counts calls that ask for addresses, not files: one call can carry several ids.
    int filesRequests;
    int downloadedRequests;
    const char* result;
    // True when the run leaves a sync row. This is separate from the result text: a failed
    // download ends with kDone and still leaves no row.
    bool syncAdvances;
};

const char* const kDone = "Done successfully";
// The cases that end with this text count exactly 20 passes.
const char* const kExited = "Download file retry loop exited after 20 attempts";

// A reply of the file routes, in its envelope, holding the records.
FileJson pageOf(FileJson records, int statusCode = 200) {
    // The status code here sits inside the body and is separate from the HTTP status, which lets a
    // test send an envelope of 500 in an ordinary reply. The null token goes with a list that fits
    // on one page.
    return {{"version", "1"},
            {"statusCode", statusCode},
            {"message", "Success"},
            {"data",
             {{"timestamp", "2026-11-01T08:00:00.000Z"},
              {"nextRequestToken", nullptr},
              {"records", std::move(records)}}}};
}

FileJson pageWithoutFiles() {
    // The array is spelled out because empty braces would give a JSON null instead of a list
    // without records.
    return pageOf(FileJson::array());
}

// The file is listed as ready, but its bucket does not exist, so the address that comes back for
// it is empty.
FileJson withoutBucket(std::int64_t id) {
    return {{"id", id},
            {"name", "site-plan.pdf"},
            {"fileSize", 610},
            {"contentType", "application/pdf"},
            {"isHistory", false},
            {"object", {{"bucket", "no-such-bucket"}, {"key", "k"}}},
            {"readiness", "ready"}};
}

class FileDownloadPassesTest : public AttachmentDownloadTest {
protected:
    // What getFilesFromServer answered, together with the number of passes the delay counted.
    struct Outcome {
        QString result;
        int passes = 0;
    };

    // Pauses that end the downloads at their passes.
    std::shared_ptr<PassCountingDelay> delayEnding(const std::map<std::int64_t, Ending>& endings) {
        auto delay = std::make_shared<PassCountingDelay>();
        // The map is captured by reference, so it must live until the run is over. In runWith it
        // is the caller's argument, which lasts through finish, even when written as a temporary.
        delay->onPass = [this, &endings](int pass) {
            for (const auto& [id, ending] : endings) {
                // A download may not have started by its pass, for example when its file is not
                // ready yet, so only ids the manager has as tasks are ended.
                if (ending.pass == pass && downloads_->tasks.contains(id)) {
                    ending.completes ? downloads_->complete(id) : downloads_->fail(id);
                }
            }
        };
        return delay;
    }
    // Each run gets its own delay, so the pass count starts from nothing. The downloads come from
    // the member, which a test may replace between runs.
    Outcome runWith(const std::map<std::int64_t, Ending>& endings) {
        auto delay = delayEnding(endings);
        auto files = service(downloads_, delay);
        const QString result = finish(files->getFilesFromServer());
        return {result, delay->passes};
    }

    // The service starts its downloads here and the delay ends them here, so both must be given
    // the same object.
    std::shared_ptr<FakeBackgroundDownloadManager> downloads_ =
        std::make_shared<FakeBackgroundDownloadManager>();
};

TEST_F(FileDownloadPassesTest, PassesRequestsAndTheSyncDateFollowWhatTheDownloadsDo) {
    const Ending first{1, true};
    // After the endings come passes, address requests and reports. In the first row, pass 1 asks
    // once for all three addresses and starts the downloads, the pause of pass 1 completes them,
    // and pass 2 finds nothing left to wait for: 2, 1, 1.
    const std::vector<PassCase> cases = {
        {"every file ready and fetched at once",
         [] {},
         {{1001, first}, {1002, first}, {1003, first}},
         2,
         1,
         1,
         kDone,
         true},
        {"no file listed",
         [] {
             // The empty list replaces one reply only. With no files there is nothing to ask for
             // or report, and the run is over after one pass, yet the sync row is still written.
             server->addFault(
                 {{"path", kFileInfoPath}, {"times", 1}, {"body", pageWithoutFiles()}});
         },
         {},
         1,
         0,
         0,
         kDone,
         true},
        {"a file never ready",
         [] { setReadiness(1002, "never"); },
         {{1001, first}, {1003, first}},
         20,
         20,
         1,
         kExited,
         false},
        {"a file ready on the third ask",
         [] { setReadiness(1003, "ready", 2); },
         {{1001, first}, {1002, first}, {1003, {3, true}}},
         4,
         3,
         2,
         kDone,
         true},
        {"a ready file with an empty address",
         [] { changeFile(withoutBucket(1001)); },
         {{1002, first}, {1003, first}},
         20,
         1,
         1,
         kExited,
         false},
        {"a failed download",
         [] {},
         {{1001, first}, {1002, {1, false}}, {1003, first}},
         2,
         1,
         1,
         kDone,
         false},
        {"files failed and expired on the server",
         [] {
             // Failed and expired on the server are final answers: the run does not ask again and
             // the sync date moves on. A download that fails on this side also ends the run, but
             // holds the date back.
             setReadiness(1002, "failed");
             setReadiness(1003, "expired");
         },
         {{1001, first}},
         2,
         1,
         1,
         kDone,
         true},
        {"a download still running when the passes end",
         [] {},
         {{1002, first}, {1003, first}},
         20,
         1,
         1,
         kExited,
         false},
    };
    // The file ready on the third ask shows how the numbers add up: asks in passes 1, 2 and 3 make
    // 3, its download ends at the pause of pass 3, and pass 4 closes the run. Its report comes
    // apart from that of the other two, which makes 2. A file that is never ready is asked for in
    // all 20 passes, while an empty address or a running download is waited on without a second
    // ask.
    for (const PassCase& entry : cases) {
        SCOPED_TRACE(entry.what);
        // The order matters: the reset comes before the arrangement, which would otherwise be laid
        // over the previous case's state.
        startAfresh();
        // A new manager keeps tasks of the previous case, such as one still running, out of this
        // one.
        downloads_ = std::make_shared<FakeBackgroundDownloadManager>();
        entry.arrange();
        server->clearRequests();

        const Outcome outcome = runWith(entry.endings);

        EXPECT_EQ(outcome.result, QString::fromLatin1(entry.result));
        EXPECT_EQ(outcome.passes, entry.passes);
        EXPECT_EQ(requestsOf(kFileInfoPath), 1);
        EXPECT_EQ(requestsOf(kFilesPath), entry.filesRequests);
        EXPECT_EQ(requestsOf(kDownloadedPath), entry.downloadedRequests);
        // At most one row is expected, since each case starts without any.
        EXPECT_EQ(syncRows().size(), entry.syncAdvances ? 1 : 0);
    }
}

// The task's success names what the run did not bring, for the summary.
TEST_F(FileDownloadPassesTest, TheTaskNamesTheFilesItDidNotBring) {
    const Ending first{1, true};
    const struct {
        const char* what;
        std::function<void()> arrange;
        std::map<std::int64_t, Ending> endings;
        // File names in the order the result must list them, because the vectors are compared
        // element by element.
        std::vector<QString> notDownloaded;
    } cases[] = {
        {"every file fetched", [] {}, {{1001, first}, {1002, first}, {1003, first}}, {}},
        {"a failed download",
         [] {},
         {{1001, first}, {1002, {1, false}}, {1003, first}},
         {"boundary-marker.png"}},
        {"files failed and expired on the server",
         [] {
             // These two count as not brought even though the same arrangement lets the sync date
             // advance in the test above.
             setReadiness(1002, "failed");
             setReadiness(1003, "expired");
         },
         {{1001, first}},
         {"boundary-marker.png", "inspection-notes.txt"}},
        {"a file never ready",
         [] { setReadiness(1002, "never"); },
         {{1001, first}, {1003, first}},
         {"boundary-marker.png"}},
        {"a download still running when the passes end",
         [] {},
         {{1002, first}, {1003, first}},
         {"site-plan.pdf"}},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.what);
        startAfresh();
        downloads_ = std::make_shared<FakeBackgroundDownloadManager>();
        entry.arrange();
        // The service is a temporary that lives until the end of this statement, so it outlasts
        // the task that finish waits for.
        const SynchronisationOutcome outcome =
            finish(service(downloads_, delayEnding(entry.endings))->attemptDownload());
        ASSERT_TRUE(outcome.isRight());
        const AttachmentDownloadResult* result = outcome.right().attachmentDownloadResult();
        // The pointer is null when the success carries no attachment result, so the test must stop
        // here before reading it.
        ASSERT_NE(result, nullptr);
        EXPECT_EQ(result->notDownloaded, entry.notDownloaded);
    }
}

TEST_F(FileDownloadPassesTest, TheFirstRunAsksWithoutADateAndTheNextFromTheServersTime) {
    const Ending first{1, true};
    ASSERT_EQ(runWith({{1001, first}, {1002, first}, {1003, first}}).result, QString(kDone));
    const auto requests = server->requests();
    ASSERT_FALSE(requests.empty());
    // On a first run both requestToken and modifiedSince are sent as bare names without a value.
    EXPECT_EQ(requests.front().value("query", std::string()),
              "limit=2000&requestToken&modifiedSince");
    // All ids go into one request, as a repeated parameter.
    EXPECT_EQ(requests[1].value("query", std::string()), "fileIds=1001&fileIds=1002&fileIds=1003");
    ASSERT_EQ(syncRows().size(), 1);

    // Nothing changed since: 304, so nothing is asked, merged or reported.
    server->clearRequests();
    ASSERT_EQ(runWith({}).result, QString(kDone));
    const auto again = server->requests();
    ASSERT_EQ(again.size(), 1u);
    // Only the presence of a value is checked, since the date comes from the server.
    EXPECT_NE(again.front().value("query", std::string()).find("modifiedSince="),
              std::string::npos);
}

TEST_F(FileDownloadPassesTest, ADownloadThatEndsAfterItsRunIsRecordedAndReportedByTheNext) {
    const Ending first{1, true};
    // 1001 has no ending, so it is still running when the passes are used up, and its row still
    // shows status 0.
    ASSERT_EQ(runWith({{1002, first}, {1003, first}}).result, QString(kExited));
    EXPECT_EQ(fileRows()[0], QStringLiteral("1001|0|-|-"));

    // Written on the row of the instance that started it, whatever is registered by then.
    SharedPreferences::instance().setInt(RegistrationLocalStorage::kErpInstanceId, 8);
    downloads_->complete(1001);
    // Only id and status are compared: sections 0 to 1 of the row.
    EXPECT_EQ(fileRows()[0].section(QLatin1Char('|'), 0, 1), QStringLiteral("1001|7"));
    SharedPreferences::instance().setInt(RegistrationLocalStorage::kErpInstanceId, kErpInstance);
    // A late completion updates its file row but does not write the sync date; that is left to a
    // full run.
    EXPECT_TRUE(syncRows().isEmpty());

    server->clearRequests();
    // With a new manager, an empty task list proves that the second run started no download at
    // all.
    auto next = std::make_shared<FakeBackgroundDownloadManager>();
    downloads_ = next;
    ASSERT_EQ(runWith({}).result, QString(kDone));
    EXPECT_EQ(requestsOf(kFilesPath), 0);
    EXPECT_TRUE(next->tasks.empty());
    const std::vector<std::int64_t> reported = reportedIds();
    // Counted over both runs: the first could not report 1001, and the second does so once.
    EXPECT_EQ(std::count(reported.begin(), reported.end(), 1001), 1);
    EXPECT_EQ(syncRows().size(), 1);
}

// The run's failures end it as the task's failure; answers without a page end it with nothing
// merged or reported.
TEST_F(FileDownloadPassesTest, WhatTheFileRoutesAnswerWrongly) {
    struct FaultCase {
        const char* what;
        FileJson fault;
        bool succeeds;
    };
    // The outer braces make a list with a single record; without them the page would hold the
    // record itself. The record is complete except that its timestamp cannot be read as a date.
    const FileJson badTimestamp = pageOf({{{"id", 1},
                                           {"name", "a"},
                                           {"fileSize", 1},
                                           {"contentType", "x"},
                                           {"fileTimestamp", "yesterday"},
                                           {"isHistory", false}}});
    // Arrives as a normal reply and is turned down only because of the status inside the envelope.
    const FileJson notOk = pageOf(FileJson::array(), 500);
    // The id 42 is not among the listed files, so the address matches no request.
    const FileJson unasked = pageOf({{{"id", 42},
                                      {"readyToDownload", true},
                                      {"failed", false},
                                      {"expired", false},
                                      {"preSignedDownloadUrl", ""}}});
    const std::vector<FaultCase> cases = {
        {"202", {{"path", kFileInfoPath}, {"status", 202}}, true},
        {"304", {{"path", kFileInfoPath}, {"status", 304}}, true},
        {"an envelope status other than 200", {{"path", kFileInfoPath}, {"body", notOk}}, true},
        {"410", {{"path", kFileInfoPath}, {"status", 410}}, false},
        {"a malformed page", {{"path", kFileInfoPath}, {"malformed", true}}, false},
        {"an unreadable file timestamp", {{"path", kFileInfoPath}, {"body", badTimestamp}}, false},
        {"503", {{"path", kFileInfoPath}, {"status", 503}}, false},
        {"a dropped connection", {{"path", kFileInfoPath}, {"drop", true}}, false},
        {"an address of a file not asked for", {{"path", kFilesPath}, {"body", unasked}}, false},
    };
    for (const FaultCase& entry : cases) {
        SCOPED_TRACE(entry.what);
        startAfresh();
        server->addFault(entry.fault);
        server->clearRequests();
        // The manager is not replaced between cases, because the last check of each case shows
        // that no download was started.
        auto files = service(downloads_, std::make_shared<PassCountingDelay>());
        const SynchronisationOutcome outcome = finish(files->attemptDownload());
        if (entry.succeeds) {
            EXPECT_TRUE(outcome.isRight());
            EXPECT_TRUE(fileRows().isEmpty());
            // Without a usable list the run must stop before the other two routes.
            EXPECT_EQ(requestsOf(kFilesPath), 0);
            EXPECT_EQ(requestsOf(kDownloadedPath), 0);
        } else {
            // The file rows are left unchecked here, since in the last case the list itself
            // arrives in order and only the address reply is wrong.
            ASSERT_TRUE(outcome.isLeft());
            EXPECT_EQ(outcome.left().message(), QStringLiteral("Error attempt downloading files"));
            EXPECT_FALSE(outcome.left().detail().isEmpty());
        }
        EXPECT_TRUE(syncRows().isEmpty());
        EXPECT_TRUE(downloads_->tasks.empty());
    }
}

}  // namespace file_download_passes_cases

}  // namespace tarnwell::testing
