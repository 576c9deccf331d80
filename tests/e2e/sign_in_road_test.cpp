#include <gtest/gtest.h>

#include "road_fixture.h"
#include "test_deadline.h"
#include "wait_until.h"

namespace tarnwell {
namespace {

using road::Json;
using road::kFirstRunCompleted;
using road::kFirstRunIncomplete;
using road::kFirstRunScreenShown;
using road::kHomeShown;
using road::kOneInstance;
using road::kWelcomeShown;
using road::RunningApp;
using road::settingsOf;
using testing::waitUntil;

// The account menu's button at the right end of the user information.
const QPoint kAccountMenu(1235, 44);
// The menu's first entry, "Sign out": the menu opens 5 below the 40-high button, lined up 16
// beyond its right edge, and its entries are 58 high.
const QPoint kSignOutEntry(1140, 98);

// The sample organisation's other accounts: one with three ERP instances, one with none.
const Json kThreeInstances = {{"oid", "9a4d6e2f-1b83-4c5a-9e70-d6c3b8f2a147"},
                              {"name", "Tomas Reyburn"},
                              {"email", "tomas.reyburn@harrowgate-vale.example"}};
const Json kNoInstance = {{"oid", "77777777-0000-4000-8000-000000000077"},
                          {"name", "Nell Outsider"},
                          {"email", "nell.outsider@example.org"}};

void screenshot(const QString& name) {
    road::screenshot(QStringLiteral("sign_in_road_"), name);
}

using SignInRoadTest = road::RoadTest;

// Sign-in through the real window, automatic registration of the only instance, the first-run
// synchronisation against the local server to "Completed" and "Next", the home screen after a
// restart without signing in or synchronising again, and sign-out.
TEST_F(SignInRoadTest, AUserWithOneInstanceIsRegisteredSynchronisesAndStaysSignedIn) {
    signInAs(kOneInstance);
    RunningApp app(home_.path());
    ASSERT_NO_FATAL_FAILURE(app.start());
    ASSERT_TRUE(app.waitForLog(kWelcomeShown));
    screenshot(QStringLiteral("01_welcome"));

    ASSERT_NO_FATAL_FAILURE(signInToTheFirstRun(app));
    screenshot(QStringLiteral("02_first_run_synchronisation"));
    EXPECT_EQ(identityCount("signInPage"), 1);
    EXPECT_EQ(requestsTo("POST /api/HVDC-PROD/registrations"), 1);
    EXPECT_EQ(settingsOf(home_.path()).value("erp_instance_code", ""), "HVDC-PROD");

    // "Sync Data", the page's one button.
    ASSERT_NO_FATAL_FAILURE(synchroniseFirstRun(app));
    screenshot(QStringLiteral("03_first_run_completed"));
    EXPECT_EQ(requestsTo("GET /api/HVDC-PROD/contacts"), 1);
    EXPECT_EQ(requestsTo("GET /api/HVDC-PROD/job-resource-bookings"), 1);
    // "Next", the one button left that takes a press.
    ASSERT_TRUE(app.waitForNextLog(kHomeShown, [&] { app.press({"Tab", "space"}); }));
    ASSERT_TRUE(app.waitForWindowAtRest());
    screenshot(QStringLiteral("04_home_after_first_run"));
    ASSERT_NO_FATAL_FAILURE(openAccountTab(app));
    app.stop();
    // Its database open since the first run, the program still closes cleanly.
    EXPECT_TRUE(app.endedCleanly()) << app.output().toStdString();

    ASSERT_NO_FATAL_FAILURE(app.start());
    ASSERT_TRUE(app.waitForLog(kHomeShown));
    ASSERT_TRUE(app.waitForWindowAtRest());
    screenshot(QStringLiteral("05_home_after_restart"));
    EXPECT_EQ(identityCount("signInPage"), 1) << "no sign-in after the restart";
    EXPECT_EQ(requestsTo("POST /api/HVDC-PROD/registrations"), 1);
    EXPECT_FALSE(app.logged(QStringLiteral("view_devChoice")));
    EXPECT_EQ(requestsTo("GET /api/HVDC-PROD/contacts"), 1) << "no second first run";

    ASSERT_NO_FATAL_FAILURE(openAccountTab(app));
    screenshot(QStringLiteral("06_account"));

    // "Sign out", the menu's first entry.
    ASSERT_TRUE(RunningApp::waitForWindowChange([&] { app.click(kAccountMenu); }))
        << "the account menu";
    screenshot(QStringLiteral("07_account_menu"));
    ASSERT_TRUE(app.waitForNextLog(kWelcomeShown, [&] { app.click(kSignOutEntry); }))
        << "the welcome screen after the sign-out";
    EXPECT_TRUE(
        waitUntil([this] { return !settingsOf(home_.path()).contains("registration_code"); },
                  "the sign-out to clear the registration context"));
    ASSERT_TRUE(app.waitForWindowAtRest());
    screenshot(QStringLiteral("08_welcome_after_sign_out"));

    // The session cookie went with the sign-out: the sign-in page is shown again, and the known
    // account's registration is restored without a new one.
    ASSERT_TRUE(app.waitForNextLog(kHomeShown, [&] { app.press({"Tab", "space"}); }));
    EXPECT_EQ(identityCount("signInPage"), 2);
    ASSERT_TRUE(waitForRegistration());
    EXPECT_EQ(requestsTo("POST /api/HVDC-PROD/registrations"), 1);
    ASSERT_TRUE(app.waitForWindowAtRest());
    screenshot(QStringLiteral("09_home_after_second_sign_in"));
    app.stop();
    EXPECT_TRUE(app.endedCleanly()) << app.output().toStdString();
}

// One dataset path failing: "Sync Incomplete", then "Oops" with its "View Details" line and
// "Skip" to the home screen; the datasets that arrived open the home screen at the next start.
TEST_F(SignInRoadTest, AFailedFirstRunShowsItsDetailsAndSkipsToTheHomeScreen) {
    signInAs(kOneInstance);
    server_.addFault({{"method", "GET"}, {"path", "/api/HVDC-PROD/contacts"}, {"status", 503}});
    RunningApp app(home_.path());
    ASSERT_NO_FATAL_FAILURE(app.start());
    ASSERT_NO_FATAL_FAILURE(signInToTheFirstRun(app));

    ASSERT_TRUE(
        app.waitForNextLog(QStringLiteral("First-run synchronisation: failure detected"), [&] {
            app.press({"Tab", "space"});
        }));
    screenshot(QStringLiteral("10_first_run_sync_incomplete"));
    ASSERT_TRUE(app.waitForLog(kFirstRunIncomplete));
    ASSERT_TRUE(app.waitForWindowAtRest());
    screenshot(QStringLiteral("11_first_run_oops"));
    EXPECT_FALSE(app.logged(kFirstRunCompleted));

    // "Skip", one step on from "Try Again".
    ASSERT_TRUE(app.waitForNextLog(kHomeShown, [&] { app.press({"Tab", "space"}); }));
    ASSERT_TRUE(app.waitForWindowAtRest());
    screenshot(QStringLiteral("12_home_after_skip"));
    ASSERT_NO_FATAL_FAILURE(openAccountTab(app));
    app.stop();

    ASSERT_NO_FATAL_FAILURE(app.start());
    ASSERT_TRUE(app.waitForLog(kHomeShown));
    ASSERT_NO_FATAL_FAILURE(openAccountTab(app));
    EXPECT_EQ(requestsTo("GET /api/HVDC-PROD/contacts"), 1) << "no second first run";
}

// Several instances: the picker, whose "Next" registers the first entry once however often it
// is pressed while the registration runs.
TEST_F(SignInRoadTest, AUserWithSeveralInstancesChoosesOneAndOnePressRegistersOnce) {
    signInAs(kThreeInstances);
    server_.addFault({{"method", "POST"}, {"path", "/api/*"}, {"delayMs", 1500}});
    RunningApp app(home_.path());
    ASSERT_NO_FATAL_FAILURE(app.start());
    ASSERT_TRUE(app.waitForLog(kWelcomeShown));
    app.press({"Tab", "space"});
    ASSERT_TRUE(app.waitForLog(QStringLiteral("view_devChoice")));
    ASSERT_TRUE(app.waitForLog(QStringLiteral("ERP instance list: 3 instances")));
    ASSERT_TRUE(app.waitForWindowAtRest());
    screenshot(QStringLiteral("08_erp_instance_picker"));
    EXPECT_EQ(requestsTo("GET /api/"), 1);

    app.press({"Tab", "Tab", "space", "space", "space"});
    ASSERT_TRUE(waitForRegistration());
    ASSERT_TRUE(app.waitForLog(kFirstRunScreenShown));
    ASSERT_TRUE(app.waitForWindowAtRest());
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
    ASSERT_NO_FATAL_FAILURE(app.start());
    ASSERT_TRUE(app.waitForLog(kWelcomeShown));
    app.press({"Tab", "space"});
    ASSERT_TRUE(app.waitForLog(QStringLiteral("view_noPermissions")));
    ASSERT_TRUE(app.waitForWindowAtRest());
    screenshot(QStringLiteral("10_no_access"));
    EXPECT_EQ(app.timesLogged(QStringLiteral("view_noPermissions")), 1);
    EXPECT_FALSE(settingsOf(home_.path()).contains("registration_code"));
}

TEST_F(SignInRoadTest, AServerOutageDuringTheListShowsAnErrorNotTheNoAccessScreen) {
    signInAs(kThreeInstances);
    server_.addFault({{"method", "GET"}, {"path", "/api/"}, {"status", 503}});
    RunningApp app(home_.path());
    ASSERT_NO_FATAL_FAILURE(app.start());
    ASSERT_TRUE(app.waitForLog(kWelcomeShown));
    app.press({"Tab", "space"});
    ASSERT_TRUE(app.waitForLog(QStringLiteral("erp_instance_list_error")));
    ASSERT_TRUE(app.waitForWindowAtRest());
    screenshot(QStringLiteral("11_list_outage"));
    EXPECT_FALSE(app.logged(QStringLiteral("view_noPermissions")));
    EXPECT_FALSE(settingsOf(home_.path()).contains("registration_code"));
}

}  // namespace
}  // namespace tarnwell
