// The job road through the real runner: the sample account signs in, the first-run
// synchronisation brings the sample jobs, a job is opened from the list, its form is filled in,
// signed with the pointer, saved and completed, and the data tab's synchronisation uploads it
// with its signature; a refused upload leaves the next job for the synchronisation after.
#include <QDateTime>
#include <QRegularExpression>
#include <QTimeZone>

#include "road_fixture.h"
#include "test_deadline.h"

namespace tarnwell {
namespace {

using road::Json;
using road::kCaretPixels;
using road::RunningApp;

// Where the runner's 1280 by 720 window shows what only this road presses.
const QPoint kDrainJobCard(600, 380);
const QPoint kHydrantJobCard(600, 180);
const QPoint kSaveButton(616, 151);
const QPoint kSignatureDone(1193, 50);
const QPoint kSavedOk(769, 393);
const QPoint kCompletedOk(639, 406);
const QPoint kSyncDoneButton(640, 574);
const QPoint kIgnoreButton(640, 436);

const std::string kJobPath = "PUT /api/HVDC-PROD/job";
const std::string kBucket = "harrowgate-field-media";

void screenshot(const QString& name) {
    road::screenshot(QStringLiteral("job_road_"), name);
}

Json goldenUpload() {
    QFile golden(QStringLiteral(TARNWELL_E2E_DATA_DIR "/job_road_upload.json"));
    if (!golden.open(QIODevice::ReadOnly)) {
        return nullptr;
    }
    return Json::parse(golden.readAll().toStdString(), nullptr, false);
}

class JobRoadTest : public road::RoadTest {
protected:
    // The text is a time of this run: UTC ISO-8601 with milliseconds, or the device's local
    // time without a zone when local.
    void expectTimeOfThisRun(const Json& value, bool local, const char* what) const {
        ASSERT_TRUE(value.is_string()) << what;
        const QString text = QString::fromStdString(value.get<std::string>());
        static const QRegularExpression utc(
            QStringLiteral(R"(^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z$)"));
        static const QRegularExpression plain(
            QStringLiteral(R"(^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}$)"));
        ASSERT_TRUE((local ? plain : utc).match(text).hasMatch()) << what << ": " << value;
        QDateTime at = QDateTime::fromString(text, Qt::ISODateWithMs);
        if (local) {
            at.setTimeZone(QTimeZone::systemTimeZone());
        }
        EXPECT_GE(at.toMSecsSinceEpoch(), started_.toMSecsSinceEpoch() - 1000)
            << what << ": " << value;
        EXPECT_LE(at.toMSecsSinceEpoch(), QDateTime::currentMSecsSinceEpoch() + 1000)
            << what << ": " << value;
    }

    // From the data tab: only the jobs group ticked, "Sync", and the run's page left with "Done",
    // or with "Ignore" after a refused upload. The run ends with the job download, which
    // follows the upload, unless the upload is refused.
    void synchroniseJobs(RunningApp& app, const QString& shot, bool uploadRefused = false) {
        ASSERT_TRUE(app.waitForNextLog(QStringLiteral("view_dataSync"),
                                       [&] { app.click(road::kDataTab); }));
        ASSERT_TRUE(RunningApp::waitForWindowAtRest());
        ASSERT_TRUE(
            RunningApp::waitForWindowChange([&] { app.click(road::kAttachmentsCheckbox); }, kCaretPixels))
            << "the attachments unticked";
        ASSERT_TRUE(
            RunningApp::waitForWindowChange([&] { app.click(road::kOfflineDataCheckbox); }, kCaretPixels))
            << "the offline data unticked";
        screenshot(shot + QStringLiteral("_groups"));
        if (uploadRefused) {
            const QString failed = QStringLiteral("Data synchronisation: failed");
            const int failures = app.timesLogged(failed);
            ASSERT_TRUE(app.waitForNextLog(QStringLiteral("Data synchronisation: failure detected"),
                                           [&] { app.click(road::kSyncButton); }));
            screenshot(shot);
            // "Oops" follows the run's failure.
            ASSERT_TRUE(app.waitForLogCount(failed, failures + 1));
            ASSERT_TRUE(RunningApp::waitForWindowAtRest());
            screenshot(shot + QStringLiteral("_oops"));
            ASSERT_TRUE(app.waitForNextLog(QStringLiteral("Data synchronisation: failure ignored"),
                                           [&] { app.click(kIgnoreButton); }));
            ASSERT_TRUE(RunningApp::waitForWindowAtRest());
            return;
        }
        ASSERT_TRUE(app.waitForNextLog(QStringLiteral("Data synchronisation: completed"),
                                       [&] { app.click(road::kSyncButton); }));
        ASSERT_TRUE(RunningApp::waitForWindowAtRest());
        screenshot(shot);
        ASSERT_TRUE(RunningApp::waitForWindowChange([&] { app.click(kSyncDoneButton); }))
            << "the run's page left with \"Done\"";
    }

    // Opens the job's forms page from its card in the jobs tab.
    void openForms(RunningApp& app, const QPoint& card, const QString& shot) {
        ASSERT_TRUE(
            app.waitForNextLog(QStringLiteral("view_jobList"), [&] { app.click(road::kJobsTab); }));
        ASSERT_TRUE(RunningApp::waitForWindowAtRest());
        ASSERT_TRUE(RunningApp::waitForWindowChange([&] { app.click(card); }))
            << "the job's page beside the list";
        screenshot(shot + QStringLiteral("_details"));
        ASSERT_TRUE(RunningApp::waitForWindowChange([&] { app.click(road::kCaptureButton); }))
            << "the forms page beside the job's page";
        screenshot(shot + QStringLiteral("_forms"));
    }

    void complete(RunningApp& app, const QString& shot) {
        const int completed = app.timesLogged(QStringLiteral("complete_form"));
        ASSERT_TRUE(RunningApp::waitForWindowChange([&] { app.click(road::kCompleteButton); }))
            << "the completion's alert";
        EXPECT_TRUE(app.waitForLogCount(QStringLiteral("complete_form"), completed + 1));
        screenshot(shot);
        ASSERT_TRUE(RunningApp::waitForWindowChange([&] { app.click(kCompletedOk); }))
            << "the completion's alert closed";
    }

    void showJobList(RunningApp& app, const QString& shot) {
        ASSERT_TRUE(
            app.waitForNextLog(QStringLiteral("view_jobList"), [&] { app.click(road::kJobsTab); }));
        ASSERT_TRUE(RunningApp::waitForWindowAtRest());
        screenshot(shot);
    }

    // Back to the whole list: the forms page closed, then the job page.
    void closePages(RunningApp& app, const QString& shot) {
        ASSERT_TRUE(RunningApp::waitForWindowChange([&] { app.click(road::kCloseFormsPage); }))
            << "the forms page closed";
        ASSERT_TRUE(RunningApp::waitForWindowChange([&] { app.click(road::kCloseJobPage); }))
            << "the job's page closed";
        screenshot(shot);
    }

    // The job upload's body with the times and the signature's file name and size checked and
    // put aside; gives the signature's file name.
    std::string checkAndNormalise(Json& body) {
        Json& payload = body["Payload"];
        for (const char* time : {"scheduledStart", "scheduledEnd", "startedOn", "completedOn"}) {
            expectTimeOfThisRun(payload[time], false, time);
            payload[time] = "<time of this run>";
        }
        Json& signature = payload["formData"]["inspector_signature"];
        const std::string name = signature.value("name", "");
        EXPECT_TRUE(QRegularExpression(QStringLiteral(R"(^\d{8}_\d{9}\.jpg$)"))
                        .match(QString::fromStdString(name))
                        .hasMatch())
            << name;
        expectTimeOfThisRun(signature["createdDate"], true, "createdDate");
        signature["name"] = "<signature file>";
        signature["createdDate"] = "<time of this run>";
        Json& files = body["InwardsInstructions"]["FilesToUpload"];
        if (files.size() == 1) {
            EXPECT_EQ(files[0]["Name"], name);
            signatureSize_ = files[0].value("FileSize", 0);
            files[0]["Name"] = "<signature file>";
            files[0]["FileSize"] = "<size of the stored object>";
        }
        return name;
    }

    QDateTime started_ = QDateTime::currentDateTimeUtc();
    std::int64_t signatureSize_ = 0;
};

TEST_F(JobRoadTest, AJobIsFilledInSignedCompletedAndUploadedAndARefusedUploadWaitsForTheNextSync) {
    RunningApp app(home_.path());
    ASSERT_NO_FATAL_FAILURE(signInAndSynchroniseFirstRun(app));
    EXPECT_EQ(requestsTo("GET /api/HVDC-PROD/jobs"), 1);
    screenshot(QStringLiteral("01_job_list"));

    // The drain job: the site name typed, the signature drawn, saved and completed.
    ASSERT_NO_FATAL_FAILURE(openForms(app, kDrainJobCard, QStringLiteral("02_drain")));
    app.click(road::kSiteNameField);
    app.type(QStringLiteral("Outside no. 14"));
    ASSERT_TRUE(RunningApp::waitForWindowChange([&] { app.click(road::kSignaturePrompt); }))
        << "the signature pad";
    screenshot(QStringLiteral("03_signature_pad"));
    app.drag(road::kSignatureStroke);
    ASSERT_TRUE(RunningApp::waitForWindowAtRest());
    screenshot(QStringLiteral("04_signed"));
    ASSERT_TRUE(RunningApp::waitForWindowChange([&] { app.click(kSignatureDone); }))
        << "the form with its signature";
    screenshot(QStringLiteral("05_form_filled_in"));
    ASSERT_TRUE(RunningApp::waitForWindowChange([&] { app.click(kSaveButton); }))
        << "the saved message";
    EXPECT_TRUE(app.waitForLog(QStringLiteral("save_formManual")));
    screenshot(QStringLiteral("06_saved"));
    ASSERT_TRUE(RunningApp::waitForWindowChange([&] { app.click(kSavedOk); }))
        << "the saved message closed";
    ASSERT_NO_FATAL_FAILURE(complete(app, QStringLiteral("07_completed")));
    ASSERT_NO_FATAL_FAILURE(closePages(app, QStringLiteral("07_job_list_with_the_completed_job")));

    server_.clearRequests();
    ASSERT_NO_FATAL_FAILURE(synchroniseJobs(app, QStringLiteral("08_synchronised")));
    const std::vector<Json> sent = requestsOf(kJobPath);
    ASSERT_EQ(sent.size(), 1u);
    Json body = Json::parse(sent[0].value("body", std::string()), nullptr, false);
    ASSERT_TRUE(body.is_object());
    const std::string signature = checkAndNormalise(body);
    const Json golden = goldenUpload();
    ASSERT_TRUE(golden.is_object());
    EXPECT_EQ(body.dump(2), golden.dump(2));

    // The signature went into the object store under its name, and its chain is complete.
    const Json batches = server_.admin("GET", "/admin/upload-batches", nullptr, 200);
    ASSERT_EQ(batches.size(), 1u);
    EXPECT_FALSE(batches[0]["open"]);
    ASSERT_EQ(batches[0]["files"].size(), 1u);
    const Json& file = batches[0]["files"][0];
    EXPECT_EQ(file["name"], signature);
    EXPECT_TRUE(file["confirmed"]);
    EXPECT_TRUE(file["completed"]);
    const Json object = server_.admin(
        "GET", "/admin/objects/" + kBucket + "/" + file.value("targetKey", std::string()), nullptr,
        200);
    const QByteArray image =
        QByteArray::fromBase64(QByteArray::fromStdString(object.value("bodyBase64", "")));
    EXPECT_TRUE(image.startsWith("\xFF\xD8\xFF")) << "a JPEG image";
    EXPECT_EQ(image.size(), signatureSize_);
    EXPECT_EQ(object["contentType"], "image/jpeg");
    EXPECT_EQ(object["contentDisposition"], "attachment; filename=" + signature);

    // The job left the device: a second synchronisation has nothing to send.
    server_.clearRequests();
    ASSERT_NO_FATAL_FAILURE(synchroniseJobs(app, QStringLiteral("09_synchronised_again")));
    EXPECT_EQ(requestsTo(kJobPath), 0);
    ASSERT_NO_FATAL_FAILURE(showJobList(app, QStringLiteral("10_job_list_after_upload")));

    // The hydrant job, whose answers came with it, completed; its upload refused once.
    ASSERT_NO_FATAL_FAILURE(openForms(app, kHydrantJobCard, QStringLiteral("11_hydrant")));
    ASSERT_NO_FATAL_FAILURE(complete(app, QStringLiteral("12_hydrant_completed")));
    ASSERT_NO_FATAL_FAILURE(
        closePages(app, QStringLiteral("12_job_list_with_the_completed_hydrant_job")));
    server_.addFault({{"method", "PUT"}, {"path", "/api/HVDC-PROD/job"}, {"status", 503}});
    server_.clearRequests();
    ASSERT_NO_FATAL_FAILURE(synchroniseJobs(app, QStringLiteral("13_upload_refused"), true));
    EXPECT_EQ(requestsTo(kJobPath), 1);
    ASSERT_NO_FATAL_FAILURE(showJobList(app, QStringLiteral("14_job_list_keeps_the_refused_job")));
    server_.clearFaults();
    server_.clearRequests();
    ASSERT_NO_FATAL_FAILURE(
        synchroniseJobs(app, QStringLiteral("15_synchronised_after_the_outage")));
    const std::vector<Json> retried = requestsOf(kJobPath);
    ASSERT_EQ(retried.size(), 1u);
    const Json resent = Json::parse(retried[0].value("body", std::string()), nullptr, false);
    EXPECT_EQ(resent.value("Id", 0), 102);
    EXPECT_EQ(resent["InwardsInstructions"].value("IsCompleted", false), true);
    ASSERT_NO_FATAL_FAILURE(showJobList(app, QStringLiteral("16_job_list_after_the_outage")));
}

}  // namespace
}  // namespace tarnwell
