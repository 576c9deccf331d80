// The job road through the real runner: the sample account signs in, the first-run
// synchronisation brings the sample jobs, a job is opened from the list, its form is filled in,
// signed with the pointer, saved and completed, and the data tab's synchronisation uploads it
// with its signature; a refused upload leaves the next job for the synchronisation after.
#include <QDateTime>
#include <QRegularExpression>
#include <QTimeZone>

#include "road_fixture.h"

namespace tarnwell {
namespace {

using road::Json;
using road::kWaitMs;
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

    // From the data tab: only the jobs group ticked, "Sync", and the run's page left with
    // "Done". Waits for the job download, which follows the upload, unless the upload is
    // refused.
    void synchroniseJobs(RunningApp& app, const QString& shot, bool uploadRefused = false) {
        const int shown = app.timesLogged(QStringLiteral("view_dataSync"));
        app.click(road::kDataTab);
        ASSERT_TRUE(app.waitForLogCount(QStringLiteral("view_dataSync"), shown + 1));
        QTest::qWait(1500);
        app.click(road::kAttachmentsCheckbox);
        app.click(road::kOfflineDataCheckbox);
        QTest::qWait(500);
        screenshot(shot + QStringLiteral("_groups"));
        const int downloads = requestsTo("GET /api/HVDC-PROD/jobs");
        const int uploads = requestsTo(kJobPath);
        app.click(road::kSyncButton);
        if (uploadRefused) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return requestsTo(kJobPath) > uploads; }, kWaitMs));
        } else {
            ASSERT_TRUE(QTest::qWaitFor(
                [&] { return requestsTo("GET /api/HVDC-PROD/jobs") > downloads; }, kWaitMs))
                << app.output().toStdString();
        }
        QTest::qWait(3000);
        screenshot(shot);
        if (uploadRefused) {
            // "Oops" follows the run's failure.
            QTest::qWait(3000);
            screenshot(shot + QStringLiteral("_oops"));
            app.click(kIgnoreButton);
            QTest::qWait(1500);
            return;
        }
        app.click(kSyncDoneButton);
        QTest::qWait(1500);
    }

    // Opens the job's forms page from its card in the jobs tab.
    void openForms(RunningApp& app, const QPoint& card, const QString& shot) {
        app.click(road::kJobsTab);
        QTest::qWait(1500);
        app.click(card);
        QTest::qWait(2500);
        screenshot(shot + QStringLiteral("_details"));
        app.click(road::kCaptureButton);
        QTest::qWait(3000);
        screenshot(shot + QStringLiteral("_forms"));
    }

    void complete(RunningApp& app, const QString& shot) {
        const int completed = app.timesLogged(QStringLiteral("complete_form"));
        app.click(road::kCompleteButton);
        ASSERT_TRUE(app.waitForLogCount(QStringLiteral("complete_form"), completed + 1))
            << app.output().toStdString();
        QTest::qWait(1200);
        screenshot(shot);
        app.click(kCompletedOk);
        QTest::qWait(800);
    }

    // Back to the whole list: the forms page closed, then the job page.
    void closePages(RunningApp& app, const QString& shot) {
        app.click(road::kCloseFormsPage);
        QTest::qWait(1500);
        app.click(road::kCloseJobPage);
        QTest::qWait(1500);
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
    openForms(app, kDrainJobCard, QStringLiteral("02_drain"));
    app.click(road::kSiteNameField);
    QTest::qWait(300);
    app.type(QStringLiteral("Outside no. 14"));
    app.click(road::kSignaturePrompt);
    QTest::qWait(2000);
    screenshot(QStringLiteral("03_signature_pad"));
    app.drag(road::kSignatureStroke);
    QTest::qWait(500);
    screenshot(QStringLiteral("04_signed"));
    app.click(kSignatureDone);
    QTest::qWait(2000);
    screenshot(QStringLiteral("05_form_filled_in"));
    app.click(kSaveButton);
    ASSERT_TRUE(app.waitForLog(QStringLiteral("save_formManual"))) << app.output().toStdString();
    QTest::qWait(1000);
    screenshot(QStringLiteral("06_saved"));
    app.click(kSavedOk);
    QTest::qWait(800);
    complete(app, QStringLiteral("07_completed"));
    closePages(app, QStringLiteral("07_job_list_with_the_completed_job"));

    server_.clearRequests();
    synchroniseJobs(app, QStringLiteral("08_synchronised"));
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
    synchroniseJobs(app, QStringLiteral("09_synchronised_again"));
    EXPECT_EQ(requestsTo(kJobPath), 0);
    app.click(road::kJobsTab);
    QTest::qWait(1500);
    screenshot(QStringLiteral("10_job_list_after_upload"));

    // The hydrant job, whose answers came with it, completed; its upload refused once.
    openForms(app, kHydrantJobCard, QStringLiteral("11_hydrant"));
    complete(app, QStringLiteral("12_hydrant_completed"));
    closePages(app, QStringLiteral("12_job_list_with_the_completed_hydrant_job"));
    server_.addFault({{"method", "PUT"}, {"path", "/api/HVDC-PROD/job"}, {"status", 503}});
    server_.clearRequests();
    synchroniseJobs(app, QStringLiteral("13_upload_refused"), true);
    app.click(road::kJobsTab);
    QTest::qWait(1500);
    screenshot(QStringLiteral("14_job_list_keeps_the_refused_job"));
    server_.clearFaults();
    server_.clearRequests();
    synchroniseJobs(app, QStringLiteral("15_synchronised_after_the_outage"));
    const std::vector<Json> retried = requestsOf(kJobPath);
    ASSERT_EQ(retried.size(), 1u);
    const Json resent = Json::parse(retried[0].value("body", std::string()), nullptr, false);
    EXPECT_EQ(resent.value("Id", 0), 102);
    EXPECT_EQ(resent["InwardsInstructions"].value("IsCompleted", false), true);
    app.click(road::kJobsTab);
    QTest::qWait(1500);
    screenshot(QStringLiteral("16_job_list_after_the_outage"));
}

}  // namespace
}  // namespace tarnwell
