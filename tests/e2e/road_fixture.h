#pragma once

// The roads through the real runner: the application in its own process with its own data
// folders, on the virtual display it is started under, against the local server on the fixed
// port the application is built against.
//
// A road waits for what the application shows, never for a time: the lines of its log (the
// analytics events "Event: view_…", "Route: /…" when a screen comes, "Home screen shown" and
// "First-run synchronisation: shown" for the screens the registration check may show in its own
// place, "First-run synchronisation: completed" and "Data synchronisation: …" when a run's end
// is shown), the requests the local server saw, the files in its data folder, and the window's
// picture coming to rest. Every wait ends at the test's time (test_deadline.h) and names what it
// waited for.
#include <gtest/gtest.h>

#include <httplib.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "dev_server_process.h"
#include "picture_difference.h"
#include "task_outcome.h"
#include "test_deadline.h"
#include "wait_until.h"

namespace tarnwell::road {

using Json = nlohmann::ordered_json;
using testing::DevServerProcess;
using testing::differingPixels;
using testing::remainingTestWaitMs;
using testing::waitUntil;

// The address the application is built against.
constexpr int kServerPort = 8470;
// Two pictures of the display that differ in no more pixels than a blinking caret are the same.
constexpr qint64 kCaretPixels = 200;
// A page, dialog or panel that opens or closes changes at least this many pixels.
constexpr qint64 kPagePixels = 20000;

// Where the window shows the home screen's tabs, at the runner's 1280 by 720.
inline const QPoint kJobsTab(220, 701);
inline const QPoint kMapTab(505, 701);
inline const QPoint kDataTab(790, 701);
inline const QPoint kAccountTab(1079, 701);

// The job page's and forms page's buttons beside the job list, the signature pad (its prompt
// beside the text, inside the dotted box; a stroke across the pad) and the data tab.
inline const QPoint kCaptureButton(1087, 151);
inline const QPoint kCompleteButton(800, 151);
inline const QPoint kSiteNameField(703, 295);
inline const QPoint kSignaturePrompt(600, 530);
inline const QPoint kCloseFormsPage(877, 92);
inline const QPoint kCloseJobPage(1133, 92);
inline const QPoint kAttachmentsCheckbox(372, 154);
inline const QPoint kOfflineDataCheckbox(372, 194);
inline const QPoint kSyncButton(480, 266);
inline const std::vector<QPoint> kSignatureStroke{{400, 450}, {450, 380}, {500, 470}, {560, 360},
                                                  {620, 480}, {700, 400}, {780, 430}};

inline const QString kScreenshots = QStringLiteral(TARNWELL_SCREENSHOT_DIR);

// The sample organisation's account with one ERP instance.
inline const Json kOneInstance = {{"oid", "3c9e1b7a-5f24-4d8c-a06e-8b2f4d7c1e93"},
                                  {"name", "Ada Pennick"},
                                  {"email", "ada.pennick@harrowgate-vale.example"}};

// The log lines of the screens and runs a road waits for.
inline const QString kWelcomeShown = QStringLiteral("view_welcome");
inline const QString kFirstRunScreenShown = QStringLiteral("First-run synchronisation: shown");
inline const QString kHomeShown = QStringLiteral("Home screen shown");
inline const QString kFirstRunCompleted = QStringLiteral("First-run synchronisation: completed");
inline const QString kFirstRunIncomplete = QStringLiteral("First-run synchronisation: incomplete");

// A tool run to its end, within the test's time.
inline int run(const QString& program, const QStringList& arguments) {
    QProcess tool;
    tool.start(program, arguments);
    if (!tool.waitForFinished(remainingTestWaitMs())) {
        tool.kill();
        tool.waitForFinished();
        return -1;
    }
    return tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : -1;
}

// The whole display as <prefix><name>.png in the screenshot folder.
inline void screenshot(const QString& prefix, const QString& name) {
    QDir().mkpath(kScreenshots);
    run(QStringLiteral("import"),
        {"-window", "root", kScreenshots + QLatin1Char('/') + prefix + name + ".png"});
}

// The application as a user starts it: its own process, its own data folders.
class RunningApp {
public:
    explicit RunningApp(const QString& home) : home_(home) {}
    ~RunningApp() { stop(); }

    // A variable of the application's environment from the next start, as a user's shell sets it.
    void setVariable(const QString& name, const QString& value) { variables_.insert(name, value); }

    // Started, its window shown and drawn.
    void start() {
        ASSERT_NO_FATAL_FAILURE(launch());
        ASSERT_TRUE(waitUntil([this] { return !windowId().isEmpty(); }, "a visible window"))
            << output_.toStdString();
        // The window is shown with its first frame; its first screen may still be on its way.
        ASSERT_TRUE(waitForWindowAtRest());
    }

    // The program started, without waiting for its window.
    void launch() {
        output_.clear();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("HOME", home_);
        environment.insert("XDG_DATA_HOME", home_ + "/data");
        environment.insert("XDG_CONFIG_HOME", home_ + "/config");
        environment.insert("XDG_CACHE_HOME", home_ + "/cache");
        environment.insert("QT_QPA_PLATFORM", "xcb");
        environment.insert("QTWEBENGINE_DISABLE_SANDBOX", "1");
        for (auto variable = variables_.cbegin(); variable != variables_.cend(); ++variable) {
            environment.insert(variable.key(), variable.value());
        }
        process_.setProcessEnvironment(environment);
        process_.setProcessChannelMode(QProcess::MergedChannels);
        QObject::connect(&process_, &QProcess::readyRead, &process_,
                         [this] { output_ += process_.readAll(); });
        process_.start(QStringLiteral(TARNWELL_RUNNER_PATH), {});
        ASSERT_TRUE(process_.waitForStarted(remainingTestWaitMs())) << "the program's start";
    }

    // SIGKILL, as a crash or a killed session ends it: nothing of the program runs after it.
    void kill() {
        if (process_.state() == QProcess::NotRunning) {
            return;
        }
        process_.kill();
        process_.waitForFinished(remainingTestWaitMs());
        endedCleanly_ = false;
        QObject::disconnect(&process_, nullptr, nullptr, nullptr);
    }

    // Whether the program ended by itself within the test's time, and with which code.
    ::testing::AssertionResult waitForExit() {
        return waitUntil([this] { return process_.state() == QProcess::NotRunning; },
                         "the program's end");
    }
    int exitCode() const { return process_.exitCode(); }

    void stop() {
        if (process_.state() == QProcess::NotRunning) {
            return;
        }
        process_.terminate();
        endedCleanly_ = process_.waitForFinished(remainingTestWaitMs());
        if (!endedCleanly_) {
            process_.kill();
            process_.waitForFinished();
        }
        endedCleanly_ = endedCleanly_ && process_.exitStatus() == QProcess::NormalExit
                        && process_.exitCode() == 0;
        QObject::disconnect(&process_, nullptr, nullptr, nullptr);
    }
    // The running program's process id; 0 when it does not run.
    qint64 processId() const { return process_.processId(); }

    // Whether the last stop ended the program as closing its window does: by itself, with
    // exit code 0, not by a crash or a kill.
    bool endedCleanly() const { return endedCleanly_; }

    // The main window, found by its title; empty while there is none.
    QString windowId() const {
        QProcess search;
        search.start(QStringLiteral("xdotool"),
                     {"search", "--onlyvisible", "--name", "^Tarnwell$"});
        search.waitForFinished(remainingTestWaitMs());
        return QString::fromUtf8(search.readAllStandardOutput()).split('\n').value(0).trimmed();
    }

    // Keys to the main window, one after another. Keys reach the screen shown when they are
    // read, in order: wait for the screen first.
    void press(const QStringList& keys) {
        const QString window = windowId();
        ASSERT_FALSE(window.isEmpty());
        run(QStringLiteral("xdotool"), {"windowfocus", "--sync", window});
        run(QStringLiteral("xdotool"), QStringList{"key", "--delay", "250"} + keys);
    }

    // Text typed into the focused field of the main window.
    void type(const QString& text) {
        run(QStringLiteral("xdotool"), {"type", "--delay", "60", text});
    }

    // A click at a point of the main window.
    void click(int x, int y) {
        const QString window = windowId();
        ASSERT_FALSE(window.isEmpty());
        run(QStringLiteral("xdotool"), {"mousemove", "--window", window, QString::number(x),
                                        QString::number(y), "click", "1"});
    }
    void click(const QPoint& point) { click(point.x(), point.y()); }

    // Clicks in quick succession at a point of the main window: two make a double click.
    void click(const QPoint& point, int count) {
        const QString window = windowId();
        ASSERT_FALSE(window.isEmpty());
        run(QStringLiteral("xdotool"), {"mousemove", "--window", window, QString::number(point.x()),
                                        QString::number(point.y()), "click", "--repeat",
                                        QString::number(count), "--delay", "80", "1"});
    }

    // Wheel notches at a point of the main window, away from the user when positive.
    void wheel(const QPoint& point, int notches) {
        const QString window = windowId();
        ASSERT_FALSE(window.isEmpty());
        run(QStringLiteral("xdotool"),
            {"mousemove", "--window", window, QString::number(point.x()),
             QString::number(point.y()), "click", "--repeat", QString::number(std::abs(notches)),
             "--delay", "80", notches > 0 ? "4" : "5"});
    }

    // A stroke with the button held, through the points of the main window, with a key such
    // as "ctrl" held down throughout when one is named.
    void drag(const std::vector<QPoint>& points, const QString& heldKey = {}) {
        const QString window = windowId();
        ASSERT_FALSE(window.isEmpty());
        ASSERT_FALSE(points.empty());
        const auto at = [&window](const QPoint& point) {
            run(QStringLiteral("xdotool"),
                {"mousemove", "--window", window, QString::number(point.x()),
                 QString::number(point.y())});
        };
        at(points.front());
        if (!heldKey.isEmpty()) {
            run(QStringLiteral("xdotool"), {"keydown", heldKey});
        }
        run(QStringLiteral("xdotool"), {"mousedown", "1"});
        for (const QPoint& point : points) {
            at(point);
            // Paced as a hand draws; a slower machine only draws the stroke more slowly.
            QTest::qWait(50);
        }
        run(QStringLiteral("xdotool"), {"mouseup", "1"});
        if (!heldKey.isEmpty()) {
            run(QStringLiteral("xdotool"), {"keyup", heldKey});
        }
    }

    // The display's picture, the main window with what opened over it; null when it cannot be
    // taken.
    static QImage displayPicture() {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("display.png"));
        run(QStringLiteral("import"), {"-window", "root", path});
        return QImage(path);
    }

    // The main window alone as <prefix><name>.png in the screenshot folder; its picture.
    QImage windowScreenshot(const QString& prefix, const QString& name) const {
        QDir().mkpath(kScreenshots);
        const QString path = kScreenshots + QLatin1Char('/') + prefix + name + ".png";
        run(QStringLiteral("import"), {"-window", windowId(), path});
        return QImage(path);
    }

    // Until two pictures of the display in a row differ in no more than the given pixels: what
    // was started has been drawn to its end.
    static ::testing::AssertionResult waitForWindowAtRest(qint64 stillPixels = kCaretPixels) {
        return waitForDisplayPicture([](const QImage&) { return true; }, stillPixels,
                                     "the window at rest");
    }
    // Does what is given and waits until the display's picture has changed in more than the
    // given pixels and come to rest: what the input started has been drawn.
    static ::testing::AssertionResult waitForWindowChange(const std::function<void()>& action,
                                                          qint64 changedPixels = kPagePixels) {
        const QImage before = displayPicture();
        action();
        return waitForDisplayPicture(
            [&before, changedPixels](const QImage& picture) {
                return differingPixels(before, picture) > changedPixels;
            },
            kCaretPixels, "the window to change and come to rest");
    }

    bool logged(const QString& text) const { return output_.contains(text.toUtf8()); }
    int timesLogged(const QString& text) const { return output_.count(text.toUtf8()); }
    ::testing::AssertionResult waitForLog(const QString& text) { return waitForLogCount(text, 1); }
    ::testing::AssertionResult waitForLogCount(const QString& text, int count) {
        const ::testing::AssertionResult came =
            waitUntil([&] { return timesLogged(text) >= count; },
                      "\"" + text.toStdString() + "\" " + std::to_string(count) + " times");
        if (!came) {
            return ::testing::AssertionFailure() << came.message() << "\n" << output_.toStdString();
        }
        return came;
    }
    // Does what is given and waits for one more line of the text than before it.
    ::testing::AssertionResult waitForNextLog(const QString& text,
                                              const std::function<void()>& action) {
        const int before = timesLogged(text);
        action();
        return waitForLogCount(text, before + 1);
    }
    QString output() const { return QString::fromUtf8(output_); }

private:
    static ::testing::AssertionResult waitForDisplayPicture(
        const std::function<bool(const QImage&)>& wanted, qint64 stillPixels,
        const std::string& what) {
        QImage last = displayPicture();
        return waitUntil(
            [&] {
                const QImage current = displayPicture();
                const bool still =
                    !current.isNull() && differingPixels(last, current) <= stillPixels;
                last = current;
                return still && wanted(current);
            },
            what);
    }

    QString home_;
    QMap<QString, QString> variables_;
    QProcess process_;
    QByteArray output_;
    bool endedCleanly_ = false;
};

// The application's files below its data folder.
inline QString findFile(const QString& home, const QString& name) {
    QDirIterator files(home, {name}, QDir::Files, QDirIterator::Subdirectories);
    return files.hasNext() ? files.next() : QString();
}

inline Json settingsOf(const QString& home) {
    QFile file(findFile(home, QStringLiteral("shared_preferences.json")));
    if (!file.open(QIODevice::ReadOnly)) {
        return Json::object();
    }
    return Json::parse(file.readAll().toStdString(), nullptr, false);
}

// A fresh home, the local server on the fixed port, and the steps every road takes.
class RoadTest : public ::testing::Test {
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
    std::vector<Json> requestsOf(const std::string& methodAndPath) const {
        std::vector<Json> found;
        for (const Json& request : server_.requests()) {
            const std::string line = request.value("method", "") + " " + request.value("path", "");
            if (line == methodAndPath) {
                found.push_back(request);
            }
        }
        return found;
    }
    int requestsTo(const std::string& methodAndPath) const {
        return static_cast<int>(requestsOf(methodAndPath).size());
    }
    // Until the local server has seen that many requests to the path.
    ::testing::AssertionResult waitForRequests(const std::string& methodAndPath, int count) const {
        return waitUntil([&] { return requestsTo(methodAndPath) >= count; },
                         std::to_string(count) + " requests " + methodAndPath);
    }

    // The home screen's tab bar is there: its account tab opens the account screen.
    void openAccountTab(RunningApp& app) {
        ASSERT_TRUE(app.waitForNextLog(QStringLiteral("view_userSettings"), [&] {
            app.click(kAccountTab);
        })) << "the home screen's tab bar";
        ASSERT_TRUE(app.waitForWindowAtRest());
    }

    // Presses "Sync Data" on the first-run screen and waits for the run to end in "Completed",
    // with "Next" shown.
    void synchroniseFirstRun(RunningApp& app) {
        ASSERT_TRUE(app.waitForNextLog(kFirstRunCompleted, [&] { app.press({"Tab", "space"}); }));
        ASSERT_TRUE(app.waitForWindowAtRest());
    }

    // The welcome screen's button: the sign-in through the real window, and the instance's
    // registration; the first-run screen with its "Sync Data".
    void signInToTheFirstRun(RunningApp& app) {
        ASSERT_TRUE(app.waitForLog(kWelcomeShown));
        app.press({"Tab", "space"});
        ASSERT_TRUE(waitForRegistration()) << app.output().toStdString();
        ASSERT_TRUE(app.waitForLog(QStringLiteral("view_devChoice")));
        ASSERT_TRUE(app.waitForLog(kFirstRunScreenShown));
        ASSERT_TRUE(app.waitForWindowAtRest());
    }

    // The sample account signed in through the welcome screen's button, its only instance
    // registered, and the first-run synchronisation ended with "Next" on the home screen.
    void signInAndSynchroniseFirstRun(RunningApp& app) {
        signInAs(kOneInstance);
        ASSERT_NO_FATAL_FAILURE(app.start());
        ASSERT_NO_FATAL_FAILURE(signInToTheFirstRun(app));
        ASSERT_NO_FATAL_FAILURE(synchroniseFirstRun(app));
        // "Next" to the home screen, which opens on the jobs tab.
        ASSERT_TRUE(app.waitForNextLog(kHomeShown, [&] { app.press({"Tab", "space"}); }));
        ASSERT_TRUE(app.waitForWindowAtRest());
    }

    ::testing::AssertionResult waitForRegistration() {
        return waitUntil([this] { return settingsOf(home_.path()).contains("registration_code"); },
                         "the registration code in the settings");
    }

    QTemporaryDir home_;
    DevServerProcess server_{DevServerProcess::defaultProgram(),
                             {"--port", QString::number(kServerPort)}};
};

}  // namespace tarnwell::road
