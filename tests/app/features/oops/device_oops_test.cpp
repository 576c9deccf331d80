/*
 * Opens the screen for a user without permissions in a real window and checks its texts, layouts,
 * analytics event, sign-out request and mail link. The fixture provides the state holders on the
 * window before it creates the screen, and a test then picks the phone, landscape or portrait
 * variant through the window's size alone. Later size changes within a test act on the same
 * screen, so its builds and logged events add up. Widgets are looked up again after such a change,
 * since another variant may have taken their place.
 */
#include "features/oops/presentation/device_oops.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>
#include <QVBoxLayout>

#include "core/platform/platform_channel.h"
#include "core/presentation/app/top_level_blocs.h"
#include "core/presentation/support/fake_state_sources.h"
#include "core/presentation/support/shell_fixture.h"
#include "core/presentation/utils/url_opener.h"
#include "core/presentation/widgets/cover_image.h"
#include "features/oops/presentation/mobile_oops_screen.h"
#include "features/oops/presentation/oops_back_button.h"
#include "features/oops/presentation/oops_message_widget.h"
#include "features/oops/presentation/tablet_landscape_oops_screen.h"
#include "features/oops/presentation/tablet_oops.h"
#include "features/oops/presentation/tablet_portrait_oops_dialog.h"
#include "features/oops/presentation/tablet_portrait_oops_screen.h"
#include "message_router.h"
#include "root_state_holders.h"
#include "tarnwell_channel/method_channel.h"
#include "test_deadline.h"

namespace tarnwell {
namespace {

using testing::FakeAuthenticationStateSource;

class DeviceOopsTest : public testing::ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        auto* blocs = new TopLevelBlocs(&window_);
        provideRootStateHolders(*blocs);
        // The fixture keeps signIn_ as well, so a test can read how many sign-outs were requested
        // after pressing the button.
        blocs->provide<IAuthenticationStateSource>(signIn_);
        auto* layout = new QVBoxLayout(&window_);
        layout->setContentsMargins(0, 0, 0, 0);
        screen_ = new DeviceOops();
        // Adding the screen to the layout makes it a child of window_, which then owns it; screen_
        // only points at it.
        layout->addWidget(screen_);
    }

    // The size is set before the window is shown, so the first layout already has the wanted
    // width. Repeated calls resize the same window and do not make a new screen.
    void open(QSize size) {
        window_.resize(size);
        window_.show();
        settle();
    }

    // The variant on screen by its class name.
    QString variant() const {
        QWidget* content = screen_->content();
        // On a tablet the content is a wrapper that holds the landscape or the portrait screen, so
        // the name is taken one level further down. At 1000 by 700 this gives
        // "TabletLandscapeOopsScreen" and not the wrapper's name. On a phone the content is the
        // screen itself, and without any content the result is an empty string.
        if (auto* tablet = dynamic_cast<TabletOops*>(content)) {
            content = tablet->current();
        }
        return content ? content->objectName() : QString();
    }

    // Hidden labels do not count, and a part of a label's text is enough, so an address inside a
    // longer message is found. Before open() the result is false, because nothing in an unshown
    // window is visible.
    bool shows(const QString& text) const {
        for (const QLabel* label : window_.findChildren<QLabel*>()) {
            if (label->isVisible() && label->text().contains(text)) {
                return true;
            }
        }
        return false;
    }

    QWidget window_;
    DeviceOops* screen_ = nullptr;
    std::shared_ptr<FakeAuthenticationStateSource> signIn_ =
        std::make_shared<FakeAuthenticationStateSource>();
};

TEST_F(DeviceOopsTest, EachVariantShowsTheTextsAndOnlyTabletsTheContactMessage) {
    struct Case {
        QSize window;
        const char* variant;
        bool contact;
    };
    const std::vector<Case> cases = {{{500, 900}, "MobileOopsScreen", false},
                                     {{1000, 700}, "TabletLandscapeOopsScreen", true},
                                     {{700, 1000}, "TabletPortraitOopsScreen", true}};
    for (const Case& test : cases) {
        open(test.window);
        SCOPED_TRACE(test.variant);
        EXPECT_EQ(variant(), QString::fromLatin1(test.variant));
        EXPECT_TRUE(shows(QStringLiteral("Oops")));
        EXPECT_TRUE(shows(QStringLiteral("It looks like you have no permissions set up.")));
        // The phone case expects false, so this also proves that the address is absent there and
        // not merely that tablets have it.
        EXPECT_EQ(shows(OopsMessageWidget::kAdministratorEmail), test.contact);
        EXPECT_EQ(shows(QStringLiteral("Please contact your Loomhold administrator at")),
                  test.contact);
    }
}

TEST_F(DeviceOopsTest, LogsItsEventAtEveryBuildOnly) {
    open(QSize(1000, 700));
    // Turning the tablet does not build the screen again; crossing the phone threshold does.
    window_.resize(700, 1000);
    settle();
    window_.resize(500, 1000);
    settle();
    window_.resize(1000, 700);
    settle();
    // The first size gives one event, the turn to 700 by 1000 none, the step down to 500 a second
    // and the return to 1000 a third. The build count has to agree with the events.
    EXPECT_EQ(analytics_->names(), (std::vector<QString>{"view_noPermissions", "view_noPermissions",
                                                         "view_noPermissions"}));
    EXPECT_EQ(screen_->buildCount(), 3);
}

TEST_F(DeviceOopsTest, BackAsksTheSignInStateHolderToSignOut) {
    for (QSize size : {QSize(500, 900), QSize(1000, 700)}) {
        open(size);
        auto* back = window_.findChild<OopsBackButton*>();
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->text(), QStringLiteral("Back"));
        // The fake is shared by both sizes and its counter is not reset, so the test compares with
        // the value just before the click.
        const int before = signIn_->logoutRequests;
        QTest::mouseClick(back, Qt::LeftButton);
        EXPECT_EQ(signIn_->logoutRequests, before + 1);
    }
}

TEST_F(DeviceOopsTest, TheLayoutsOfTheVariants) {
    open(QSize(500, 1000));
    auto* mobile = window_.findChild<MobileOopsScreen*>();
    ASSERT_NE(mobile, nullptr);
    // The top fifth stays empty, the side margins are 30.
    EXPECT_EQ(mobile->layout()->contentsMargins(), QMargins(30, 200, 30, 0));

    window_.resize(1000, 700);
    settle();
    auto* landscape = window_.findChild<TabletLandscapeOopsScreen*>();
    ASSERT_NE(landscape, nullptr);
    EXPECT_EQ(landscape->image()->x(), 0);
    EXPECT_EQ(landscape->image()->width(), 700);
    EXPECT_EQ(landscape->image()->height(), 700);

    window_.resize(700, 1000);
    settle();
    auto* portrait = window_.findChild<TabletPortraitOopsScreen*>();
    ASSERT_NE(portrait, nullptr);
    // Centred across the window: (700 - 400) / 2 = 150. The image behind it fills the whole 700 by
    // 1000.
    EXPECT_EQ(portrait->dialog()->geometry(), QRect(150, 80, 400, 400));
    EXPECT_EQ(portrait->image()->geometry(), QRect(0, 0, 700, 1000));
}

TEST_F(DeviceOopsTest, TheAddressOpensANewMailToTheAdministrator) {
    engine::MessageRouter router;
    PlatformChannel::setMessenger(router.messenger());
    std::vector<channel::Json> calls;
    // Keeps the arguments of a "launch" call and an empty value for any other method, so a
    // different call arriving first would fail the check of the url. Answering with true lets the
    // caller finish.
    channel::MethodChannel(router.messenger(), UrlOpener::kChannel)
        .setMethodCallHandler(
            [&calls](const channel::MethodCall& call, channel::MethodResult result) {
                calls.push_back(call.method == "launch" ? call.arguments : channel::Json());
                result.success(true);
            });
    open(QSize(1000, 700));
    auto* message = window_.findChild<OopsMessageWidget*>();
    ASSERT_NE(message, nullptr);
    // Sends the label's own signal instead of clicking, so the test does not depend on where the
    // link is drawn.
    emit message->linkActivated(OopsMessageWidget::mailtoAddress().toString());
    // The call reaches the handler through the event loop, so the test has to let events run until
    // it arrives or the time left for the test is used up.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return !calls.empty(); }, tarnwell::testing::remainingTestWaitMs()));
    EXPECT_EQ(calls[0]["url"], "mailto:" + OopsMessageWidget::kAdministratorEmail.toStdString());
    // The router is a local of this test, so the channel has to let go of it before the test
    // returns.
    PlatformChannel::setMessenger(nullptr);
}

}  // namespace
}  // namespace tarnwell
