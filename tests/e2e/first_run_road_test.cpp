// The first run's road through the real runner when the program does not end as it should: a
// first-run synchronisation cut short by SIGKILL is taken up again at the next start, and a
// second start on the same data folder is refused while the first runs.
#include <QProcess>

#include "road_fixture.h"

namespace tarnwell {
namespace {

using road::Json;
using road::kFirstRunCompleted;
using road::kFirstRunScreenShown;
using road::kHomeShown;
using road::kOneInstance;
using road::RunningApp;
using testing::waitUntil;

const std::string kApi = "/api/HVDC-PROD/";
// The species library comes after the record classifications, the health-and-safety records,
// the properties, the jobs and the contacts.
const std::string kSpecies = kApi + "species-library/";

void screenshot(const QString& name) {
    road::screenshot(QStringLiteral("first_run_road_"), name);
}

class FirstRunRoadTest : public road::RoadTest {
protected:
    // The GET requests the server was sent below a path.
    std::vector<Json> getsUnder(const std::string& prefix) const {
        std::vector<Json> found;
        for (const Json& request : server_.requests()) {
            if (request.value("method", "") == "GET"
                && request.value("path", "").starts_with(prefix)) {
                found.push_back(request);
            }
        }
        return found;
    }
    int getsTo(const std::string& path) const { return requestsTo("GET " + path); }

    // "Sync Data" on the first-run screen shown, until the run is seen at the server.
    void pressSyncData(RunningApp& app, int recordClassificationsBefore) {
        ASSERT_TRUE(app.waitForLog(kFirstRunScreenShown)) << "the first-run screen";
        ASSERT_TRUE(app.waitForWindowAtRest());
        app.press({"Tab", "space"});
        ASSERT_TRUE(waitForRequests("GET " + kApi + "record-classification",
                                    recordClassificationsBefore + 1))
            << app.output().toStdString();
    }

    // The query the last request to the path was sent with.
    std::string lastQueryOf(const std::string& path) const {
        const std::vector<Json> sent = requestsOf("GET " + path);
        return sent.empty() ? std::string() : sent.back().value("query", "");
    }
};

// Killed while the species library downloads: the next start shows the first-run screen again
// instead of the home screen, and its run goes on from what the first one stored (the record
// classifications since their download, the species in full); once that run has ended, the
// start after it opens the home screen.
TEST_F(FirstRunRoadTest, AFirstRunCutShortIsTakenUpAgainAtTheNextStart) {
    signInAs(kOneInstance);
    // The first species page is held long past the kill (the longest delay the server takes).
    server_.addFault(
        {{"method", "GET"}, {"path", kSpecies + "*"}, {"delayMs", 60000}, {"times", 1}});
    RunningApp app(home_.path());
    ASSERT_NO_FATAL_FAILURE(app.start());
    ASSERT_NO_FATAL_FAILURE(signInToTheFirstRun(app));
    ASSERT_NO_FATAL_FAILURE(pressSyncData(app, 0));
    ASSERT_TRUE(waitUntil([&] { return !getsUnder(kSpecies).empty(); }, "the species library"))
        << app.output().toStdString();
    EXPECT_EQ(getsTo(kApi + "contacts"), 1) << "the datasets before it are stored";
    screenshot(QStringLiteral("01_killed_during_the_species_library"));
    app.kill();
    server_.clearFaults();

    ASSERT_NO_FATAL_FAILURE(app.start());
    ASSERT_TRUE(app.waitForLog(kFirstRunScreenShown)) << "the first-run screen after the start";
    ASSERT_TRUE(app.waitForWindowAtRest());
    screenshot(QStringLiteral("02_first_run_screen_again"));
    ASSERT_NO_FATAL_FAILURE(pressSyncData(app, 1));
    EXPECT_NE(lastQueryOf(kApi + "record-classification").find("modifiedSince="), std::string::npos)
        << "the record classifications stored before the kill are asked for since then: "
        << lastQueryOf(kApi + "record-classification");
    ASSERT_TRUE(waitForRequests("GET " + kApi + "file-info", 1)) << app.output().toStdString();
    // The species library had no page stored, so it comes in full.
    const std::vector<Json> species = getsUnder(kSpecies);
    ASSERT_GE(species.size(), 2u);
    EXPECT_EQ(species.back().value("query", "").find("modifiedSince="), std::string::npos)
        << species.back().dump();
    // "Next" once the run shows it, which is after its end is stored; the home screen's account
    // tab then answers.
    ASSERT_TRUE(app.waitForLog(kFirstRunCompleted));
    ASSERT_TRUE(app.waitForWindowAtRest());
    ASSERT_TRUE(app.waitForNextLog(kHomeShown, [&] {
        app.press({"Tab", "space"});
    })) << "the home screen after the run";
    ASSERT_TRUE(app.waitForWindowAtRest());
    ASSERT_NO_FATAL_FAILURE(openAccountTab(app));
    screenshot(QStringLiteral("03_home_after_the_run"));
    app.stop();
    EXPECT_TRUE(app.endedCleanly()) << app.output().toStdString();

    const int recordClassifications = getsTo(kApi + "record-classification");
    ASSERT_NO_FATAL_FAILURE(app.start());
    ASSERT_TRUE(app.waitForLog(kHomeShown));
    ASSERT_NO_FATAL_FAILURE(openAccountTab(app));
    screenshot(QStringLiteral("04_home_at_the_next_start"));
    EXPECT_EQ(getsTo(kApi + "record-classification"), recordClassifications)
        << "no third first run";
    app.stop();
}

// While the program runs, a second start on its data folder tells the user and ends, without
// showing its window; after a kill the folder is free for the next start.
TEST_F(FirstRunRoadTest, ASecondStartOnTheSameDataFolderIsRefusedWhileTheFirstRuns) {
    RunningApp first(home_.path());
    ASSERT_NO_FATAL_FAILURE(first.start());
    RunningApp second(home_.path());
    ASSERT_NO_FATAL_FAILURE(second.launch());
    ASSERT_TRUE(second.waitForLog(QStringLiteral("Tarnwell is already running")))
        << second.output().toStdString();
    QString notice;
    ASSERT_TRUE(waitUntil(
        [&] {
            QProcess search;
            search.start(QStringLiteral("xdotool"),
                         {"search", "--onlyvisible", "--name", "^Tarnwell is already running$"});
            search.waitForFinished(testing::remainingTestWaitMs());
            notice =
                QString::fromUtf8(search.readAllStandardOutput()).split('\n').value(0).trimmed();
            return !notice.isEmpty();
        },
        "the notice for the user"));
    screenshot(QStringLiteral("10_second_start_refused"));
    road::run(QStringLiteral("xdotool"), {"windowactivate", "--sync", notice});
    road::run(QStringLiteral("xdotool"), {"key", "Return"});
    ASSERT_TRUE(second.waitForExit()) << second.output().toStdString();
    EXPECT_EQ(second.exitCode(), 4);
    EXPECT_FALSE(first.windowId().isEmpty()) << "the first one runs on";

    first.kill();
    RunningApp third(home_.path());
    ASSERT_NO_FATAL_FAILURE(third.start());
    EXPECT_FALSE(third.logged(QStringLiteral("already running"))) << third.output().toStdString();
    third.stop();
    EXPECT_TRUE(third.endedCleanly()) << third.output().toStdString();
}

}  // namespace
}  // namespace tarnwell
