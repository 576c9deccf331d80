/*
 * Drives an AppRouter in a plain window through named navigations and checks the page it shows,
 * its location and stack, and the analytics events recorded on the way. A test calls goNamed,
 * usually lets deferred work run with settle(), then compares the type of the current page or the
 * fake service's event list. The service locator and the screen tracker are process-wide state,
 * which the ShellTest base resets before and after each test, so a test's events start from an
 * empty previous screen.
 */
#include "core/presentation/routes/app_router.h"

#include <gtest/gtest.h>

#include <QPointer>

#include "core/analytics/screen_tracker.h"
#include "core/presentation/routes/app_routes.h"
#include "core/presentation/routes/route_table.h"
#include "core/presentation/screens/error_card.h"
#include "core/presentation/screens/placeholder_screen.h"
#include "features/home/presentation/home_navigation.h"
#include "features/oops/presentation/device_oops.h"
#include "core/presentation/support/shell_fixture.h"

namespace tarnwell {
namespace {

using testing::LoggedEvent;

class AppRouterTest : public testing::ShellTest {
protected:
    void SetUp() override {
        // The base goes first: it clears the locator and registers the recording analytics service
        // before the router exists.
        ShellTest::SetUp();
        window_.resize(1000, 700);
        router_ = new AppRouter(&window_);
        window_.show();
    }

    template <typename T>
    T* page() const {
        // The cast gives null both for a page of another type and for no page, so one null check
        // covers the two.
        return dynamic_cast<T*>(router_->currentPage());
    }

    QWidget window_;
    AppRouter* router_ = nullptr;
};

TEST_F(AppRouterTest, TheTableHoldsTheRootAndTenNamedRoutesUnderIt) {
    const std::vector<Route>& routes = RouteTable::routes();
    ASSERT_EQ(routes.size(), 11u);
    EXPECT_EQ(routes[0].name, QStringLiteral("welcome_screen"));
    EXPECT_EQ(routes[0].location, QStringLiteral("/"));
    const QStringList named = {"check_registration",
                               "check_app_initial_data_sync",
                               "sync_data_to_start",
                               "erp_instance_list_screen",
                               "create_local_authentication_screen",
                               "home_navigation",
                               "oops_screen",
                               "app_crash",
                               "pin_location_screen",
                               "job_location_details_map_screen"};
    // The root takes slot 0, so named[0], "check_registration", is compared with routes[1] and
    // "/check_registration". The size assertion above keeps index + 1, at most 10, in range.
    for (int index = 0; index < named.size(); ++index) {
        EXPECT_EQ(routes[index + 1].name, named[index]);
        EXPECT_EQ(routes[index + 1].location, QLatin1Char('/') + named[index]);
    }
    EXPECT_THROW(router_->goNamed(QStringLiteral("nowhere")), std::invalid_argument);
}

TEST_F(AppRouterTest, EachNavigationReplacesTheScreenAndRecordsItsScreenOnce) {
    router_->goNamed(AppRoutes::kWelcomeScreen);
    // A QPointer turns null when its widget is deleted, so the check below can see the deletion
    // without touching a dangling pointer.
    QPointer<QWidget> welcome = router_->currentPage();
    // Building the current page again records nothing.
    router_->goNamed(AppRoutes::kWelcomeScreen);
    router_->goNamed(AppRoutes::kOopsScreen);
    settle();

    EXPECT_TRUE(welcome.isNull()) << "the welcome page is replaced, not kept beneath";
    EXPECT_NE(page<DeviceOops>(), nullptr);
    EXPECT_EQ(router_->location(), QStringLiteral("/oops_screen"));
    // The stack still lists the welcome route although its widget is gone: it holds names, not
    // live pages.
    EXPECT_EQ(router_->stack(), (QStringList{"welcome_screen", "oops_screen"}));

    // Opening the oops screen logs two events, and both carry "Welcome" as the previous screen, so
    // the second does not shift the names again.
    const std::vector<LoggedEvent> expected = {
        {"view_welcome", "Welcome", ""},
        {"no_permission", "No permissions", "Welcome"},
        {"view_noPermissions", "No permissions", "Welcome"},
    };
    EXPECT_EQ(analytics_->events, expected);
}

TEST_F(AppRouterTest, RoutesWithoutAScreenEventRecordNothing) {
    for (const QString& name :
         {AppRoutes::kCheckRegistration, AppRoutes::kCheckAppInitialDataSync,
          AppRoutes::kSyncDataToStart, AppRoutes::kCreateLocalAuthenticationScreen,
          AppRoutes::kPinLocationScreen}) {
        router_->goNamed(name);
        EXPECT_NE(router_->currentPage(), nullptr) << name.toStdString();
    }
    settle();
    EXPECT_TRUE(analytics_->events.empty());
    EXPECT_EQ(ScreenTracker::currentScreen(), QString());
}

TEST_F(AppRouterTest, PagesThatFailToBuildShowTheErrorCard) {
    router_->goNamed(AppRoutes::kAppCrash);
    settle();
    EXPECT_NE(page<ErrorCard>(), nullptr);
    // The screen is recorded before the page fails.
    EXPECT_EQ(analytics_->events, (std::vector<LoggedEvent>{{"system_error", "System Error", ""}}));

    router_->goNamed(AppRoutes::kJobLocationDetailsMapScreen);
    EXPECT_NE(page<ErrorCard>(), nullptr) << "the map needs its arguments";
    // An argument of the wrong type ends in the error card too, not in an exception out of
    // goNamed.
    router_->goNamed(AppRoutes::kHomeNavigation, QStringLiteral("not a callback"));
    EXPECT_NE(page<ErrorCard>(), nullptr);
}

TEST_F(AppRouterTest, TheHomeRouteTakesAnOptionalCallback) {
    router_->goNamed(AppRoutes::kHomeNavigation);
    EXPECT_NE(page<HomeNavigation>(), nullptr);

    bool called = false;
    HomeNavigation::AfterBuild callback = [&called]() -> QCoro::Task<void> {
        called = true;
        co_return;
    };
    router_->goNamed(AppRoutes::kHomeNavigation, callback);
    // The flag is read after settling, which gives a deferred callback its turn.
    settle();
    EXPECT_NE(page<HomeNavigation>(), nullptr);
    EXPECT_TRUE(called);
}

TEST_F(AppRouterTest, GoingBackFromANamedRouteShowsTheWelcomePage) {
    router_->goNamed(AppRoutes::kErpInstanceListScreen);
    // One navigation is enough to go back from: the root lies beneath a named route even when
    // nobody visited it.
    ASSERT_TRUE(router_->canPop());
    router_->pop();
    settle();
    EXPECT_EQ(router_->location(), QStringLiteral("/"));
    EXPECT_FALSE(router_->canPop());
    // The welcome view is logged on the way back, after "Env choice"; lying beneath the first page
    // did not record it.
    const std::vector<LoggedEvent> expected = {{"view_devChoice", "Env choice", ""},
                                               {"view_welcome", "Welcome", "Env choice"}};
    EXPECT_EQ(analytics_->events, expected);
}

TEST_F(AppRouterTest, AFailingEventLogLeavesThePageAsItIs) {
    sl().reset();
    // No analytics service at all: recording fails in the background.
    router_->goNamed(AppRoutes::kOopsScreen);
    settle();
    EXPECT_NE(page<DeviceOops>(), nullptr);
    EXPECT_EQ(router_->location(), QStringLiteral("/oops_screen"));
}

}  // namespace
}  // namespace tarnwell
