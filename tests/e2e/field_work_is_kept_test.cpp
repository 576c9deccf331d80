// A field worker's answers survive every way the forms page can be left, on the real runner
// against the local server: the page's close button, another tab, the window minimised and the
// program killed; the completed job and its signature stay on the device while the object
// store refuses the file, and leave it only once the file's upload is confirmed.
#include <signal.h>

#include "accessible_texts.h"
#include "road_fixture.h"

namespace tarnwell {
namespace {

using road::Json;
using testing::remainingTestWaitMs;
using road::RunningApp;

const QString kDrainJob = QStringLiteral("Blocked stormwater drain");
const QString kFormsTitle = QStringLiteral("Data Capture");
const QString kSiteNameCaption = QStringLiteral("Site name");
const QString kAccessNotesCaption = QStringLiteral("Access notes");
// The signature question's placeholder, shown while it holds no signature.
const QString kSignaturePlaceholder = QStringLiteral("Signature");
const QString kFileUploadFailed = QStringLiteral("Jobs where file upload failed:");
const std::string kJobPath = "PUT /api/HVDC-PROD/job";

void screenshot(const QString& name) {
    road::screenshot(QStringLiteral("field_work_"), name);
}

class FieldWorkTest : public road::RoadTest {
protected:
    void SetUp() override {
        RoadTest::SetUp();
        app_.setVariable(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
    }

    // Waits until the window shows the text; on a time-out the test fails with what it showed.
    [[nodiscard]] ::testing::AssertionResult waitToShow(const QString& text,
                                                        int timeoutMs = remainingTestWaitMs()) {
        if (QTest::qWaitFor([&] { return screen_.shows(text); }, timeoutMs)) {
            return ::testing::AssertionSuccess();
        }
        return ::testing::AssertionFailure()
               << "waited for \"" << text.toStdString() << "\"; the window shows: "
               << screen_.shown().join(QStringLiteral(" | ")).toStdString();
    }
    [[nodiscard]] ::testing::AssertionResult waitToHide(const QString& text) {
        if (QTest::qWaitFor([&] { return !screen_.shows(text); }, remainingTestWaitMs())) {
            return ::testing::AssertionSuccess();
        }
        return ::testing::AssertionFailure() << "waited for \"" << text.toStdString() << "\" to go";
    }
    // Clicks the middle of what shows the text.
    void clickOn(const QString& text) {
        ASSERT_TRUE(waitToShow(text));
        const std::optional<QPoint> middle = screen_.middleOf(text);
        ASSERT_TRUE(middle.has_value()) << text.toStdString();
        app_.click(*middle);
    }

    // The site name field's text: what shows between its caption (and its mark of a required
    // question) and the next question.
    QString siteName() {
        const QStringList texts = screen_.shown();
        const qsizetype caption = texts.indexOf(kSiteNameCaption);
        const qsizetype next = texts.indexOf(kAccessNotesCaption, caption);
        for (qsizetype at = caption + 1; caption >= 0 && at < next; ++at) {
            if (texts[at].trimmed() != QStringLiteral("*")) {
                return texts[at];
            }
        }
        return {};
    }
    [[nodiscard]] ::testing::AssertionResult waitForSiteName(const QString& expected) {
        if (QTest::qWaitFor([&] { return siteName() == expected; }, remainingTestWaitMs())) {
            return ::testing::AssertionSuccess();
        }
        return ::testing::AssertionFailure()
               << "the site name \"" << siteName().toStdString() << "\", not \""
               << expected.toStdString() << "\"; the window shows: "
               << screen_.shown().join(QStringLiteral(" | ")).toStdString();
    }

    void signInAndSynchroniseFirstRun() {
        signInAs(road::kOneInstance);
        ASSERT_NO_FATAL_FAILURE(app_.start());
        app_.press({"Tab", "space"});
        ASSERT_TRUE(waitForRegistration()) << app_.output().toStdString();
        ASSERT_TRUE(app_.waitForLog(QStringLiteral("view_devChoice")));
        clickOn(QStringLiteral("Sync Data"));
        ASSERT_TRUE(waitToShow(QStringLiteral("Next"), remainingTestWaitMs()));
        clickOn(QStringLiteral("Next"));
        ASSERT_TRUE(waitToShow(kDrainJob));
    }

    // The drain job picked from the jobs tab and its "Capture" pressed.
    void openForms(const QString& shot) {
        if (!screen_.shows(kDrainJob)) {
            app_.click(road::kJobsTab);
        }
        if (!screen_.shows(QStringLiteral("Capture"))) {
            clickOn(kDrainJob);
        }
        ASSERT_TRUE(waitToShow(QStringLiteral("Capture")));
        // The job's page shows before its buttons take a press.
        ASSERT_TRUE(waitToShow(QStringLiteral("Documents")));
        app_.click(road::kCaptureButton);
        ASSERT_TRUE(waitToShow(kFormsTitle));
        ASSERT_TRUE(waitToShow(kSiteNameCaption));
        screenshot(shot);
    }

    // Typed at the end of the site name.
    void typeIntoSiteName(const QString& before, const QString& text) {
        app_.click(road::kSiteNameField);
        app_.press({"End"});
        app_.type(text);
        ASSERT_TRUE(waitForSiteName(before + text));
    }

    void drawSignature() {
        app_.click(road::kSignaturePrompt);
        // The pad, over the whole window.
        ASSERT_TRUE(waitToShow(QStringLiteral("Cancel")));
        app_.drag(road::kSignatureStroke);
        clickOn(QStringLiteral("Done"));
        ASSERT_TRUE(waitToHide(QStringLiteral("Cancel")));
        ASSERT_TRUE(waitToHide(kSignaturePlaceholder)) << "the signature in its question";
    }

    // The drain job's forms hold what was typed and the signature.
    void expectAllThere(const QString& typed) {
        EXPECT_TRUE(waitForSiteName(typed));
        EXPECT_FALSE(screen_.shows(kSignaturePlaceholder)) << "the signature is gone";
    }

    // From the data tab: only the jobs ticked, "Sync", until the run's summary shows.
    void synchroniseJobs(const QString& shot) {
        const int shown = app_.timesLogged(QStringLiteral("view_dataSync"));
        app_.click(road::kDataTab);
        ASSERT_TRUE(app_.waitForLogCount(QStringLiteral("view_dataSync"), shown + 1));
        ASSERT_TRUE(waitToShow(QStringLiteral("Offline Data")));
        app_.click(road::kAttachmentsCheckbox);
        app_.click(road::kOfflineDataCheckbox);
        const int downloads = requestsTo("GET /api/HVDC-PROD/jobs");
        app_.click(road::kSyncButton);
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return requestsTo("GET /api/HVDC-PROD/jobs") > downloads; }, remainingTestWaitMs()))
            << app_.output().toStdString();
        ASSERT_TRUE(waitToShow(QStringLiteral("Jobs uploaded:")));
        screenshot(shot);
    }

    // The one file of the upload chain the server opened last.
    Json fileOfTheLastUploadChain() const {
        const Json chains = server_.admin("GET", "/admin/upload-batches", nullptr, 200);
        if (chains.empty() || chains.back()["files"].size() != 1) {
            ADD_FAILURE() << "one file in the last upload chain: " << chains.dump();
            return Json::object();
        }
        return chains.back()["files"][0];
    }

    // What the window shows right after a label, such as a summary row's count.
    QString textAfter(const QString& label) {
        const QStringList texts = screen_.shown();
        const qsizetype at = texts.indexOf(label);
        return at >= 0 && at + 1 < texts.size() ? texts[at + 1] : QString();
    }

    RunningApp app_{home_.path()};
    road::AccessibleTexts screen_;
};

TEST_F(FieldWorkTest, FieldWorkIsKept) {
    ASSERT_NO_FATAL_FAILURE(signInAndSynchroniseFirstRun());

    // Typed and signed, the page closed with its X, opened again.
    ASSERT_NO_FATAL_FAILURE(openForms(QStringLiteral("01_forms")));
    ASSERT_NO_FATAL_FAILURE(typeIntoSiteName(QString(), QStringLiteral("Outside 14")));
    ASSERT_NO_FATAL_FAILURE(drawSignature());
    // The save's log line is read from the program's output a little later than the save; each
    // must be in before the next save is counted.
    const QString saved = QStringLiteral("The open forms of job 101 were saved");
    const int savesBeforeTheClose = app_.timesLogged(saved);
    app_.click(road::kCloseFormsPage);
    ASSERT_TRUE(waitToHide(kFormsTitle));
    ASSERT_TRUE(app_.waitForLogCount(saved, savesBeforeTheClose + 1)) << "the save on the close";
    ASSERT_NO_FATAL_FAILURE(openForms(QStringLiteral("02_reopened")));
    expectAllThere(QStringLiteral("Outside 14"));

    // Typed again, another tab, back.
    ASSERT_NO_FATAL_FAILURE(typeIntoSiteName(QStringLiteral("Outside 14"), QStringLiteral(" A")));
    const int savesBeforeTheTab = app_.timesLogged(saved);
    app_.click(road::kMapTab);
    ASSERT_TRUE(waitToHide(kFormsTitle));
    ASSERT_TRUE(app_.waitForLogCount(saved, savesBeforeTheTab + 1)) << "the save on the tab change";
    ASSERT_NO_FATAL_FAILURE(openForms(QStringLiteral("03_back_from_the_map")));
    expectAllThere(QStringLiteral("Outside 14 A"));

    // Typed again, the window minimised, the program killed, started again.
    ASSERT_NO_FATAL_FAILURE(typeIntoSiteName(QStringLiteral("Outside 14 A"), QStringLiteral(" B")));
    const std::int64_t pid = app_.processId();
    ASSERT_GT(pid, 0);
    const int savesBefore = app_.timesLogged(saved);
    // No window manager runs on the virtual display: the window is iconified as one does it,
    // by unmapping it, which takes the input focus from the application.
    road::run(QStringLiteral("xdotool"), {"windowminimize", app_.windowId()});
    road::run(QStringLiteral("xdotool"), {"windowunmap", app_.windowId()});
    ASSERT_TRUE(app_.waitForLogCount(saved, savesBefore + 1)) << app_.output().toStdString();
    ::kill(static_cast<pid_t>(pid), SIGKILL);
    app_.stop();
    ASSERT_NO_FATAL_FAILURE(app_.start());
    ASSERT_TRUE(waitToShow(kDrainJob));
    ASSERT_NO_FATAL_FAILURE(openForms(QStringLiteral("04_after_the_kill")));
    expectAllThere(QStringLiteral("Outside 14 A B"));

    // Completed; its signature's upload refused by the object store's expired credentials.
    const int completed = app_.timesLogged(QStringLiteral("complete_form"));
    app_.click(road::kCompleteButton);
    ASSERT_TRUE(app_.waitForLogCount(QStringLiteral("complete_form"), completed + 1))
        << app_.output().toStdString();
    clickOn(QStringLiteral("OK"));
    ASSERT_TRUE(waitToHide(QStringLiteral("OK")));
    app_.click(road::kCloseFormsPage);
    ASSERT_TRUE(waitToHide(kFormsTitle));
    app_.click(road::kCloseJobPage);
    server_.admin("POST", "/admin/objects/credentials/expire", Json{{"nextUploads", 1}});
    server_.clearRequests();
    ASSERT_NO_FATAL_FAILURE(synchroniseJobs(QStringLiteral("05_upload_failed")));
    EXPECT_EQ(requestsTo(kJobPath), 1);
    EXPECT_EQ(textAfter(kFileUploadFailed), QStringLiteral("1"));
    EXPECT_TRUE(waitToShow(QStringLiteral("Files waiting for upload: ") + kDrainJob
                           + QStringLiteral(" (HV-0101)")));
    const Json refused = fileOfTheLastUploadChain();
    EXPECT_EQ(refused.value("completed", true), false) << refused.dump();
    EXPECT_NE(refused.value("notCompletedReason", "").find("ExpiredToken"), std::string::npos)
        << refused.dump();
    clickOn(QStringLiteral("Done"));
    app_.click(road::kJobsTab);
    EXPECT_TRUE(waitToShow(kDrainJob)) << "the job stays on the device";
    EXPECT_TRUE(waitToShow(QStringLiteral("Files waiting for upload")));
    EXPECT_FALSE(road::findFile(home_.path(), QStringLiteral("*.jpg")).isEmpty())
        << "the signature stays with its job";

    // Again with good credentials: the file confirmed, and then the job leaves the device.
    server_.clearRequests();
    ASSERT_NO_FATAL_FAILURE(synchroniseJobs(QStringLiteral("06_uploaded")));
    EXPECT_EQ(textAfter(kFileUploadFailed), QStringLiteral("0"));
    EXPECT_FALSE(screen_.showsPart(QStringLiteral("Files waiting for upload: ")));
    const Json uploaded = fileOfTheLastUploadChain();
    EXPECT_EQ(uploaded.value("completed", false), true) << uploaded.dump();
    EXPECT_EQ(uploaded.value("name", ""), refused.value("name", "")) << uploaded.dump();
    const std::vector<Json> sent = requestsOf(kJobPath);
    const Json body = sent.empty()
                          ? Json()
                          : Json::parse(sent.back().value("body", std::string()), nullptr, false);
    if (!sent.empty()) {
        const Json& form = body["Payload"]["formData"];
        EXPECT_EQ(form.value("site_name", ""), "Outside 14 A B") << form.dump();
        EXPECT_TRUE(form.contains("inspector_signature")) << form.dump();
    }
    clickOn(QStringLiteral("Done"));
    app_.click(road::kJobsTab);
    EXPECT_TRUE(waitToHide(kDrainJob)) << "the uploaded job left the device";
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return road::findFile(home_.path(), QStringLiteral("*.jpg")).isEmpty(); }, remainingTestWaitMs()))
        << "the signature left with its job: "
        << road::findFile(home_.path(), "*.jpg").toStdString();
    screenshot(QStringLiteral("07_job_gone"));
}

}  // namespace
}  // namespace tarnwell
