// The job upload against the local server's job routes and its object store: what is sent,
// counted, kept and removed.
#include <QDir>
#include <QFile>
#include <algorithm>
#include <functional>

#include "job_sync_fixture.h"

namespace tarnwell::testing {

namespace job_upload_cases {

using OrderedJson = nlohmann::ordered_json;

// The 14 counts the \x89 byte and the 13 characters after it, without the closing zero. The hex
// escape ends at P because P is no hex digit; a letter from A to F there would be read as part of
// it.
const QByteArray kSignatureBytes("\x89PNG signature", 14);

// The golden request bodies, beside this folder.
QString goldenPath(const QString& name) {
    // The macro has to expand to a string literal, because it is joined to the literal after it at
    // compile time. The path climbs out of the app's source directory to reach the tests beside
    // it.
    return QStringLiteral(TARNWELL_APP_SOURCE_DIR "/../tests/app/features/job/data/") + name;
}

// The tests share one course: jobs are downloaded from the server or inserted straight into the
// database, completed with answers, a fault or a changed job status is set on the server, and
// upload() runs the service. What is then compared is the counts, the job rows left on the device
// and the requests the server logged.
class JobUploadTest : public JobSyncTest {
protected:
    // The two numbers are independent: {1, 1} is a job the server took while a file of it failed,
    // {0, 0} a run that ended well without any job counted. Tests that need the refused or waiting
    // jobs read the JobUploadResult themselves.
    struct Counts {
        int uploaded = 0;
        int fileFailed = 0;
        bool operator==(const Counts&) const = default;
    };

    // Waits for the service's upload to end and reduces its outcome: a failure is passed on
    // unchanged, so that its message, detail and kind can be checked, and a success becomes
    // Counts.
    Either<AnyFailure, Counts> upload() {
        const SynchronisationOutcome outcome = finish(service_->attemptUpload());
        if (outcome.isLeft()) {
            return Left(outcome.left());
        }
        const JobUploadResult* result = outcome.right().jobUploadResult();
        return Right(Counts{result->uploaded, result->fileUploadFailed});
    }
    // Downloads the server's jobs of these ids.
    void downloadJobs(const OrderedJson& jobs) {
        // The server must hold the jobs before the download asks for them.
        serveJobs(jobs);
        const SynchronisationOutcome outcome = finish(service_->attemptDownload());
        ASSERT_TRUE(outcome.isRight()) << outcome.left().message().toStdString();
        // Forgets the download's requests, so that requestsTo() and sentBodies() see what the
        // upload sent and nothing earlier.
        server->clearRequests();
    }
    // An empty byte array is how the shared helper is told that the answers have no photo.
    QString primaryAnswers(std::int64_t jobId, bool withPhoto) {
        return primaryAnswersWith(jobId, withPhoto ? kPhotoBytes : QByteArray());
    }
    // An additional part of the job holding a signature.
    void addSignaturePart(std::int64_t jobId) {
        // The insert gives back the new row's id, which saveForm() below needs to tie the answers
        // to this part and not to the job's primary form, whose answers are saved with 0 in that
        // place.
        const std::int64_t partId = finish(db().insert(
            QStringLiteral("INSERT INTO job_form_part_schema (job_id, form_id, is_form_part, "
                           "is_completed, adhoc_form_key, created_time) VALUES (?, 77, 1, 0, "
                           "'sign_off', 0)"),
            {SqlValue(jobId)}));
        // The file is written first because the answers have to name it.
        const QString signature =
            writeMedia(jobId, QStringLiteral("signature_1.png"), kSignatureBytes);
        // %1 stands without quotes in the JSON, so fileAnswer() has to give a complete JSON value
        // and not bare text.
        const QString answers =
            QStringLiteral(R"({"signed_by":"R. Tane","signature":%1})").arg(fileAnswer(signature));
        ASSERT_TRUE(finish(formService_->saveForm(77, partId, jobId, answers)).isRight());
    }
    // A job made on the device, completed, waiting for the upload.
    void insertAdhocJob(std::int64_t id, bool withAdhocData) {
        // The formId here, the form_schema row, the job's form_id and the completeWith() call all
        // use 300 and have to change together.
        const QString adhoc = QStringLiteral(
            R"({"formkey":"tree_survey","formId":300,"entityTypes":[{"entityType":"Property","entityId":4411}]})");
        // Making an adhoc job writes its form as well.
        finish(db().execute(
            QStringLiteral("INSERT OR IGNORE INTO form_schema (id, name, definition, is_form_part, "
                           "is_request_for_change) VALUES (300, 'Tree survey', '{}', 0, 0)")));
        // The job goes in as assigned and synced, which the upload would pass over; completeWith()
        // below turns it into a completed job pending sync. Without the adhoc data the
        // addhoc_associations column gets an empty SqlValue, the state that
        // AnAdhocJobWithoutItsAdhocDataFailsTheUpload needs.
        finish(db().execute(
            QStringLiteral(
                "INSERT INTO job_schema (erp_instance_id, id, code, user_id, form_id, title, "
                "details, address, addhoc_associations, job_sync_status, job_lifecycle_status, "
                "job_card_template, assigned_date, long, lat) VALUES (7, ?, 'adhocJob', 3, 300, "
                "'Tree survey', 'Survey the oak', '2 Rata Street', ?, 'synced', 'assigned', "
                "'{}', 0, 174.75, -41.25)"),
            {SqlValue(id), withAdhocData ? SqlValue(adhoc) : SqlValue()}));
        completeWith(id, 300, QStringLiteral(R"({"tree_height":12})"));
    }
    // Plants a marker for the clean-up: a file row that no job or answer in these tests refers to,
    // so the clean-up is what takes it away.
    static void insertUnreferencedFile() {
        finish(db().execute(QStringLiteral(
            "INSERT INTO file_schema (erp_instance_id, id, name, file_size, content_type, "
            "file_timestamp) VALUES (7, 9001, 'old.pdf', 1, 'application/pdf', 0)")));
    }
    // Tells something only after insertUnreferencedFile(): without the planted row 9001 it would
    // be true even if no clean-up had run.
    static bool cleanUpRan() { return !fileIds().contains(QStringLiteral("9001")); }
    // The server logs each body as text. Parsing it into ordered JSON keeps the keys in the order
    // they were sent, which the golden comparison depends on.
    static std::vector<OrderedJson> sentBodies() {
        std::vector<OrderedJson> bodies;
        for (const OrderedJson& request : requestsTo(kJobPath)) {
            bodies.push_back(OrderedJson::parse(request["body"].get<std::string>()));
        }
        return bodies;
    }
    static OrderedJson storedObjects() {
        return server->admin("GET", "/admin/objects/" + kBucket, nullptr, 200);
    }
};

// One completed job per case, with a photo unless the case says otherwise.
TEST_F(JobUploadTest, EachReplyGivesItsCountsAndKeepsOrRemovesTheJob) {
    // The admin paths, the refusal text and the expected row below spell out 61, so another id has
    // to be changed there as well.
    constexpr std::int64_t kJobId = 61;
    struct Case {
        const char* name;
        bool withPhoto;
        // Runs when the job is already completed on the device and just before the upload.
        std::function<void()> arrange;
        std::optional<Counts> counts;  // none: the upload fails
        bool jobKept;
        bool mediaKept;
        // Expected whenever the upload gives counts, refusals included, and not when it fails as a
        // whole.
        bool cleanUp;
    };
    // Matches the puts into the job's bucket and not the job request itself, so the server still
    // accepts the job and only its file fails: one uploaded, one failed.
    const OrderedJson bucketPut = {{"method", "PUT"}, {"path", "/" + kBucket + "/*"}};
    const std::vector<Case> cases = {
        {"200 without files", false, [] {}, Counts{1, 0}, false, false, true},
        {"200 with its file sent", true, [] {}, Counts{1, 0}, false, false, true},
        {"200 with a failed file", true,
         [&] {
             OrderedJson fault = bucketPut;
             fault["status"] = 500;
             fault["contentType"] = "application/xml";
             fault["body"] = "<Error><Code>InternalError</Code><Message>x</Message></Error>";
             server->addFault(fault);
         },
         Counts{1, 1}, true, true, true},
        {"200 with files and no target", true,
         [] {
             // The reply accepts the job but gives no place to put its photo. That counts as a
             // failed file, and the job stays as it does after a failed put.
             server->admin("POST", "/admin/jobs/61/reply", {{"withoutTarget", true}});
         },
         Counts{1, 1}, true, true, true},
        {"409 for a cancelled job", true,
         [] {
             // The status changes on the server after the download, so the device learns of it
             // from the 409. The job is not counted as uploaded, yet the run succeeds and keeps
             // the job with its photo.
             server->admin("PATCH", "/admin/jobs/61", {{"jobStatus", "cancelled"}}, 200);
         },
         Counts{0, 0}, true, true, true},
        {"409 for a job completed elsewhere", true,
         [] {
             // Unlike the cancelled job, this 409 counts as an upload, since the server already
             // has the job as completed. The job still stays on the device with its photo.
             server->admin("PATCH", "/admin/jobs/61", {{"jobStatus", "completed"}}, 200);
         },
         Counts{1, 0}, true, true, true},
        {"404 with its statusMessage", false,
         [] {
             // A statusMessage makes the 404 a refusal of this one job: nothing is counted, the
             // job stays, and the run goes on to its clean-up.
             server->addFault({{"method", "PUT"},
                               {"path", kJobPath},
                               {"status", 404},
                               {"body", {{"statusMessage", "Job 61 was not found"}}}});
         },
         Counts{0, 0}, true, true, true},
        {"a 4xx without statusMessage", false,
         [] {
             // Without a statusMessage a 4xx is no refusal but a failure of the whole upload, so
             // there are no counts and no clean-up.
             server->addFault({{"method", "PUT"},
                               {"path", kJobPath},
                               {"status", 400},
                               {"body", {{"error", "bad"}}}});
         },
         std::nullopt, true, true, false},
        {"an unreadable 200", false,
         [] {
             // The status alone does not prove that the job was taken: when the body cannot be
             // read as a reply, the upload fails and the job is kept.
             server->addFault({{"method", "PUT"},
                               {"path", kJobPath},
                               {"status", 200},
                               {"body", {{"version", "1"}, {"statusCode", 200}}}});
         },
         std::nullopt, true, true, false},
        {"503", false,
         [] {
             server->addFault(
                 {{"method", "PUT"}, {"path", kJobPath}, {"status", 503}, {"body", ""}});
         },
         std::nullopt, true, true, false},
        {"a dropped connection", false,
         [] {
             server->addFault({{"method", "PUT"}, {"path", kJobPath}, {"drop", true}});
         },
         std::nullopt, true, true, false},
        {"a photo deleted before the request", true,
         [this] { QFile::remove(mediaFolder(kJobId) + QStringLiteral("/photo_1.jpg")); },
         Counts{1, 0}, false, false, true},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.name);
        // Each case uses job 61 again, so nothing of the case before may remain.
        startAfresh();
        downloadJobs({serverJob(kJobId)});
        completeWith(kJobId, kJobId, primaryAnswers(kJobId, item.withPhoto));
        // A job without a photo may have no media folder yet. Making it here lets the check below
        // tell a folder that was removed from one that never existed.
        ASSERT_TRUE(QDir().mkpath(mediaFolder(kJobId)));
        insertUnreferencedFile();
        // Has to follow the download and the completion: a status changed earlier would reach the
        // device with the download, and the photo has to exist before a case can delete it.
        item.arrange();
        const auto result = upload();
        if (item.counts) {
            ASSERT_TRUE(result.isRight()) << result.left().detail().toStdString();
            EXPECT_EQ(result.right(), *item.counts);
        } else {
            ASSERT_TRUE(result.isLeft());
            // The message and the failure's type are the same whatever went wrong; the cause is in
            // the detail.
            EXPECT_EQ(result.left().message(), QStringLiteral("Job attempt upload failed."));
            EXPECT_TRUE(result.left().is<DBFailure>());
        }
        // A kept job must still be completed and pending, which is what makes the next run send it
        // again.
        const QStringList expectedRows =
            item.jobKept ? QStringList{QStringLiteral("61|completed|Pending sync")} : QStringList();
        EXPECT_EQ(jobRows(), expectedRows);
        EXPECT_EQ(removedJobs_, item.jobKept ? std::vector<std::int64_t>() : std::vector{kJobId})
            << "the job's pages are told when, and only when, it leaves";
        EXPECT_EQ(QDir(mediaFolder(kJobId)).exists(), item.mediaKept);
        EXPECT_EQ(cleanUpRan(), item.cleanUp);
        // Shows that each outcome came from a request that reached the server, the dropped
        // connection included, and not from a job that was never tried.
        EXPECT_FALSE(requestsTo(kJobPath).empty());
        server->clearFaults();
    }
}

// Two uploads of the same job: the first is refused, the second is accepted but cannot place the
// photo.
TEST_F(JobUploadTest, ARefusalIsReportedWithItsStatusAndTheCredentialsNever) {
    downloadJobs({serverJob(62)});
    completeWith(62, 62, primaryAnswers(62, true));
    // Once only, so that the second upload below reaches the server's own reply.
    server->addFault({{"method", "PUT"},
                      {"path", kJobPath},
                      {"status", 404},
                      {"times", 1},
                      {"body", {{"statusMessage", "Job 62 was not found"}}}});
    // Drops earlier reports, so that the count of one below belongs to the refusal.
    crashReporter_.reports.clear();
    const SynchronisationOutcome refused = finish(service_->attemptUpload(), 30000);
    ASSERT_TRUE(refused.isRight());
    // The summary hears it too, and that the photo still waits.
    const JobUploadResult* named = refused.right().jobUploadResult();
    EXPECT_EQ(named->refused,
              (std::vector<RefusedJobUpload>{{{"JOB-62", "Job 62"}, 404, "Job 62 was not found"}}));
    EXPECT_EQ(named->filesWaiting, (std::vector<JobLabel>{{"JOB-62", "Job 62"}}));
    EXPECT_EQ(jobRows(), QStringList{"62|completed|Pending sync"});
    ASSERT_EQ(crashReporter_.reports.size(), 1u);
    EXPECT_TRUE(crashReporter_.reports[0].error.contains(QLatin1String("404")));
    EXPECT_TRUE(crashReporter_.reports[0].error.contains(QLatin1String("Job 62 was not found")));

    // The accepted upload's target reaches neither a report nor the failure.
    crashReporter_.reports.clear();
    // The job is accepted, but its file target comes with an error instead of being usable, hence
    // one uploaded and one failed.
    server->admin("POST", "/admin/jobs/62/reply", {{"targetErrorMessage", "Bucket is full"}});
    const auto result = upload();
    ASSERT_TRUE(result.isRight());
    EXPECT_EQ(result.right(), (Counts{1, 1}));
    for (const FakeCrashReporter::Report& report : crashReporter_.reports) {
        EXPECT_FALSE(report.error.contains(QLatin1String("secretAccessKey")));
        EXPECT_FALSE(report.error.contains(QLatin1String("sessionToken")));
    }
}

// Each job misses a condition: 63 is pending sync but still in progress, and 64 was completed and
// then reopened, which also takes it out of the pending state. With nothing to send, the run still
// succeeds and cleans up.
TEST_F(JobUploadTest, OnlyCompletedJobsWaitingForSyncAreSentAndTheCleanUpStillRuns) {
    downloadJobs({serverJob(63), serverJob(64)});
    ASSERT_TRUE(finish(formService_->saveForm(63, 0, 63, primaryAnswers(63, false))).isRight());
    finish(jobDataAccess_->saveJob(63));
    completeWith(64, 64, primaryAnswers(64, false));
    finish(jobDataAccess_->uncompleteJob(64));
    insertUnreferencedFile();
    const auto result = upload();
    ASSERT_TRUE(result.isRight());
    EXPECT_EQ(result.right(), (Counts{0, 0}));
    EXPECT_TRUE(requestsTo(kJobPath).empty());
    EXPECT_TRUE(cleanUpRan());
    EXPECT_EQ(jobRows(), (QStringList{"63|inProgress|Pending sync", "64|inProgress|unSynced"}));
}

// Jobs 65, 66 and 67 go in turn. The fault lets one put pass and answers the next with 503, so 65
// leaves the device, 66 fails and 67 is never sent: two requests, two rows left.
TEST_F(JobUploadTest, JobsSentBeforeAFailureStaySentAndTheRestAreNotTried) {
    downloadJobs({serverJob(65), serverJob(66), serverJob(67)});
    for (const std::int64_t id : {65, 66, 67}) {
        completeWith(id, id, primaryAnswers(id, false));
    }
    server->addFault(
        {{"method", "PUT"}, {"path", kJobPath}, {"skip", 1}, {"status", 503}, {"body", ""}});
    const auto result = upload();
    ASSERT_TRUE(result.isLeft());
    EXPECT_EQ(result.left().message(), QStringLiteral("Job attempt upload failed."));
    EXPECT_EQ(jobRows(), (QStringList{"66|completed|Pending sync", "67|completed|Pending sync"}));
    EXPECT_EQ(requestsTo(kJobPath).size(), 2u);
}

// The server may have taken the job before its answer was lost: the body is not sent again
// unasked, the upload fails, and the job waits for the next synchronisation.
TEST_F(JobUploadTest, AJobWhoseAnswerIsLostIsNotSentAgainAndTheUploadFails) {
    downloadJobs({serverJob(69)});
    completeWith(69, 69, primaryAnswers(69, false));
    // The fault strikes once, so a second put would be answered normally and the upload would
    // succeed. The failure and the single request together show that there was no second put.
    server->addFault(
        {{"method", "PUT"}, {"path", kJobPath}, {"dropBeforeAnswer", true}, {"times", 1}});
    const auto result = upload();
    ASSERT_TRUE(result.isLeft());
    EXPECT_EQ(result.left().message(), QStringLiteral("Job attempt upload failed."));
    EXPECT_TRUE(result.left().is<DBFailure>());
    EXPECT_EQ(requestsTo(kJobPath).size(), 1u);
    EXPECT_EQ(jobRows(), (QStringList{"69|completed|Pending sync"}));
}

// A server that stops answering ends the upload as a lost connection does, once the short
// call's limit is over; the job waits for the next synchronisation.
TEST_F(JobUploadTest, AStalledJobUploadEndsWithTheUploadsFailure) {
    downloadJobs({serverJob(70)});
    completeWith(70, 70, primaryAnswers(70, false));
    // Rebuilt after the download, so the short limits bind the upload alone. The detail checked
    // below quotes the 500 ms, so the two have to change together.
    buildServices({std::chrono::milliseconds(500), std::chrono::milliseconds(500)});
    // The delay is far beyond the limit, so the answer cannot arrive first even on a slow machine.
    server->addFault({{"method", "PUT"}, {"path", kJobPath}, {"delayMs", 60000}, {"times", 1}});
    const auto result = upload();
    ASSERT_TRUE(result.isLeft());
    EXPECT_EQ(result.left().message(), QStringLiteral("Job attempt upload failed."));
    EXPECT_TRUE(result.left().detail().contains(QLatin1String("No answer came within 500 ms")))
        << result.left().detail().toStdString();
    EXPECT_EQ(requestsTo(kJobPath).size(), 1u);
    EXPECT_EQ(jobRows(), (QStringList{"70|completed|Pending sync"}));
}

// The missing data stops the upload before any request is made, and the job stays pending. Only
// the detail names the cause, as the message is the general one.
TEST_F(JobUploadTest, AnAdhocJobWithoutItsAdhocDataFailsTheUpload) {
    insertAdhocJob(-3, false);
    const auto result = upload();
    ASSERT_TRUE(result.isLeft());
    EXPECT_EQ(result.left().message(), QStringLiteral("Job attempt upload failed."));
    EXPECT_TRUE(result.left().detail().contains(QLatin1String("adhoc")))
        << result.left().detail().toStdString();
    EXPECT_TRUE(requestsTo(kJobPath).empty());
    EXPECT_EQ(jobRows(), (QStringList{"-3|completed|Pending sync"}));
}

// With the clock fixed, what the server logged is the golden body in keys, their order, values
// and number kinds.
TEST_F(JobUploadTest, TheSentBodiesEqualTheGoldenFiles) {
    // The code and the start time are given here because they must agree with the golden file.
    downloadJobs({serverJob(
        68, "inProgress",
        {{"code", "HV-0068"}, {"payload", {{"startedOn", "2026-12-15T22:00:00.000Z"}}}})});
    completeWith(68, 68, primaryAnswers(68, true));
    addSignaturePart(68);
    // A second job in the same run, so that one upload covers both kinds of body: a downloaded job
    // with an extra part, and one made on the device.
    insertAdhocJob(-2, true);
    const auto result = upload();
    ASSERT_TRUE(result.isRight()) << result.left().detail().toStdString();
    EXPECT_EQ(result.right(), (Counts{2, 0}));

    const QString media = mediaFolder(68);
    const std::vector<OrderedJson> bodies = sentBodies();
    ASSERT_EQ(bodies.size(), 2u);
    for (const auto& [id, name] :
         {std::pair{68, QStringLiteral("save_job_request_with_parts.json")},
          std::pair{-2, QStringLiteral("save_job_request_adhoc.json")}}) {
        SCOPED_TRACE(name.toStdString());
        // Looks the body up by its Id, so the order in which the two jobs were sent does not
        // matter.
        const auto sent = std::ranges::find_if(
            bodies, [id](const OrderedJson& body) { return body["Id"] == id; });
        // Has to stop the test here, because the end iterator must not be dereferenced.
        ASSERT_NE(sent, bodies.end());
        const OrderedJson& body = *sent;
        QFile golden(goldenPath(name));
        ASSERT_TRUE(golden.open(QIODevice::ReadOnly)) << golden.fileName().toStdString();
        const OrderedJson expected = OrderedJson::parse(golden.readAll().toStdString());
        // dump() keeps key order and tells 12 from 12.0.
        EXPECT_EQ(body.dump(2), expected.dump(2));
    }
    // Both jobs left the device with their media.
    EXPECT_TRUE(jobRows().isEmpty());
    EXPECT_FALSE(QDir(media).exists());
}

}  // namespace job_upload_cases

}  // namespace tarnwell::testing
