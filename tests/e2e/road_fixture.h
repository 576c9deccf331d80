#pragma once

// The roads through the real runner: the application in its own process with its own data
// folders, on the virtual display it is started under, against the local server on the fixed
// port the application is built against.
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
#include <string>

#include "dev_server_process.h"
#include "task_outcome.h"

namespace tarnwell::road {

using Json = nlohmann::ordered_json;
using testing::DevServerProcess;

// The address the application is built against.
constexpr int kServerPort = 8470;
constexpr int kWaitMs = 30000;
// A first run downloads every dataset of the sample organisation.
constexpr int kRunWaitMs = 90000;

// Where the window shows the home screen's tabs, at the runner's 1280 by 720.
inline const QPoint kJobsTab(220, 701);
inline const QPoint kMapTab(505, 701);
inline const QPoint kDataTab(790, 701);
inline const QPoint kAccountTab(1079, 701);

inline const QString kScreenshots = QStringLiteral(TARNWELL_SCREENSHOT_DIR);

// The sample organisation's account with one ERP instance.
inline const Json kOneInstance = {{"oid", "3c9e1b7a-5f24-4d8c-a06e-8b2f4d7c1e93"},
                                  {"name", "Ada Pennick"},
                                  {"email", "ada.pennick@harrowgate-vale.example"}};

inline int run(const QString& program, const QStringList& arguments) {
    return QProcess::execute(program, arguments);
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

    void start() {
        launch();
        ASSERT_TRUE(QTest::qWaitFor([this] { return !windowId().isEmpty(); }, kWaitMs))
            << "the window never became visible\n"
            << output_.toStdString();
        // The first frame follows the window.
        QTest::qWait(1500);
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
        ASSERT_TRUE(process_.waitForStarted(kWaitMs));
    }

    // SIGKILL, as a crash or a killed session ends it: nothing of the program runs after it.
    void kill() {
        if (process_.state() == QProcess::NotRunning) {
            return;
        }
        process_.kill();
        process_.waitForFinished(kWaitMs);
        endedCleanly_ = false;
        QObject::disconnect(&process_, nullptr, nullptr, nullptr);
    }

    // Whether the program ended by itself within the wait, and with which code.
    bool waitForExit() {
        return QTest::qWaitFor([this] { return process_.state() == QProcess::NotRunning; },
                               kWaitMs);
    }
    int exitCode() const { return process_.exitCode(); }

    void stop() {
        if (process_.state() == QProcess::NotRunning) {
            return;
        }
        process_.terminate();
        endedCleanly_ = process_.waitForFinished(kWaitMs);
        if (!endedCleanly_) {
            process_.kill();
            process_.waitForFinished(kWaitMs);
        }
        endedCleanly_ = endedCleanly_ && process_.exitStatus() == QProcess::NormalExit
                        && process_.exitCode() == 0;
        QObject::disconnect(&process_, nullptr, nullptr, nullptr);
    }
    // Whether the last stop ended the program as closing its window does: by itself, with
    // exit code 0, not by a crash or a kill.
    bool endedCleanly() const { return endedCleanly_; }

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
            QTest::qWait(50);
        }
        run(QStringLiteral("xdotool"), {"mouseup", "1"});
        if (!heldKey.isEmpty()) {
            run(QStringLiteral("xdotool"), {"keyup", heldKey});
        }
    }

    // The main window alone as <prefix><name>.png in the screenshot folder; its picture.
    QImage windowScreenshot(const QString& prefix, const QString& name) const {
        QDir().mkpath(kScreenshots);
        const QString path = kScreenshots + QLatin1Char('/') + prefix + name + ".png";
        run(QStringLiteral("import"), {"-window", windowId(), path});
        return QImage(path);
    }

    bool logged(const QString& text) const { return output_.contains(text.toUtf8()); }
    int timesLogged(const QString& text) const { return output_.count(text.toUtf8()); }
    bool waitForLog(const QString& text) {
        return QTest::qWaitFor([&] { return logged(text); }, kWaitMs);
    }
    bool waitForLogCount(const QString& text, int count) {
        return QTest::qWaitFor([&] { return timesLogged(text) >= count; }, kWaitMs);
    }
    QString output() const { return QString::fromUtf8(output_); }

private:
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

    // The home screen's tab bar is there: its account tab opens the account screen.
    void openAccountTab(RunningApp& app) {
        app.click(kAccountTab.x(), kAccountTab.y());
        ASSERT_TRUE(app.waitForLog(QStringLiteral("view_userSettings")))
            << "the home screen's tab bar\n"
            << app.output().toStdString();
        QTest::qWait(1500);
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

    // The sample account signed in through the welcome screen's button, its only instance
    // registered, and the first-run synchronisation ended with "Next" on the home screen.
    void signInAndSynchroniseFirstRun(RunningApp& app) {
        signInAs(kOneInstance);
        app.start();
        app.press({"Tab", "space"});
        ASSERT_TRUE(waitForRegistration()) << app.output().toStdString();
        ASSERT_TRUE(app.waitForLog(QStringLiteral("view_devChoice")));
        QTest::qWait(2000);
        synchroniseFirstRun(app);
        // "Next" to the home screen, which opens on the jobs tab.
        app.press({"Tab", "space"});
        QTest::qWait(2500);
    }

    bool waitForRegistration() {
        return QTest::qWaitFor(
            [this] { return settingsOf(home_.path()).contains("registration_code"); }, kWaitMs);
    }

    QTemporaryDir home_;
    DevServerProcess server_{DevServerProcess::defaultProgram(),
                             {"--port", QString::number(kServerPort)}};
};

}  // namespace tarnwell::road
