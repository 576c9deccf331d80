/*
 * Opens the account menu in a real window with Qt mouse and key events and checks its entries,
 * geometry, colours and what choosing an entry does. The fixture fills the shared preferences,
 * provides the state holders and lays out a router; open() then adds the account widget, shows the
 * window and returns the menu. From there a test opens the menu's route and acts on its rows,
 * where row 0 is "Sign out" and row 1 is "Change environment". The outcome is read from the events
 * kept by the fake authentication holder and from the router's location.
 */
#include "features/users/user_profile/presentation/widgets/user_menu_list.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

#include "core/presentation/app/top_level_blocs.h"
#include "core/presentation/assets/app_assets.h"
#include "core/presentation/routes/app_router.h"
#include "core/presentation/routes/app_routes.h"
#include "core/presentation/support/pull_down_menu_driver.h"
#include "core/presentation/support/screenshot_capture.h"
#include "core/presentation/support/shell_fixture.h"
#include "core/presentation/theme/app_theme.h"
#include "core/presentation/widgets/pull_down_button/large_item.h"
#include "core/presentation/widgets/pull_down_button/menu_decoration.h"
#include "core/utils/shared_preferences.h"
#include "features/login/support/sign_in_road_fakes.h"
#include "features/users/user_profile/presentation/device_user_account.h"
#include "features/users/user_profile/presentation/widgets/user_info_widget.h"
#include "root_state_holders.h"
#include "test_deadline.h"

namespace tarnwell {
namespace {

using testing::entryRows;
using testing::inWindow;

// The account tab in a window of a device class, as the home screen shows it.
class UserMenuListTest : public testing::ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        AppAssets::setFolder(QStringLiteral(TARNWELL_ASSETS_DIR));
        QDir().mkpath(QStringLiteral(TARNWELL_SCREENSHOT_DIR));
        // A fatal failure here makes GoogleTest skip the test body, so no test runs on preferences
        // without a folder.
        ASSERT_TRUE(folder_.isValid());
        SharedPreferences::instance().load(folder_.path());
        testing::storeSampleAccount(SharedPreferences::instance());
        auto* blocs = new TopLevelBlocs(&window_);
        provideRootStateHolders(*blocs);
        // The tests read signIn_->events, so the menu's logout has to reach this holder and not
        // another one.
        blocs->provide<AuthenticationStateHolder>(signIn_);
        // Built on the window, the layout becomes the window's own, which open() relies on when it
        // calls window_.layout(). Zero margins give the children the full width, from which the
        // panel's right edge is reckoned.
        auto* layout = new QVBoxLayout(&window_);
        layout->setContentsMargins(0, 0, 0, 0);
        router_ = new AppRouter(&window_);
        layout->addWidget(router_);
    }
    void TearDown() override {
        // folder_ is deleted with the fixture, after TearDown, so the preferences let go of it
        // first.
        SharedPreferences::instance().unload();
        ShellTest::TearDown();
    }

    // Each call adds another account widget below the router, so a test that calls it again has to
    // delete the earlier one first.
    UserMenuList* open(QSize size) {
        auto* account = new DeviceUserAccount(nullptr);
        window_.layout()->addWidget(account);
        window_.resize(size);
        window_.show();
        // EXPECT rather than ASSERT, because ASSERT can only be used in functions that return
        // void.
        EXPECT_TRUE(
            QTest::qWaitForWindowExposed(&window_, tarnwell::testing::remainingTestWaitMs()));
        settle();
        return account->findChild<UserInfoWidget*>()->menu();
    }

    QTemporaryDir folder_;
    QWidget window_;
    // Owned by window_ as its parent; this pointer is only for reading the location.
    AppRouter* router_ = nullptr;
    std::shared_ptr<testing::FakeAuthenticationStateHolder> signIn_ =
        std::make_shared<testing::FakeAuthenticationStateHolder>();
};

// Keeps the order of the rows, so a comparison also checks which entry comes first. Each row must
// contain a LargeItem.
QStringList titlesOf(PullDownMenuRoute* route) {
    QStringList titles;
    for (MenuActionButton* row : entryRows(route)) {
        titles << row->findChild<LargeItem*>()->title();
    }
    return titles;
}

TEST_F(UserMenuListTest, OpensUnderTheAvatarWithSignOutThenChangeEnvironmentOnWhite) {
    UserMenuList* menu = open(QSize(390, 844));
    QWidget* avatar = menu->buttonView();
    const QColor secondary = smallTheme().colorScheme.secondary;
    EXPECT_EQ(avatar->palette().color(QPalette::Button), secondary);

    PullDownMenuRoute* route = testing::openMenu(menu);
    ASSERT_NE(route, nullptr);
    EXPECT_EQ(titlesOf(route), (QStringList{"Sign out", "Change environment"}));
    const QRect panel = route->menu()->geometry();
    // The avatar's top left corner is mapped into the window, so that button and panel are
    // compared in the same coordinates.
    const QRect button(inWindow(avatar, QPoint()), avatar->size());
    // QRect::bottom() is the last row inside the rectangle, hence the extra 1. A 40-high button
    // with its top at 100 has its bottom at 139, and the panel must start at 145.
    EXPECT_EQ(panel.top(), button.bottom() + 1 + 5) << "5 below a 40-high button";
    // The panel ends 16 to the right of the button, but no further than 381, which leaves columns
    // 382 to 389 free in a 390-wide window. A button ending at 360 gives 376; one ending at 370
    // would give 386 and is held at 381.
    EXPECT_EQ(panel.right(), std::min(button.right() + 16, 390 - 8 - 1));
    EXPECT_EQ(panel.width(), 250);
    EXPECT_FALSE(route->menu()->decoration()->usesBackdrop()) << "opaque white, no blur";
    EXPECT_EQ(route->menu()->theme().borderRadius, 16);
    // The avatar changes colour only while the menu is open; after Escape the first colour must be
    // back.
    EXPECT_EQ(avatar->palette().color(QPalette::Button), smallTheme().colorScheme.onSecondary);

    // The entries' item theme.
    const LargeItem::Look look = entryRows(route)[0]->findChild<LargeItem*>()->look();
    EXPECT_EQ(look.textStyle.size, 16);
    EXPECT_EQ(look.textStyle.weight, 400);
    EXPECT_EQ(look.textStyle.height, 1.5);
    EXPECT_EQ(look.textStyle.color, QColor::fromRgb(0x212121));
    EXPECT_EQ(look.pressedTextStyle.weight, 500);
    EXPECT_EQ(look.pressedTextStyle.color, QColor(Qt::white));

    QTest::keyClick(route, Qt::Key_Escape);
    ASSERT_TRUE(testing::waitUntilClosed(menu));
    EXPECT_EQ(avatar->palette().color(QPalette::Button), secondary);
    EXPECT_TRUE(signIn_->events.empty());
}

TEST_F(UserMenuListTest, SignOutSendsTheLogoutOnceTheMenuHasClosed) {
    UserMenuList* menu = open(QSize(390, 844));
    PullDownMenuRoute* route = testing::openMenu(menu);
    ASSERT_NE(route, nullptr);
    MenuActionButton* signOut = entryRows(route)[0];
    // The click goes to the native window and not to the row, so Qt finds the receiver by
    // position, as it would for a user. That is why the row's centre is mapped to window
    // coordinates.
    QTest::mouseClick(window_.windowHandle(), Qt::LeftButton, {},
                      inWindow(signOut, signOut->rect().center()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return route->isClosing(); },
                                tarnwell::testing::remainingTestWaitMs()));
    EXPECT_TRUE(signIn_->events.empty()) << "not while the menu closes";
    ASSERT_TRUE(testing::waitUntilClosed(menu));
    // Gives the logout time to arrive after the closing; the size of exactly 1 then also rules out
    // a second one.
    settle();
    ASSERT_EQ(signIn_->events.size(), 1u);
    EXPECT_TRUE(std::holds_alternative<AuthenticationLogoutRequested>(signIn_->events[0]));
}

TEST_F(UserMenuListTest, ChangeEnvironmentGoesToTheInstancePicker) {
    UserMenuList* menu = open(QSize(390, 844));
    PullDownMenuRoute* route = testing::openMenu(menu);
    ASSERT_NE(route, nullptr);
    MenuActionButton* change = entryRows(route)[1];
    QTest::mouseClick(window_.windowHandle(), Qt::LeftButton, {},
                      inWindow(change, change->rect().center()));
    ASSERT_TRUE(testing::waitUntilClosed(menu));
    EXPECT_EQ(router_->location(), QLatin1Char('/') + AppRoutes::kErpInstanceListScreen);
    EXPECT_TRUE(signIn_->events.empty());
}

TEST_F(UserMenuListTest, ScreenshotsAtPhoneAndTabletSizesWithAnEntryHoveredAndOnePressed) {
    struct Case {
        const char* name;
        QSize size;
    };
    // Both sizes run in one fixture and one window, so each round has to leave the window as it
    // found it.
    for (const Case& c : {Case{"phone", QSize(390, 844)}, Case{"tablet", QSize(820, 1180)}}) {
        SCOPED_TRACE(c.name);
        UserMenuList* menu = open(c.size);
        PullDownMenuRoute* route = testing::openMenu(menu);
        ASSERT_NE(route, nullptr);
        const QList<MenuActionButton*> rows = entryRows(route);
        const QString prefix = QStringLiteral("user_menu_list_") + QLatin1String(c.name);

        // From outside the menu, so that the pointer enters the entry.
        QTest::mouseMove(window_.windowHandle(), QPoint(2, c.size.height() - 2));
        QTest::mouseMove(window_.windowHandle(), inWindow(rows[1], rows[1]->rect().center()));
        // The pointer move passes through the window, so the row's hover state is waited for
        // before the picture is taken.
        ASSERT_TRUE(QTest::qWaitFor([&] { return rows[1]->hovered(); },
                                    tarnwell::testing::remainingTestWaitMs()));
        testing::saveScreenshot(&window_, prefix + QStringLiteral("_hovered"));

        // Pressed without a release, since the release over the entry would choose it and the
        // pressed look would be gone before the screenshot.
        QTest::mousePress(window_.windowHandle(), Qt::LeftButton, {},
                          inWindow(rows[0], rows[0]->rect().center()));
        ASSERT_TRUE(rows[0]->pressed());
        testing::saveScreenshot(&window_, prefix + QStringLiteral("_pressed"));
        // Let go outside, so that nothing is chosen.
        QTest::mouseMove(window_.windowHandle(), QPoint(10, c.size.height() - 10));
        QTest::mouseRelease(window_.windowHandle(), Qt::LeftButton, {},
                            QPoint(10, c.size.height() - 10));
        QTest::keyClick(route, Qt::Key_Escape);
        ASSERT_TRUE(testing::waitUntilClosed(menu));
        // Takes this round's widget out of the window, so that the next open() again lays out one
        // account widget beside the router.
        delete window_.findChild<DeviceUserAccount*>();
        settle();
    }
}

}  // namespace
}  // namespace tarnwell
