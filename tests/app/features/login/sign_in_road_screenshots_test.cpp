// Renders the screens of the sign-in road in the three device variants into PNG files for
// review, each checked to hold a picture rather than one colour.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>
#include <functional>

#include "core/presentation/app/top_level_blocs.h"
#include "core/presentation/assets/app_assets.h"
#include "core/presentation/screens/circular_progress_indicator.h"
#include "core/presentation/support/screenshot_capture.h"
#include "core/presentation/support/shell_fixture.h"
#include "core/presentation/theme/app_fonts.h"
#include "core/presentation/theme/app_theme.h"
#include "core/presentation/theme/theme_style_sheet.h"
#include "core/utils/shared_preferences.h"
#include "features/authentication/data/registration_local_storage.h"
#include "features/authentication/features/check_registration/presentation/checking_user_registration_screen.h"
#include "features/authentication/features/check_registration/presentation/oid_db_query_failed_screen.h"
#include "features/erp_instance/presentation/device_erp_instance_list.h"
#include "features/login/presentation/device_external_login_screen.h"
#include "features/login/presentation/local_authentication/device_create_local_authentication.h"
#include "features/login/support/sign_in_road_fakes.h"
#include "features/onboarding_data_synchronisation/presentation/device_onboarding_data_synchronisation.h"
#include "features/users/user_profile/presentation/device_user_account.h"
#include "root_state_holders.h"

namespace tarnwell {
namespace {

using GetList = testing::FakeUseCase<std::vector<ErpInstance>, NoParams>;

// Each picture follows the same path: the test sets the sign-in state, then capture() builds a
// fresh screen in a fresh window, waits until it is drawn and saves it. Only the state holder and
// the preferences store last from one picture to the next.
class SignInRoadScreenshotsTest : public testing::ShellTest {
protected:
    // Runs once, before the first test of the suite. mkpath also creates missing parent folders
    // and succeeds when the folder already exists.
    static void SetUpTestSuite() {
        AppFonts::load(QStringLiteral(TARNWELL_FONTS_DIR));
        AppAssets::setFolder(QStringLiteral(TARNWELL_ASSETS_DIR));
        QDir().mkpath(QStringLiteral(TARNWELL_SCREENSHOT_DIR));
    }

    void SetUp() override {
        ShellTest::SetUp();
        // Without a temporary folder the store would have nowhere to load from. A failure here
        // leaves SetUp early, and the test body does not run.
        ASSERT_TRUE(folder_.isValid());
        SharedPreferences& store = SharedPreferences::instance();
        // The store is a single shared instance. It is pointed at the temporary folder before the
        // sample account is written to it.
        store.load(folder_.path());
        testing::storeSampleAccount(store);
        testing::registerIdleFirstRunSynchronisation();
    }
    void TearDown() override {
        // Lets go of the folder while it still exists: folder_ is removed only when the fixture is
        // destroyed, after TearDown. It also keeps the sample account from staying loaded in the
        // shared store.
        SharedPreferences::instance().unload();
        ShellTest::TearDown();
    }

    // Shows the screen in a window of the variant's size with the application's look, saves
    // it and checks that it holds more than one colour.
    void capture(const QString& name, const testing::ScreenshotVariant& variant,
                 const std::function<QWidget*()>& screen) {
        // Owns blocs, the layout and the screen, so all of them are gone when capture() returns.
        QWidget window;
        auto* blocs = new TopLevelBlocs(&window);
        provideRootStateHolders(*blocs);
        blocs->provide<AuthenticationStateHolder>(signIn_);
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        // The factory is called here and not by the test, so the holders are already in place when
        // the screen is built. addWidget then gives the parentless screen to the window.
        layout->addWidget(screen());
        window.resize(variant.size);
        // Comes after the resize and after the screen is added, so the theme is worked out for a
        // window of the variant's size and the style covers the finished tree.
        ThemeStyleSheet::apply(&window, getAppTheme(&window));
        window.show();
        settle();
        // A waiting screen's progress indicator turns for as long as it is shown.
        QList<QWidget*> turning;
        for (QWidget* indicator : window.findChildren<CircularProgressIndicator*>()) {
            turning.append(indicator);
        }
        // The turning indicators are passed along because a wait for the whole window to come to
        // rest could not end while they turn. A failed wait is reported, but the picture is still
        // saved.
        EXPECT_TRUE(testing::waitUntilDrawnAtRestAround(window, turning)) << name.toStdString();
        // The name joins the screen and the variant, so "welcome" becomes sign_in_road_welcome_
        // followed by the variant's name.
        testing::saveScreenshot(&window,
                                QStringLiteral("sign_in_road_%1_%2").arg(name, variant.name),
                                testing::Drawing::live);
    }

    // Signed in, the welcome screen would show the registration check; here it shows nothing.
    QWidget* welcomeScreen() {
        // The empty widget belongs to the parent it is given, like any child widget.
        auto noCheck = [](QWidget* parent) {
            return new QWidget(parent);
        };
        return new DeviceExternalLoginScreen(ExternalLoginSources{signIn_, noCheck});
    }

    QTemporaryDir folder_;
    // Shared by all captures, so a state set for one screen stays until the next set() or
    // signInAs().
    std::shared_ptr<testing::FakeAuthenticationStateHolder> signIn_ =
        std::make_shared<testing::FakeAuthenticationStateHolder>();
};

TEST_F(SignInRoadScreenshotsTest, EveryScreenInEveryVariant) {
    // The first two entries share a tenant and differ only in their code, so the picker has to
    // show both.
    const std::vector<ErpInstance> instances = {
        testing::instance("Bramblemoor Water Trust", "BMWT-DEV"),
        testing::instance("Bramblemoor Water Trust", "BMWT-PROD"),
        testing::instance("Harrowgate Vale District Council", "HVDC-TEST")};
    for (const testing::ScreenshotVariant& variant : testing::kScreenshotVariants) {
        SCOPED_TRACE(variant.name);
        // Needed on every round, since the round before ended with a signed-in user.
        signIn_->set(testing::FakeAuthenticationStateHolder::withStatus(
            AuthenticationStatus::unauthenticated));
        capture("welcome", variant, [this] { return welcomeScreen(); });
        signIn_->set(testing::FakeAuthenticationStateHolder::withStatus(
            AuthenticationStatus::authenticating));
        capture("signing_in", variant, [this] { return welcomeScreen(); });
        signIn_->set(AuthenticationState::failure(
            QStringLiteral("Token json is invalid: unexpected end of input"),
            oauth::ErrorType::invalidJson));
        capture("login_error", variant, [this] { return welcomeScreen(); });
        capture("local_authentication", variant,
                [] { return new DeviceCreateLocalAuthentication(); });
        capture("checking_registration", variant, [] {
            return new CheckingUserRegistrationScreen(
                QStringLiteral("3c9e1b7a-5f24-4d8c-a06e-8b2f4d7c1e93"),
                QStringLiteral("Ada Pennick"));
        });
        // Both callbacks are empty because nothing is pressed while the picture is taken.
        capture("registration_check_failed", variant, [] {
            return new OidDbQueryFailedScreen(
                QStringLiteral("Query oid from db failed on exception: disk I/O error"), {[] {},
                                                                                          [] {
                                                                                          }});
        });
        // The pictures from here to the end of the round are taken with this user signed in.
        signIn_->signInAs(QStringLiteral("oid-1"), QStringLiteral("Tomas Reyburn"));
        // Capturing by reference is enough, because capture() calls the factory before it returns.
        capture("erp_instance_picker", variant, [&] {
            auto cubit =
                std::make_shared<ErpInstanceListCubit>(std::make_shared<GetList>(Right(instances)));
            return new DeviceErpInstanceList(
                cubit, {signIn_, std::make_shared<testing::FakeRegistrationStarter>()});
        });
        capture("first_run_synchronisation", variant,
                [] { return new DeviceOnboardingDataSynchronisation(); });
        capture("account", variant, [] { return new DeviceUserAccount(nullptr); });
    }
}

}  // namespace
}  // namespace tarnwell
