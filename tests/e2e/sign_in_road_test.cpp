#include <gtest/gtest.h>

#include <httplib.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "dev_server_process.h"
#include "task_outcome.h"

namespace tarnwell {
namespace {

using Json = nlohmann::ordered_json;
using testing::DevServerProcess;

// The address the application is built against.
constexpr int kServerPort = 8470;
constexpr int kWaitMs = 30000;
// A first run downloads every dataset of the sample organisation.
constexpr int kRunWaitMs = 90000;

// Where the window shows the home screen's account tab, at the runner's 1280 by 720.
const QPoint kAccountTab(1079, 701);
// The account menu's button at the right end of the user information.
const QPoint kAccountMenu(1235, 44);
// The menu's first entry, "Sign out": the menu opens 5 below the 40-high button, lined up 16
// beyond its right edge, and its entries are 58 high.
const QPoint kSignOutEntry(1140, 98);

const QString kScreenshots = QStringLiteral(TARNWELL_SCREENSHOT_DIR);

// The sample organisation's accounts: one with one ERP instance, one with three.
const Json kOneInstance = {{"oid", "3c9e1b7a-5f24-4d8c-a06e-8b2f4d7c1e93"},
                           {"name", "Ada Pennick"},
                           {"email", "ada.pennick@harrowgate-vale.example"}};
const Json kThreeInstances = {{"oid", "9a4d6e2f-1b83-4c5a-9e70-d6c3b8f2a147"},
                              {"name", "Tomas Reyburn"},
                              {"email", "tomas.reyburn@harrowgate-vale.example"}};
const Json kNoInstance = {{"oid", "77777777-0000-4000-8000-000000000077"},
                          {"name", "Nell Outsider"},
                          {"email", "nell.outsider@example.org"}};

int run(const QString& program, const QStringList& arguments) {
    return QProcess::execute(program, arguments);
}

void screenshot(const QString& name) {
    QDir().mkpath(kScreenshots);
    run(QStringLiteral("import"),
        {"-window", "root", kScreenshots + QStringLiteral("/sign_in_road_") + name + ".png"});
}

// The application as a user starts it: its own process, its own data folders.
class RunningApp {
public:
    explicit RunningApp(const QString& home) : home_(home) {}
    ~RunningApp() { stop(); }

    void start() {
        output_.clear();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("HOME", home_);
        environment.insert("XDG_DATA_HOME", home_ + "/data");
        environment.insert("XDG_CONFIG_HOME", home_ + "/config");
        environment.insert("XDG_CACHE_HOME", home_ + "/cache");
        environment.insert("QT_QPA_PLATFORM", "xcb");
        environment.insert("QTWEBENGINE_DISABLE_SANDBOX", "1");
        process_.setProcessEnvironment(environment);
        process_.setProcessChannelMode(QProcess::MergedChannels);
        QObject::connect(&process_, &QProcess::readyRead, &process_,
                         [this] { output_ += process_.readAll(); });
        process_.start(QStringLiteral(TARNWELL_RUNNER_PATH), {});
        ASSERT_TRUE(process_.waitForStarted(kWaitMs));
        ASSERT_TRUE(QTest::qWaitFor([this] { return !windowId().isEmpty(); }, kWaitMs))
            << "the window never became visible\n"
            << output_.toStdString();
        // The first frame follows the window.
        QTest::qWait(1500);
    }

    void stop() {
        if (process_.state() == QProcess::NotRunning) {
            return;
        }
        process_.terminate();
        if (!process_.waitForFinished(kWaitMs)) {
            process_.kill();
            process_.waitForFinished(kWaitMs);
        }
        QObject::disconnect(&process_, nullptr, nullptr, nullptr);
    }

    // The main window, found by its title.
    QString windowId() const {
        QProcess search;
        search.start(QStringLiteral("xdotool"),
                     {"search", "--onlyvisible", "--name", "^Tarnwell$"});
        search.waitForFinished(5000);
        return QString::fromUtf8(search.readAllStandardOutput()).split('\n').value(0).trimmed();
    }

    // Keys to the main window, one after another.
    void press(const QStringList& keys) {
        const QString window = windowId();
        ASSERT_FALSE(window.isEmpty());
        run(QStringLiteral("xdotool"), {"windowfocus", "--sync", window});
        QTest::qWait(300);
        run(QStringLiteral("xdotool"), QStringList{"key", "--delay", "250"} + keys);
    }

    // A click at a point of the main window.
    void click(int x, int y) {
        const QString window = windowId();
        ASSERT_FALSE(window.isEmpty());
        run(QStringLiteral("xdotool"), {"mousemove", "--window", window, QString::number(x),
                                        QString::number(y), "click", "1"});
    }

    bool logged(const QString& text) const { return output_.contains(text.toUtf8()); }
    int timesLogged(const QString& text) const { return output_.count(text.toUtf8()); }
    bool waitForLog(const QString& text) {
        return QTest::qWaitFor([&] { return logged(text); }, kWaitMs);
    }
    QString output() const { return QString::fromUtf8(output_); }

private:
    QString home_;
    QProcess process_;
    QByteArray output_;
};

// The application's files below its data folder.
QString findFile(const QString& home, const QString& name) {
    QDirIterator files(home, {name}, QDir::Files, QDirIterator::Subdirectories);
    return files.hasNext() ? files.next() : QString();
}

Json settingsOf(const QString& home) {
    QFile file(findFile(home, QStringLiteral("shared_preferences.json")));
    if (!file.open(QIODevice::ReadOnly)) {
        return Json::object();
    }
    return Json::parse(file.readAll().toStdString(), nullptr, false);
}

class SignInRoadTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(home_.isValid());
        server_.start();
    }

    void signInAs(const Json& account) {
        httplib::Client admin("127.0.0.1", kServerPort);
        const Json switches = {{"account", account}};
        auto answer = admin.Post("/admin/identity", switches.dump(), "application/json");
        ASSERT_TRUE(answer && answer->status == 200);
    }

    int identityCount(const char* counter) const {
        httplib::Client admin("127.0.0.1", kServerPort);
        auto answer = admin.Get("/admin/identity");
        if (!answer || answer->status != 200) {
            return -1;
        }
        return Json::parse(answer->body)["counts"].value(counter, 0);
    }

    // The requests the application sent to a path, method and path as "GET /api/...".
    int requestsTo(const std::string& methodAndPath) const {
        int count = 0;
        for (const Json& request : server_.requests()) {
            const std::string line = request.value("method", "") + " " + request.value("path", "");
            count += line == methodAndPath ? 1 : 0;
        }
        return count;
    }

    // Presses "Sync Data" and waits for the run to end in "Completed".
    void synchroniseFirstRun(RunningApp& app) {
        app.press({"Tab", "space"});
        ASSERT_TRUE(QTest::qWaitFor(
            [this] { return requestsTo("GET /api/HVDC-PROD/file-info") >= 1; }, kRunWaitMs))
            << app.output().toStdString();
        // 80 %, its pause, and the second of the success that comes before "Next".
        QTest::qWait(3500);
    }

    bool waitForRegistration() {
        return QTest::qWaitFor(
            [this] { return settingsOf(home_.path()).contains("registration_code"); }, kWaitMs);
    }

    QTemporaryDir home_;
    DevServerProcess server_{DevServerProcess::defaultProgram(),
                             {"--port", QString::number(kServerPort)}};
};

// Sign-in through the real window, automatic registration of the only instance, the first-run
// synchronisation against the local server to "Completed" and "Next", the home screen after a
// restart without signing in or synchronising again, and sign-out.
TEST_F(SignInRoadTest, AUserWithOneInstanceIsRegisteredSynchronisesAndStaysSignedIn) {
    signInAs(kOneInstance);
    RunningApp app(home_.path());
    app.start();
    screenshot(QStringLiteral("01_welcome"));

    app.press({"Tab", "space"});
    ASSERT_TRUE(waitForRegistration()) << app.output().toStdString();
    EXPECT_TRUE(app.waitForLog(QStringLiteral("view_devChoice")));
    QTest::qWait(2000);
    screenshot(QStringLiteral("02_first_run_synchronisation"));
    EXPECT_EQ(identityCount("signInPage"), 1);
    EXPECT_EQ(requestsTo("POST /api/HVDC-PROD/registrations"), 1);
    EXPECT_EQ(settingsOf(home_.path()).value("erp_instance_code", ""), "HVDC-PROD");
    EXPECT_FALSE(app.logged(QStringLiteral("view_jobList")));

    // "Sync Data", the page's one button.
    synchroniseFirstRun(app);
    screenshot(QStringLiteral("03_first_run_completed"));
    EXPECT_EQ(requestsTo("GET /api/HVDC-PROD/contacts"), 1);
    EXPECT_EQ(requestsTo("GET /api/HVDC-PROD/job-resource-bookings"), 1);
    // "Next", the one button left that takes a press.
    app.press({"Tab", "space"});
    ASSERT_TRUE(app.waitForLog(QStringLiteral("view_jobList"))) << app.output().toStdString();
    QTest::qWait(1500);
    screenshot(QStringLiteral("04_home_after_first_run"));
    app.stop();

    app.start();
    ASSERT_TRUE(app.waitForLog(QStringLiteral("view_jobList"))) << app.output().toStdString();
    QTest::qWait(1500);
    screenshot(QStringLiteral("05_home_after_restart"));
    EXPECT_EQ(identityCount("signInPage"), 1) << "no sign-in after the restart";
    EXPECT_EQ(requestsTo("POST /api/HVDC-PROD/registrations"), 1);
    EXPECT_FALSE(app.logged(QStringLiteral("view_devChoice")));
    EXPECT_EQ(requestsTo("GET /api/HVDC-PROD/contacts"), 1) << "no second first run";

    app.click(kAccountTab.x(), kAccountTab.y());
    QTest::qWait(1500);
    screenshot(QStringLiteral("06_account"));

    // "Sign out", the menu's first entry.
    app.click(kAccountMenu.x(), kAccountMenu.y());
    QTest::qWait(800);
    screenshot(QStringLiteral("07_account_menu"));
    const int welcomesBefore = app.timesLogged(QStringLiteral("view_welcome"));
    app.click(kSignOutEntry.x(), kSignOutEntry.y());
    ASSERT_TRUE(QTest::qWaitFor(
        [this] { return !settingsOf(home_.path()).contains("registration_code"); }, kWaitMs))
        << "the sign-out clears the registration context";
    // A loaded machine can take longer than any fixed pause to show the screen the keys go to.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return app.timesLogged(QStringLiteral("view_welcome")) > welcomesBefore; }, kWaitMs))
        << "the welcome screen after the sign-out";
    QTest::qWait(1500);
    screenshot(QStringLiteral("08_welcome_after_sign_out"));

    // The session cookie went with the sign-out: the sign-in page is shown again, and the known
    // account's registration is restored without a new one.
    app.press({"Tab", "space"});
    ASSERT_TRUE(QTest::qWaitFor([this] { return identityCount("signInPage") == 2; }, kWaitMs));
    ASSERT_TRUE(waitForRegistration());
    EXPECT_EQ(requestsTo("POST /api/HVDC-PROD/registrations"), 1);
    QTest::qWait(2000);
    screenshot(QStringLiteral("09_home_after_second_sign_in"));
}

// One dataset path failing: "Sync Incomplete", then "Oops" with its "View Details" line and
// "Skip" to the home screen; the datasets that arrived open the home screen at the next start.
TEST_F(SignInRoadTest, AFailedFirstRunShowsItsDetailsAndSkipsToTheHomeScreen) {
    signInAs(kOneInstance);
    server_.addFault({{"method", "GET"}, {"path", "/api/HVDC-PROD/contacts"}, {"status", 503}});
    RunningApp app(home_.path());
    app.start();
    app.press({"Tab", "space"});
    ASSERT_TRUE(waitForRegistration()) << app.output().toStdString();
    ASSERT_TRUE(app.waitForLog(QStringLiteral("view_devChoice")));
    QTest::qWait(2000);

    app.press({"Tab", "space"});
    ASSERT_TRUE(QTest::qWaitFor([this] { return requestsTo("GET /api/HVDC-PROD/file-info") >= 1; },
                                kRunWaitMs));
    QTest::qWait(900);
    screenshot(QStringLiteral("10_first_run_sync_incomplete"));
    QTest::qWait(2500);
    screenshot(QStringLiteral("11_first_run_oops"));
    EXPECT_FALSE(app.logged(QStringLiteral("view_jobList")));

    // "Skip", one step on from "Try Again".
    app.press({"Tab", "space"});
    ASSERT_TRUE(app.waitForLog(QStringLiteral("view_jobList"))) << app.output().toStdString();
    QTest::qWait(1500);
    screenshot(QStringLiteral("12_home_after_skip"));
    app.stop();

    app.start();
    ASSERT_TRUE(app.waitForLog(QStringLiteral("view_jobList"))) << app.output().toStdString();
    EXPECT_EQ(requestsTo("GET /api/HVDC-PROD/contacts"), 1) << "no second first run";
}

// Several instances: the picker, whose "Next" registers the first entry once however often it
// is pressed while the registration runs.
TEST_F(SignInRoadTest, AUserWithSeveralInstancesChoosesOneAndOnePressRegistersOnce) {
    signInAs(kThreeInstances);
    server_.addFault({{"method", "POST"}, {"path", "/api/*"}, {"delayMs", 1500}});
    RunningApp app(home_.path());
    app.start();
    app.press({"Tab", "space"});
    ASSERT_TRUE(app.waitForLog(QStringLiteral("view_devChoice")));
    QTest::qWait(2500);
    screenshot(QStringLiteral("08_erp_instance_picker"));
    EXPECT_EQ(requestsTo("GET /api/"), 1);

    app.press({"Tab", "Tab", "space", "space", "space"});
    ASSERT_TRUE(waitForRegistration());
    QTest::qWait(2500);
    screenshot(QStringLiteral("09_first_run_after_choice"));
    const std::string chosen = settingsOf(home_.path()).value("erp_instance_code", "");
    EXPECT_EQ(chosen, "BMWT-DEV") << "the first entry in the list's order";
    EXPECT_EQ(requestsTo("POST /api/" + chosen + "/registrations"), 1);
}

TEST_F(SignInRoadTest, AUserWithoutInstancesSeesTheNoAccessScreen) {
    signInAs(kNoInstance);
    // The sample organisation gives every account it does not know its whole list, so the
    // server's answer for an account without instances is put in its place.
    const Json noInstances = {
        {"version", "1"}, {"statusCode", 200}, {"message", "Success"}, {"data", Json::array()}};
    server_.addFault(
        {{"method", "GET"}, {"path", "/api/"}, {"status", 200}, {"body", noInstances.dump()}});
    RunningApp app(home_.path());
    app.start();
    app.press({"Tab", "space"});
    ASSERT_TRUE(app.waitForLog(QStringLiteral("view_noPermissions"))) << app.output().toStdString();
    QTest::qWait(1500);
    screenshot(QStringLiteral("10_no_access"));
    EXPECT_EQ(app.timesLogged(QStringLiteral("view_noPermissions")), 1);
    EXPECT_FALSE(settingsOf(home_.path()).contains("registration_code"));
}

TEST_F(SignInRoadTest, AServerOutageDuringTheListShowsAnErrorNotTheNoAccessScreen) {
    signInAs(kThreeInstances);
    server_.addFault({{"method", "GET"}, {"path", "/api/"}, {"status", 503}});
    RunningApp app(home_.path());
    app.start();
    app.press({"Tab", "space"});
    ASSERT_TRUE(app.waitForLog(QStringLiteral("erp_instance_list_error")))
        << app.output().toStdString();
    QTest::qWait(1500);
    screenshot(QStringLiteral("11_list_outage"));
    EXPECT_FALSE(app.logged(QStringLiteral("view_noPermissions")));
    EXPECT_FALSE(settingsOf(home_.path()).contains("registration_code"));
}

}  // namespace
}  // namespace tarnwell
