/*
 * Checks which page the start-up check shows after asking whether the stored instance and user
 * have synchronised: home, the first-run synchronisation or an error label. SetUp() stores the
 * pair 3 and 8, and shownFor() sets the fake's answer, builds the check and waits for its page.
 * The fake also records its calls, so the tests can tell what was asked, or that nothing was.
 */
#include "features/authentication/features/check_registration/presentation/check_app_initial_data_sync.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

#include "core/error/failures.h"
#include "core/presentation/support/shell_fixture.h"
#include "core/utils/shared_preferences.h"
#include "features/authentication/data/registration_local_storage.h"
#include "features/home/presentation/home_navigation.h"
#include "features/login/support/sign_in_road_fakes.h"
#include "features/onboarding_data_synchronisation/presentation/device_onboarding_data_synchronisation.h"
#include "support/fake_crash_reporter.h"
#include "test_deadline.h"

namespace tarnwell {
namespace {

using IsDataSynced = testing::FakeUseCase<bool, UserQueryParams>;

class CheckAppInitialDataSyncTest : public testing::ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        ASSERT_TRUE(folder_.isValid());
        SharedPreferences::instance().load(folder_.path());
        testing::registerIdleFirstRunSynchronisation();
        // The ids are stored as doubles and must come back as whole numbers, since the query is
        // expected to carry {3, 8}.
        SharedPreferences::instance().setDouble(RegistrationLocalStorage::kErpInstanceId, 3);
        SharedPreferences::instance().setDouble(RegistrationLocalStorage::kUserId, 8);
    }
    // The preferences are one shared instance that outlives the test, so they are unloaded here,
    // while the temporary folder still exists.
    void TearDown() override {
        SharedPreferences::instance().unload();
        ShellTest::TearDown();
    }

    // What the check shows once its answer has come.
    QWidget* shownFor(IsDataSynced::Result answer) {
        // The answer is set before the check is built, so it is ready however early the check
        // asks.
        isDataSynced_->answer(std::move(answer));
        CheckAppInitialDataSync::NextPages next{
            .home = [](QWidget* parent) { return new HomeNavigation({}, parent); },
            .firstRunSynchronisation =
                [](QWidget* parent) { return new DeviceOnboardingDataSynchronisation(parent); },
        };
        // The window owns every check built here. A second call in one test adds another check
        // beside the first, and the page returned belongs to the newest.
        auto* check = new CheckAppInitialDataSync(isDataSynced_, std::move(next), &window_);
        window_.layout()->addWidget(check);
        window_.show();
        // A page without an object name counts as still waiting, so each page that can be the
        // outcome needs a name. EXPECT is used because ASSERT cannot stand in a function that
        // returns a value.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !check->current()->objectName().isEmpty(); },
                                    tarnwell::testing::remainingTestWaitMs()));
        return check->current();
    }

    QTemporaryDir folder_;
    QWidget window_;
    // Needs window_ to be constructed already, so it must stay declared after it; the window then
    // owns the layout.
    QVBoxLayout* layout_ = new QVBoxLayout(&window_);
    testing::FakeCrashReporter crashReporter_;
    std::shared_ptr<IsDataSynced> isDataSynced_ = std::make_shared<IsDataSynced>(Right(false));
};

TEST_F(CheckAppInitialDataSyncTest, AsksForTheStoredPairAndShowsHomeOnlyWhenItHasSynchronised) {
    struct Case {
        bool synced;
        const char* shown;
    };
    for (const Case& c :
         {Case{true, "homeNavigation"}, Case{false, "DeviceOnboardingDataSynchronisation"}}) {
        SCOPED_TRACE(c.shown);
        EXPECT_EQ(shownFor(Right(c.synced))->objectName(), QString::fromLatin1(c.shown));
    }
    // One entry for each of the two cases: every check asks exactly once, with the stored instance
    // first and the user second.
    const std::vector<UserQueryParams> expected = {{3, 8}, {3, 8}};
    EXPECT_EQ(isDataSynced_->calls, expected);
}

TEST_F(CheckAppInitialDataSyncTest, AFailedQueryShowsTheErrorInsteadOfAScreen) {
    // The failure's own text, "no such table", does not reach the label, which shows just a
    // general error; the crash reporter gets one report.
    QWidget* shown = shownFor(Left(DBFailure(QStringLiteral("no such table"))));
    ASSERT_EQ(shown->objectName(), QStringLiteral("dataSyncCheckError"));
    EXPECT_EQ(qobject_cast<QLabel*>(shown)->text(), QStringLiteral("Error CustomException"));
    ASSERT_EQ(crashReporter_.reports.size(), 1u);
    EXPECT_EQ(crashReporter_.reports[0].error, QStringLiteral("Get parsed result failed."));

    // A query that throws is treated differently from one that returns a failure: here the
    // exception's text does appear in the label. The Right(true) passed below does not count while
    // the fake throws.
    isDataSynced_->throwing = QStringLiteral("database is locked");
    shown = shownFor(Right(true));
    EXPECT_EQ(qobject_cast<QLabel*>(shown)->text(),
              QStringLiteral("Error Exception: database is locked"));
}

TEST_F(CheckAppInitialDataSyncTest, WithoutAStoredContextNothingIsAsked) {
    // Only the user id is removed and instance 3 stays, so half a pair is already enough for the
    // error page. The fake would have answered true, but it must not be asked.
    SharedPreferences::instance().remove(RegistrationLocalStorage::kUserId);
    EXPECT_EQ(shownFor(Right(true))->objectName(), QStringLiteral("dataSyncCheckError"));
    EXPECT_TRUE(isDataSynced_->calls.empty());
}

}  // namespace
}  // namespace tarnwell
