/*
 * Tests the screen on which a signed-in user picks an ERP instance, from the list request to the
 * registration of the choice. The picker asks its cubit for the list, and the answer decides the
 * path: an empty list leads to the no access screen, a single entry is registered at once, several
 * are offered in a menu, and a failure shows its reason with two buttons. Fakes stand in for the
 * sign-in, the registration and the list request; they record what was asked and can hold an
 * answer back, so a test can act while a request still runs. The last test covers the text search
 * of the option list by itself.
 */
#include "features/erp_instance/presentation/device_erp_instance_list.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include "core/error/failures.h"
#include "core/presentation/routes/app_router.h"
#include "core/presentation/routes/app_routes.h"
#include "core/presentation/support/shell_fixture.h"
#include "features/erp_instance/presentation/tablet_landscape_erp_tenant_list_screen.h"
#include "features/erp_instance/presentation/tablet_portrait_erp_instance_list_screen.h"
#include "features/erp_instance/presentation/widgets/tenant_option_list.h"
#include "features/login/support/sign_in_road_fakes.h"
#include "state_recorder.h"
#include "task_outcome.h"
#include "test_deadline.h"

namespace tarnwell {
namespace {

using testing::instance;
using GetList = testing::FakeUseCase<std::vector<ErpInstance>, NoParams>;

// Builds one window with the router in it and puts pickers into the same layout, so that a change
// of route made by the picker can be seen on the router.
class DeviceErpInstanceListTest : public testing::ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        // The picker hands the signed-in user on to the registration, so this same id and name are
        // expected there later.
        signIn_->signInAs(QStringLiteral("oid-1"), QStringLiteral("Ana"));
        auto* layout = new QVBoxLayout(&window_);
        layout->setContentsMargins(0, 0, 0, 0);
        // The window is the router's parent and deletes it, so the fixture keeps only a plain
        // pointer.
        router_ = new AppRouter(&window_);
        layout->addWidget(router_);
    }

    // Opens the picker on a list and waits for the request's answer to be shown.
    DeviceErpInstanceList* open(GetList::Result answer, QSize size = {500, 900}) {
        // Set before the picker exists, because the picker asks for the list by itself and no test
        // has to start the request.
        getList_->answer(std::move(answer));
        // The fixture keeps its own share of the cubit, so the wait below can read the state
        // whatever the picker does.
        auto cubit = std::make_shared<ErpInstanceListCubit>(getList_);
        auto* picker = new DeviceErpInstanceList(cubit, {signIn_, registration_});
        window_.layout()->addWidget(picker);
        window_.resize(size);
        window_.show();
        // Waits for one of the two end states, not for a fixed time. A wait that runs out is
        // reported, but the picker is still returned.
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                return std::holds_alternative<ErpInstanceListLoaded>(cubit->state())
                       || std::holds_alternative<ErpInstanceListErrorState>(cubit->state());
            },
            tarnwell::testing::remainingTestWaitMs()));
        // The state changes before the widgets have followed, so pending events are worked off
        // before the test looks at the page.
        settle();
        return picker;
    }

    // Compares the whole text and counts only visible labels, so a label on a hidden page is not
    // taken for something the user sees.
    static bool showsText(const QWidget* root, const QString& text) {
        for (const QLabel* label : root->findChildren<QLabel*>()) {
            if (label->isVisible() && label->text() == text) {
                return true;
            }
        }
        return false;
    }

    std::shared_ptr<testing::FakeAuthenticationStateHolder> signIn_ =
        std::make_shared<testing::FakeAuthenticationStateHolder>();
    std::shared_ptr<testing::FakeRegistrationStarter> registration_ =
        std::make_shared<testing::FakeRegistrationStarter>();
    std::shared_ptr<GetList> getList_ =
        std::make_shared<GetList>(Right(std::vector<ErpInstance>{}));
    // Declared after the fakes and so destroyed before them: a picker still in the window goes
    // while the fixture's fakes exist.
    QWidget window_;
    AppRouter* router_ = nullptr;
};

TEST_F(DeviceErpInstanceListTest, TheCubitLoadsTheListOrEndsInError) {
    auto cubit = std::make_shared<ErpInstanceListCubit>(getList_);
    // Listens before the first fetch, so no state is missed. The reference below it shows the list
    // as it grows.
    testing::StateRecorder recorder(*cubit);
    const std::vector<ErpInstanceListState>& states = recorder.states;
    const std::vector<ErpInstance> list = {instance("Acme", "PROD")};
    getList_->answer(Right(list));
    testing::finish(cubit->fetchErpInstanceList());
    getList_->answer(Left(ApiFailure(QStringLiteral("Internal Server Error"))));
    testing::finish(cubit->fetchErpInstanceList());
    // Makes the request throw instead of answering. The cubit must turn that into the same error
    // state as an ordinary failure, with the thrown text as its message.
    getList_->throwing = QStringLiteral("The sign-in window was closed");
    testing::finish(cubit->fetchErpInstanceList());

    // Two states for each of the three fetches, loading and then the end. Loading comes again
    // after an error, so an earlier failure does not block a new fetch.
    const std::vector<ErpInstanceListState> expected = {
        ErpInstanceListLoading{},
        ErpInstanceListLoaded{list},
        ErpInstanceListLoading{},
        ErpInstanceListErrorState{QStringLiteral("Internal Server Error")},
        ErpInstanceListLoading{},
        ErpInstanceListErrorState{QStringLiteral("The sign-in window was closed")}};
    EXPECT_EQ(states, expected);
}

TEST_F(DeviceErpInstanceListTest, AnEmptyListGoesToTheNoAccessScreenOnce) {
    QStringList locations;
    // Connected before the picker opens, as the change of route happens while open() is still
    // waiting.
    QObject::connect(router_, &AppRouter::locationChanged,
                     [&](const QString& location) { locations << location; });
    open(Right(std::vector<ErpInstance>{}));
    // The list must hold exactly one entry; a second redirect to the same screen would make it
    // two.
    EXPECT_EQ(locations, QStringList{QLatin1Char('/') + AppRoutes::kOopsScreen});
    EXPECT_TRUE(registration_->started.empty());
}

TEST_F(DeviceErpInstanceListTest, OneInstanceIsRegisteredAtOnceWithoutAMenu) {
    DeviceErpInstanceList* picker = open(Right(std::vector<ErpInstance>{instance("Acme", "PROD")}));
    // Stops on a wrong number, since the lines below read the first entry. The count also shows
    // that the registration was not started twice.
    ASSERT_EQ(registration_->started.size(), 1u);
    EXPECT_EQ(registration_->started[0].erpInstanceCode, QStringLiteral("PROD"));
    // The first field is empty because the sign-in gives only an id and a name.
    EXPECT_EQ(registration_->started[0].user,
              User(std::nullopt, QStringLiteral("oid-1"), QStringLiteral("Ana")));
    EXPECT_EQ(picker->findChild<QComboBox*>(), nullptr);
    EXPECT_TRUE(showsText(picker, QStringLiteral("Getting erp instance data...")));
}

TEST_F(DeviceErpInstanceListTest, AFailedListLogsAndShowsTheErrorWithoutNoAccess) {
    QStringList locations;
    QObject::connect(router_, &AppRouter::locationChanged,
                     [&](const QString& location) { locations << location; });
    DeviceErpInstanceList* picker = open(Left(ApiFailure(QStringLiteral("Service Unavailable"))));
    EXPECT_TRUE(showsText(picker, QStringLiteral("Error Service Unavailable")));
    // The comparison takes the whole list, so the failure must be logged once and with no other
    // event beside it.
    EXPECT_EQ(analytics_->names(), std::vector<QString>{QStringLiteral("erp_instance_list_error")});
    // A failed request is not an empty list: the user stays on the page and is not told they have
    // no access.
    EXPECT_TRUE(locations.isEmpty());
    EXPECT_TRUE(registration_->started.empty());
}

// Neither a failed automatic registration nor a failed list is a dead end: the page says why
// and offers "Try Again", which fetches the list again (and registers its only entry), or
// "Sign out", which asks the sign-in holder to sign out.
TEST_F(DeviceErpInstanceListTest, AFailedRegistrationOrListOffersToTryAgainOrToSignOut) {
    const std::vector<ErpInstance> one = {instance("Acme", "PROD")};
    // The first answer and the registration failure are set apart, because the page can fail at
    // either step. With no registration failure given, the list itself is what fails.
    struct Case {
        const char* name;
        GetList::Result first;
        std::optional<QString> registrationFailure;
        QString shown;
    };
    const Case cases[] = {
        {"the automatic registration fails", Right(one), QStringLiteral("Registration failed."),
         QStringLiteral("Error Registration failed.")},
        {"the list fails", Left(ApiFailure(QStringLiteral("Service Unavailable"))), std::nullopt,
         QStringLiteral("Error Service Unavailable")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The fakes live through both cases, so what the first one recorded is cleared before the
        // second counts from zero.
        registration_->started.clear();
        registration_->failure = c.registrationFailure;
        signIn_->events.clear();
        DeviceErpInstanceList* picker = open(c.first);
        // open() waits only for the list. In the first case the list succeeds and the registration
        // fails after it, so the reason may appear later and needs a wait of its own.
        ASSERT_TRUE(QTest::qWaitFor([&] { return showsText(picker, c.shown); },
                                    tarnwell::testing::remainingTestWaitMs()))
            << "the failure's reason";
        auto* signOut = picker->findChild<QPushButton*>(QStringLiteral("signOutButton"));
        auto* tryAgain = picker->findChild<QPushButton*>(QStringLiteral("tryAgainButton"));
        ASSERT_NE(signOut, nullptr);
        ASSERT_NE(tryAgain, nullptr);
        // Signing out is pressed first, which works because the fake only records the request and
        // the page stays for the other button.
        QTest::mouseClick(signOut, Qt::LeftButton);
        ASSERT_EQ(signIn_->events.size(), 1u);
        EXPECT_TRUE(std::holds_alternative<AuthenticationLogoutRequested>(signIn_->events[0]));

        // Both steps must now succeed. The record of started registrations is cleared too, so the
        // single entry awaited below can only come from the new try.
        registration_->failure.reset();
        registration_->started.clear();
        getList_->answer(Right(one));
        QTest::mouseClick(tryAgain, Qt::LeftButton);
        EXPECT_TRUE(QTest::qWaitFor([&] { return registration_->started.size() == 1u; },
                                    tarnwell::testing::remainingTestWaitMs()))
            << "the only entry registered after the list came again";
        settle();
        EXPECT_TRUE(showsText(picker, QStringLiteral("Getting erp instance data...")));
        // Leaves the window's layout free for the next case, which puts its own picker there.
        delete picker;
    }
}

TEST_F(DeviceErpInstanceListTest, SeveralInstancesAreOfferedInOrderInEveryVariant) {
    const std::vector<ErpInstance> list = {instance("Acme", "PROD"), instance("Acme", "TEST"),
                                           instance("Beta", "UAT")};
    // A narrow window, a wide one and a tall one, as the picker builds its page to fit the size
    // and each variant must offer the same menu.
    for (const QSize size : {QSize(500, 900), QSize(1280, 720), QSize(720, 1280)}) {
        SCOPED_TRACE(size.width());
        DeviceErpInstanceList* picker = open(Right(list), size);
        auto* menu = picker->findChild<QComboBox*>(QStringLiteral("erpInstanceMenu"));
        ASSERT_NE(menu, nullptr);
        QStringList labels;
        for (int i = 0; i < menu->count(); ++i) {
            labels << menu->itemText(i);
        }
        EXPECT_EQ(labels, (QStringList{"Acme-PROD", "Acme-TEST", "Beta-UAT"}));
        // The first entry is chosen from the start, so there is something to register even if the
        // user never opens the menu.
        EXPECT_EQ(menu->currentText(), QStringLiteral("Acme-PROD"));
        EXPECT_TRUE(showsText(picker, QStringLiteral("Env choice")));
        // With more than one entry nothing may be registered until the user has chosen.
        EXPECT_TRUE(registration_->started.empty());
        // The whole menu, its arrow included, lies inside every view that holds it.
        for (QWidget* holder = menu->parentWidget(); holder != picker->parentWidget();
             holder = holder->parentWidget()) {
            // Converts the menu's corner to the holder's coordinates and checks the full
            // rectangle, for each parent up to and including the picker. A menu cut off by a box
            // in between would pass a check against the window alone.
            const QRect area(menu->mapTo(holder, QPoint(0, 0)), menu->size());
            EXPECT_TRUE(holder->rect().contains(area)) << holder->metaObject()->className();
        }
        delete picker;
    }
}

TEST_F(DeviceErpInstanceListTest, NextRegistersTheChosenInstanceOncePerPress) {
    DeviceErpInstanceList* picker =
        open(Right(std::vector<ErpInstance>{instance("Acme", "PROD"), instance("Beta", "UAT")}));
    auto* next = picker->findChild<QPushButton*>(QStringLiteral("erpInstanceNextButton"));
    auto* menu = picker->findChild<QComboBox*>(QStringLiteral("erpInstanceMenu"));
    ASSERT_NE(next, nullptr);

    // At once: the first in the list's order.
    registration_->held = true;
    // The registration is held back, so it is still running when the second press arrives.
    QTest::mouseClick(next, Qt::LeftButton);
    QTest::mouseClick(next, Qt::LeftButton);
    settle();
    ASSERT_EQ(registration_->started.size(), 1u) << "a second press while it runs sends nothing";
    EXPECT_EQ(registration_->started[0].erpInstanceCode, QStringLiteral("PROD"));
    // The button is disabled during the registration, which is what makes the second press do
    // nothing.
    EXPECT_FALSE(next->isEnabled());
    registration_->held = false;
    // The button comes back once the attempt has ended, and the press further down depends on
    // that.
    ASSERT_TRUE(QTest::qWaitFor([&] { return next->isEnabled(); },
                                tarnwell::testing::remainingTestWaitMs()));

    // A choice in the menu, and another try after the first attempt has ended.
    menu->activated(1);
    // Setting the index from code does not send activated(), which Qt keeps for a choice made by
    // the user, so the test sends that signal itself.
    menu->setCurrentIndex(1);
    QTest::mouseClick(next, Qt::LeftButton);
    settle();
    ASSERT_EQ(registration_->started.size(), 2u);
    EXPECT_EQ(registration_->started[1].erpInstanceCode, QStringLiteral("UAT"));
}

// A turn of the tablet builds the choice anew; the choice and the running registration stay.
TEST_F(DeviceErpInstanceListTest, TurningTheTabletKeepsTheChoiceAndTheRunningRegistration) {
    DeviceErpInstanceList* picker =
        open(Right(std::vector<ErpInstance>{instance("Acme", "PROD"), instance("Beta", "UAT")}),
             QSize(1400, 600));
    ASSERT_NE(picker->findChild<TabletLandscapeErpTenantListScreen*>(), nullptr);
    auto* menu = picker->findChild<QComboBox*>(QStringLiteral("erpInstanceMenu"));
    menu->setCurrentIndex(1);
    menu->activated(1);
    // Keeps the first registration running across the turn, so the rebuilt page has a running
    // attempt to show.
    registration_->held = true;
    QTest::mouseClick(picker->findChild<QPushButton*>(QStringLiteral("erpInstanceNextButton")),
                      Qt::LeftButton);

    // Going from 1400 by 600 to 600 by 1400 changes the landscape screen for the portrait one.
    window_.resize(600, 1400);
    settle();
    ASSERT_NE(picker->findChild<TabletPortraitErpInstanceListScreen*>(), nullptr);
    // The page was built anew, so the menu and button found before the turn must not be used again
    // and are looked up once more.
    menu = picker->findChild<QComboBox*>(QStringLiteral("erpInstanceMenu"));
    auto* next = picker->findChild<QPushButton*>(QStringLiteral("erpInstanceNextButton"));
    // The new menu would start on its first entry, Acme-PROD, if the choice were not carried over.
    EXPECT_EQ(menu->currentText(), QStringLiteral("Beta-UAT"));
    EXPECT_FALSE(next->isEnabled()) << "the registration of the first press still runs";
    QTest::mouseClick(next, Qt::LeftButton);
    // Still the one from before the turn: the new button must know of an attempt that the old
    // button started.
    EXPECT_EQ(registration_->started.size(), 1u);

    registration_->held = false;
    ASSERT_TRUE(QTest::qWaitFor([&] { return next->isEnabled(); },
                                tarnwell::testing::remainingTestWaitMs()));
    // Registers without touching the menu again, so the code sent shows that the kept choice is
    // used and not merely displayed.
    QTest::mouseClick(next, Qt::LeftButton);
    settle();
    ASSERT_EQ(registration_->started.size(), 2u);
    EXPECT_EQ(registration_->started[1].erpInstanceCode, QStringLiteral("UAT"));
}

TEST_F(DeviceErpInstanceListTest, ThePickerMayGoAwayWhileTheListRequestRuns) {
    getList_->answer(Right(std::vector<ErpInstance>{instance("Acme", "PROD")}));
    // Holds the answer back, so the picker can be deleted in the middle of the request.
    getList_->held = true;
    auto cubit = std::make_shared<ErpInstanceListCubit>(getList_);
    // Watches the cubit without keeping it alive. The test's own share is moved into the picker
    // below, so once the picker is gone only the running request can still hold it.
    const std::weak_ptr<ErpInstanceListCubit> watched = cubit;
    auto* picker = new DeviceErpInstanceList(std::move(cubit), {signIn_, registration_});
    window_.layout()->addWidget(picker);
    window_.resize(500, 900);
    window_.show();
    settle();
    ASSERT_EQ(getList_->calls.size(), 1u);

    delete picker;
    EXPECT_FALSE(watched.expired()) << "the running request still needs its state holder";
    getList_->held = false;
    // When the answer has come the last holder lets go. A cubit that stayed would point to a cycle
    // or a forgotten reference.
    ASSERT_TRUE(QTest::qWaitFor([&] { return watched.expired(); },
                                tarnwell::testing::remainingTestWaitMs()));
    // The answer has a single entry, which a living picker would have registered at once.
    EXPECT_TRUE(registration_->started.empty()) << "a picker that has gone registers nothing";
}

TEST(TenantOptionListTest, TypingFindsTheFirstLabelThatHoldsTheText) {
    const std::vector<ErpInstance> list = {instance("Acme", "PROD"), instance("Acme", "TEST"),
                                           instance("Beta", "TEST")};
    struct Case {
        const char* typed;
        std::optional<int> found;
    };
    // Capitals do not matter, and the text may stand anywhere in the label, even across the
    // hyphen: "e-t" fits Acme-TEST but not Acme-PROD. "TEST" fits entries 1 and 2 and gives the
    // earlier one, while text found nowhere gives no position.
    for (const Case& c : {Case{"acme", 0}, Case{"TEST", 1}, Case{"e-t", 1}, Case{"beta-", 2},
                          Case{"zzz", std::nullopt}}) {
        EXPECT_EQ(TenantOptionList::firstContaining(list, QString::fromLatin1(c.typed)), c.found)
            << c.typed;
    }
}

}  // namespace
}  // namespace tarnwell
