// A completed job whose media did not all reach the object store, run through the job tasks of
// a manual synchronisation (the upload, then the download) against the local server: it stays
// on the device with its media until a later run has put and confirmed them.
#include <QDir>
#include <QFile>
#include <functional>

#include "job_sync_fixture.h"

namespace tarnwell::testing {

namespace unsent_media_cases {

using OrderedJson = nlohmann::ordered_json;

constexpr std::int64_t kJobId = 61;
const std::string kUploadFilePath = "/api/HVDC-PROD/upload-file";
const QString kJobRow = QStringLiteral("61|completed|Pending sync");

class UnsentMediaTest : public JobSyncTest {
protected:
    // What the job tasks of one manual run gave.
    struct Run {
        SynchronisationOutcome upload;
        SynchronisationOutcome download;
    };

    Run runJobTasks() {
        Run run{finish(service_->attemptUpload(), 30000), finish(service_->attemptDownload())};
        return run;
    }
    // The server's job 61, downloaded, completed with its photo and waiting for upload.
    void completeJobWithPhoto() {
        serveJobs({serverJob(kJobId)});
        ASSERT_TRUE(finish(service_->attemptDownload()).isRight());
        completeWith(kJobId, kJobId, primaryAnswersWith(kJobId, kPhotoBytes));
        server->clearRequests();
    }
    QString photoPath() { return mediaFolder(kJobId) + QStringLiteral("/photo_1.jpg"); }
    QByteArray photoOnDevice() {
        QFile photo(photoPath());
        return photo.open(QIODevice::ReadOnly) ? photo.readAll() : QByteArray();
    }
    // The bytes the store holds for the job's photo, put and confirmed as completed in some
    // upload chain; empty when no chain got that far.
    static QByteArray confirmedPhotoInStore() {
        for (const OrderedJson& chain :
             server->admin("GET", "/admin/upload-batches", nullptr, 200)) {
            if (chain["jobId"] != kJobId) {
                continue;
            }
            for (const OrderedJson& file : chain["files"]) {
                if (file["name"] == "photo_1.jpg" && file["completed"].get<bool>()) {
                    const OrderedJson object = server->admin(
                        "GET",
                        "/admin/objects/" + kBucket + "/" + file["targetKey"].get<std::string>(),
                        nullptr, 200);
                    return QByteArray::fromBase64(
                        QByteArray::fromStdString(object["bodyBase64"].get<std::string>()));
                }
            }
        }
        return {};
    }
    // The job leaves the device only once its photo is in the store; until then it stays,
    // pending, with the photo as it was taken. One that must stay has not heard that all its
    // files arrived.
    void expectKeptUnlessConfirmed(bool mustStay) {
        if (jobRows().isEmpty()) {
            EXPECT_FALSE(mustStay) << "the job left though no reply said its photo arrived";
            EXPECT_EQ(confirmedPhotoInStore(), kPhotoBytes) << "the job left without its photo";
            EXPECT_FALSE(QDir(mediaFolder(kJobId)).exists());
            return;
        }
        EXPECT_EQ(jobRows(), QStringList{kJobRow});
        EXPECT_EQ(photoOnDevice(), kPhotoBytes);
        const std::vector<JobModel> jobs = finish(service_->getJobs());
        ASSERT_EQ(jobs.size(), 1u);
        EXPECT_TRUE(jobs[0].filesWaitingForUpload);
    }
};

// Each fault hits the first run once; the second run finds the server as it should be.
TEST_F(UnsentMediaTest, AJobLeavesTheDeviceOnlyOnceItsMediaAreConfirmed) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
        // An HTTP layer that sends a PUT again by itself may hear the server take the job a
        // second time and complete the chain in the same run.
        bool mustStay = true;
    };
    const std::vector<Case> cases = {
        {"the put's credentials expired",
         [] {
             server->admin("POST", "/admin/objects/credentials/expire", {{"nextUploads", 1}});
         }},
        {"upload-file answering 500",
         [] {
             server->addFault(
                 {{"method", "PUT"}, {"path", kUploadFilePath}, {"status", 500}, {"times", 1}});
         }},
        {"upload-file's connection dropped after 30 bytes",
         [] {
             server->addFault({{"method", "PUT"},
                               {"path", kUploadFilePath},
                               {"dropAfterBytes", 30},
                               {"times", 1}});
         }},
        {"the job reply's connection dropped after 40 bytes",
         [] {
             server->addFault(
                 {{"method", "PUT"}, {"path", kJobPath}, {"dropAfterBytes", 40}, {"times", 1}});
         },
         false},
        {"a wanted file with no local copy",
         [] {
             server->admin("POST", "/admin/jobs/61/reply", {{"extraFileName", "plan.pdf"}});
         }},
        {"a first target whose key climbs out of its bucket",
         [] {
             server->admin(
                 "POST", "/admin/jobs/61/reply",
                 {{"targetFilePath", "../../harrowgate-attachments/HVDC-PROD/files/1001/x.pdf"}});
         }},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.name);
        startAfresh();
        completeJobWithPhoto();
        item.arrange();

        const Run first = runJobTasks();
        expectKeptUnlessConfirmed(item.mustStay);
        ASSERT_TRUE(first.download.isRight()) << first.download.left().detail().toStdString();
        if (!jobRows().isEmpty()) {
            // The server calls it completed; the device kept it for its photo.
            const JobDownloadResult* download = first.download.right().jobDownloadResult();
            EXPECT_EQ(download->existingFailed, 1);
            EXPECT_EQ(download->cancelled, 0);
        }
        // Nothing went to a bucket other than the job's.
        for (const OrderedJson& request : server->requests()) {
            const std::string path = request["path"];
            EXPECT_TRUE(path == kJobPath || path == kUploadFilePath || path == kJobsPath
                        || path.starts_with("/" + kBucket + "/HVDC-PROD/jobs/61/"))
                << request["method"] << " " << path;
        }

        server->clearFaults();
        const Run second = runJobTasks();
        ASSERT_TRUE(second.upload.isRight()) << second.upload.left().detail().toStdString();
        EXPECT_TRUE(jobRows().isEmpty());
        EXPECT_EQ(confirmedPhotoInStore(), kPhotoBytes);
        EXPECT_FALSE(QDir(mediaFolder(kJobId)).exists());
    }
}

TEST_F(UnsentMediaTest, AFailedPutIsCountedAndTheJobIsNamedAsWaiting) {
    completeJobWithPhoto();
    server->admin("POST", "/admin/objects/credentials/expire", {{"nextUploads", 1}});
    const Run run = runJobTasks();
    ASSERT_TRUE(run.upload.isRight());
    const JobUploadResult* upload = run.upload.right().jobUploadResult();
    EXPECT_EQ(upload->uploaded, 1);
    EXPECT_EQ(upload->fileUploadFailed, 1);
    EXPECT_EQ(upload->filesWaiting, (std::vector<JobLabel>{{"JOB-61", "Job 61"}}));
    EXPECT_TRUE(upload->refused.empty());
    // The store said why; the confirmation told the server.
    const std::vector<OrderedJson> confirmations = requestsTo(kUploadFilePath);
    ASSERT_EQ(confirmations.size(), 1u);
    const OrderedJson body = OrderedJson::parse(confirmations[0]["body"].get<std::string>());
    EXPECT_FALSE(body["Completed"].get<bool>());
    EXPECT_NE(body["NotCompletedReason"].get<std::string>().find("ExpiredToken"), std::string::npos)
        << body.dump();
}

// The office's word still ends a job without media; one with media waits for them.
TEST_F(UnsentMediaTest, AJobTheServerEndedGoesUnlessItsMediaWait) {
    serveJobs({serverJob(61), serverJob(62)});
    ASSERT_TRUE(finish(service_->attemptDownload()).isRight());
    completeWith(61, 61, primaryAnswersWith(61, kPhotoBytes));
    completeWith(62, 62, primaryAnswersWith(62, QByteArray()));
    server->admin("PATCH", "/admin/jobs/61", {{"jobStatus", "cancelled"}}, 200);
    server->admin("PATCH", "/admin/jobs/62", {{"jobStatus", "cancelled"}}, 200);

    const Run run = runJobTasks();
    ASSERT_TRUE(run.upload.isRight());
    const JobUploadResult* upload = run.upload.right().jobUploadResult();
    EXPECT_EQ(upload->uploaded, 0);
    EXPECT_EQ(upload->filesWaiting, (std::vector<JobLabel>{{"JOB-61", "Job 61"}}));
    EXPECT_EQ(upload->refused, (std::vector<RefusedJobUpload>{
                                   {{"JOB-61", "Job 61"}, 409, "Job 61 has been cancelled"},
                                   {{"JOB-62", "Job 62"}, 409, "Job 62 has been cancelled"}}));
    ASSERT_TRUE(run.download.isRight());
    const JobDownloadResult* download = run.download.right().jobDownloadResult();
    EXPECT_EQ(download->existingFailed, 1);
    EXPECT_EQ(download->cancelled, 1);
    EXPECT_EQ(jobRows(), QStringList{kJobRow});
    EXPECT_EQ(photoOnDevice(), kPhotoBytes);
}

}  // namespace unsent_media_cases

}  // namespace tarnwell::testing
