/*
 * Runs the application's root view against fake sign-in and registration sources and checks what
 * it does with their states: which route it opens, when it shows the alert, which theme it picks
 * and which connectivity result it keeps. The fakes go into the service locator first, because the
 * root takes its state holders while it is being built. Tests then emit states through the fakes
 * and read the result from the router, the alert or the static connectivity status.
 */
#include "core/presentation/app/app.h"
#include "root_state_holders.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTest>

#include "core/analytics/connectivity_status.h"
#include "core/presentation/app/connectivity_changes.h"
#include "core/presentation/app/top_level_blocs.h"
#include "core/presentation/routes/app_router.h"
#include "core/presentation/routes/app_routes.h"
#include "core/presentation/screens/alert_overlay.h"
#include "core/presentation/theme/app_theme.h"
#include "core/presentation/support/fake_state_sources.h"
#include "core/presentation/support/shell_fixture.h"

namespace tarnwell {
namespace {

using SignInStatus = IAuthenticationStateSource::Status;
using RegistrationKind = IRegistrationStateSource::Kind;
using testing::FakeAuthenticationStateSource;
using testing::FakeRegistrationStateSource;

class AppTest : public testing::ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        // This status is static and outlives a test, so each one starts by clearing it.
        ConnectivityStatus::set(std::nullopt);
        sl().registerLazySingleton<IAuthenticationStateSource>([this] { return signIn_; });
        // Sign-in is one shared object, but each request for a registration source makes a new
        // fake. Keeping them in order lets a test emit through the root's own one,
        // registrations_[0], and count how many were made.
        sl().registerFactory<IRegistrationStateSource>([this] {
            auto made = std::make_shared<FakeRegistrationStateSource>();
            registrations_.push_back(made);
            return made;
        });
    }

    void TearDown() override {
        // The root view goes first, while the services that the base fixture set up are still
        // there.
        app_.reset();
        ShellTest::TearDown();
    }

    // Call this only after the locator holds what the test needs. The reference is valid until
    // app_ is reset or start runs again.
    App& start(QSize size = QSize(1000, 700)) {
        app_ = std::make_unique<App>(&provideRootStateHolders);
        app_->resize(size);
        app_->show();
        settle();
        return *app_;
    }

    QString location() const { return app_->router()->location(); }

    // Searched afresh at each call, and null while no alert is open.
    AlertOverlay* alert() const { return app_->findChild<AlertOverlay*>(); }

    std::shared_ptr<FakeAuthenticationStateSource> signIn_ =
        std::make_shared<FakeAuthenticationStateSource>();
    std::vector<std::shared_ptr<FakeRegistrationStateSource>> registrations_;
    std::unique_ptr<App> app_;
};

TEST_F(AppTest, OpensAtTheWelcomeScreenInEnglishOfNewZealand) {
    App& app = start();
    EXPECT_EQ(location(), QStringLiteral("/"));
    EXPECT_EQ(analytics_->names(), std::vector<QString>{"view_welcome"});
    EXPECT_EQ(app.locale(), QLocale(QLocale::English, QLocale::NewZealand));
    // Both listeners took their state holders while the root was built; the root has its own
    // registration holder.
    EXPECT_EQ(signIn_->listeners.size(), 1u);
    ASSERT_EQ(registrations_.size(), 1u);
    // Asking the root for its holder must give the existing one. The unchanged count below shows
    // that the factory was not called again.
    EXPECT_EQ(app.blocs()->get<IRegistrationStateSource>(), registrations_[0]);
    EXPECT_EQ(registrations_.size(), 1u);
}

TEST_F(AppTest, TheSignInListenerNavigatesOnSignedInAndSignedOutOnly) {
    start();
    struct Step {
        SignInStatus status;
        const char* location;
    };
    // The steps build on one another: failure and initial expect "/check_registration" because the
    // step before went there and they must not move away.
    const std::vector<Step> steps = {
        {SignInStatus::authenticating, "/"},
        {SignInStatus::authenticated, "/check_registration"},
        {SignInStatus::failure, "/check_registration"},
        {SignInStatus::initial, "/check_registration"},
        {SignInStatus::unauthenticated, "/"},
    };
    for (const Step& step : steps) {
        // There is no settle() before the check, so the route must have changed by the time
        // emitStatus returns.
        signIn_->emitStatus(step.status);
        EXPECT_EQ(location(), QString::fromLatin1(step.location)) << int(step.status);
    }
}

TEST_F(AppTest, SigningOutFromAnyScreenReturnsToTheWelcomeScreen) {
    start();
    for (const QString& route :
         {AppRoutes::kHomeNavigation, AppRoutes::kOopsScreen, AppRoutes::kErpInstanceListScreen}) {
        app_->router()->goNamed(route);
        settle();
        // Each round emits the same status, so the listener has to act on every emission and not
        // only when the status differs from the last.
        signIn_->emitStatus(SignInStatus::unauthenticated);
        settle();
        EXPECT_EQ(location(), QStringLiteral("/")) << route.toStdString();
    }
}

TEST_F(AppTest, ARegistrationFailureShowsTheAlertAndOkClosesItOnly) {
    start();
    app_->router()->goNamed(AppRoutes::kErpInstanceListScreen);
    // Kept to show later that the very same page is still there, not a new one at the same route.
    QWidget* beneath = app_->router()->currentPage();
    registrations_[0]->emitOutcome(RegistrationKind::failed,
                                   QStringLiteral("Registration is not allowed"));

    AlertOverlay* shown = alert();
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->isVisible());
    QStringList texts;
    for (const QLabel* label : shown->findChildren<QLabel*>()) {
        texts << label->text();
    }
    EXPECT_EQ(texts, (QStringList{"Error", "Registration is not allowed"}));
    EXPECT_EQ(shown->actionButton()->text(), QStringLiteral("OK"));
    EXPECT_TRUE(shown->actionButton()->isDefault());

    QTest::mouseClick(shown->actionButton(), Qt::LeftButton);
    settle();
    // The alert is looked up again, as shown may point to a deleted widget by now.
    EXPECT_EQ(alert(), nullptr);
    EXPECT_EQ(location(), QStringLiteral("/erp_instance_list_screen"));
    EXPECT_EQ(app_->router()->currentPage(), beneath);
}

TEST_F(AppTest, ATapBesideTheAlertClosesIt) {
    start();
    registrations_[0]->emitOutcome(RegistrationKind::failed, QStringLiteral("No"));
    ASSERT_NE(alert(), nullptr);
    // The click goes to the overlay itself, near its top left corner and away from the message.
    QTest::mouseClick(alert(), Qt::LeftButton, {}, QPoint(5, 5));
    settle();
    EXPECT_EQ(alert(), nullptr);
}

TEST_F(AppTest, ACompletedRegistrationGoesToTheInitialSynchronisationCheck) {
    start();
    // An outcome that is neither a failure nor a completion must leave the route alone.
    registrations_[0]->emitOutcome(RegistrationKind::other);
    EXPECT_EQ(location(), QStringLiteral("/"));
    registrations_[0]->emitOutcome(RegistrationKind::registered);
    EXPECT_EQ(location(), QStringLiteral("/check_app_initial_data_sync"));
    EXPECT_EQ(alert(), nullptr);
}

TEST_F(AppTest, WithoutTheSignInFeatureTheRootStillOpens) {
    sl().reset();
    // The reset also dropped analytics, which the welcome screen needs to record its view.
    sl().registerSingleton<IAnalyticsService>(analytics_);
    start();
    EXPECT_EQ(location(), QStringLiteral("/"));
}

TEST_F(AppTest, TheThemeFollowsTheWindowsClassAndOrientation) {
    // Two conditions decide: upright and wide enough. 1000 by 700 lies on its side and gets the
    // small theme, 700 by 1000 gets the large one, 500 by 1000 is upright but too narrow, and a
    // square window counts as upright.
    App& app = start(QSize(1000, 700));
    EXPECT_EQ(app.theme(), &smallTheme());
    app.resize(700, 1000);
    EXPECT_EQ(app.theme(), &largeTheme());
    app.resize(500, 1000);
    EXPECT_EQ(app.theme(), &smallTheme()) << "a phone never uses the large theme";
    app.resize(1000, 1000);
    EXPECT_EQ(app.theme(), &largeTheme());
}

TEST_F(AppTest, KeepsTheLastConnectivityResultOfEachChange) {
    start();
    EXPECT_FALSE(ConnectivityStatus::latest().has_value());
    ConnectivityChanges::instance().add({ConnectivityResult::wifi, ConnectivityResult::ethernet});
    EXPECT_EQ(ConnectivityStatus::latest(), ConnectivityResult::ethernet);
    // An empty change has no last result, so the earlier ethernet stays.
    ConnectivityChanges::instance().add({});
    EXPECT_EQ(ConnectivityStatus::latest(), ConnectivityResult::ethernet);
    ConnectivityChanges::instance().add({ConnectivityResult::none});
    EXPECT_EQ(ConnectivityStatus::latest(), ConnectivityResult::none);

    // Once the root view is gone, it listens no more.
    app_.reset();
    // With the root gone, this change must leave none in place.
    ConnectivityChanges::instance().add({ConnectivityResult::mobile});
    EXPECT_EQ(ConnectivityStatus::latest(), ConnectivityResult::none);
    ConnectivityStatus::set(std::nullopt);
}

}  // namespace
}  // namespace tarnwell
