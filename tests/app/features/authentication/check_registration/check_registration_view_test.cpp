/*
 * Runs the registration check's view inside a router and tests what the user sees and where the
 * router goes next. The cubit is the real one over faked use cases, and it is shared by every view
 * in a test. A test sets the fakes' answers, opens the check's route and then waits for a location
 * or a visible text. Tests with several cases reset the cubit before each one, so that the route
 * starts a new check.
 */
#include "features/authentication/features/check_registration/presentation/check_registration.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <functional>

#include "core/error/failures.h"
#include "core/presentation/routes/app_router.h"
#include "core/presentation/routes/app_routes.h"
#include "core/presentation/support/shell_fixture.h"
#include "features/login/support/sign_in_road_fakes.h"
#include "test_deadline.h"

namespace tarnwell {
namespace {

using testing::FakeUseCase;
using IsRegistered = FakeUseCase<bool, UniqueUsernameParam>;
using InitContext = FakeUseCase<Unit, User>;

// Visible texts below a view.
QStringList textsBelow(const QWidget& root) {
    QStringList texts;
    for (const QLabel* label : root.findChildren<QLabel*>()) {
        // Labels on pages that are not showing are found as well, so they are filtered out here. A
        // label counts as visible only if its window has been shown, which SetUp() sees to.
        if (label->isVisible()) {
            texts << label->text();
        }
    }
    return texts;
}

class CheckRegistrationViewTest : public testing::ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        // Ana is signed in before any view exists, so a view finds a user to check as soon as it
        // is opened.
        signIn_->signInAs(QStringLiteral("oid-1"), QStringLiteral("Ana"));
        // The locator gets the same cubit and sign-in holder that the tests keep, so a view opened
        // by route and one built by hand work on the same objects.
        sl().registerSingleton<CheckRegistrationCubit>(cubit_);
        sl().registerSingleton<AuthenticationStateHolder>(signIn_);
        auto* layout = new QVBoxLayout(&window_);
        router_ = new AppRouter(&window_);
        layout->addWidget(router_);
        window_.resize(1000, 700);
        window_.show();
    }

    // On a timeout the location the router really reached is printed, which tells a wrong turn
    // from no move at all.
    void waitForLocation(const QString& location) {
        EXPECT_TRUE(QTest::qWaitFor([&] { return router_->location() == location; },
                                    tarnwell::testing::remainingTestWaitMs()))
            << router_->location().toStdString();
    }

    std::shared_ptr<testing::FakeAuthenticationStateHolder> signIn_ =
        std::make_shared<testing::FakeAuthenticationStateHolder>();
    std::shared_ptr<IsRegistered> isRegistered_ = std::make_shared<IsRegistered>(Right(true));
    std::shared_ptr<InitContext> init_ = std::make_shared<InitContext>(Right());
    // The fakes have to be declared above the cubit, as its constructor takes them.
    std::shared_ptr<CheckRegistrationCubit> cubit_ =
        std::make_shared<CheckRegistrationCubit>(analytics_, isRegistered_, init_);
    QWidget window_;
    AppRouter* router_ = nullptr;
};

// The welcome screen shows the check in place of its greeting while the root view opens the
// route: both follow the one holder and only one lookup runs.
TEST_F(CheckRegistrationViewTest, TwoViewsOfTheCheckStartOneLookupAndShowTheUser) {
    // The lookup is kept open so that both views stay on the checking page while they are
    // compared; an answer would move the router on.
    isRegistered_->held = true;
    auto* embedded = new CheckRegistration(cubit_, signIn_, &window_);
    router_->goNamed(AppRoutes::kCheckRegistration);
    settle();

    // Two views are open, yet there is one call: the second view joins the check already running.
    EXPECT_EQ(isRegistered_->calls.size(), 1u);
    const QStringList texts = textsBelow(*router_);
    EXPECT_TRUE(texts.contains(QStringLiteral("Checking registration for user: Ana")))
        << texts.join('|').toStdString();
    EXPECT_TRUE(texts.contains(QStringLiteral("User OID: oid-1")));
    EXPECT_EQ(embedded->current()->objectName(), QStringLiteral("CheckingUserRegistrationScreen"));
    // The held lookup ends within the test, not in the next one.
    isRegistered_->held = false;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return std::holds_alternative<CheckRegistrationCheckedState>(cubit_->state()); },
        tarnwell::testing::remainingTestWaitMs()));
}

TEST_F(CheckRegistrationViewTest, AFinishedCheckMovesOnByWhetherTheUserIsKnown) {
    struct Case {
        bool registered;
        QString route;
    };
    for (const Case& c : {Case{true, AppRoutes::kCheckAppInitialDataSync},
                          Case{false, AppRoutes::kErpInstanceListScreen}}) {
        SCOPED_TRACE(c.route.toStdString());
        // Puts the shared cubit back to its start, so the second case does a lookup of its own and
        // does not meet the first one's result.
        cubit_->resetInitialState();
        isRegistered_->answer(Right(c.registered));
        router_->goNamed(AppRoutes::kCheckRegistration);
        // The router's location has a leading slash that the route names lack, so it is added for
        // the comparison.
        waitForLocation(QLatin1Char('/') + c.route);
        // A known user has the context restored once, an unknown one not at all. The calls are
        // cleared afterwards so that each case counts from 0.
        EXPECT_EQ(init_->calls.size(), c.registered ? 1u : 0u);
        init_->calls.clear();
    }
}

TEST_F(CheckRegistrationViewTest, AFailedLookupStaysOnTheFailurePageWithTheMessage) {
    isRegistered_->answer(Left(DBFailure(QStringLiteral(
        "Query oid from db failed on exception: database disk image is malformed"))));
    router_->goNamed(AppRoutes::kCheckRegistration);
    // The page puts its own words, "Checking registration in db failed: ", in front of the
    // failure's message.
    const QString expected = QStringLiteral(
        "Checking registration in db failed: Query oid from db failed on exception: database "
        "disk image is malformed");
    EXPECT_TRUE(QTest::qWaitFor([&] { return textsBelow(*router_).contains(expected); },
                                tarnwell::testing::remainingTestWaitMs()))
        << textsBelow(*router_).join('|').toStdString();
    // Gives a late navigation the chance to happen before the location is checked; without this
    // pause the test could pass too early.
    settle();
    EXPECT_EQ(router_->location(), QLatin1Char('/') + AppRoutes::kCheckRegistration);
}

// A failed check is no dead end, whether the lookup failed (the file held by another program)
// or the known user's context could not be restored: "Sign out" asks the sign-in holder to sign
// out, and "Try Again" runs the check once more, which moves on once it succeeds.
TEST_F(CheckRegistrationViewTest, AFailedCheckOffersToTryAgainOrToSignOut) {
    // Each case pairs a way to break the fakes with the full text the failure page must then show.
    struct Case {
        const char* name;
        std::function<void()> fail;
        QString shown;
    };
    const Case cases[] = {
        {"the lookup fails",
         [this] {
             isRegistered_->answer(Left(DBFailure(
                 QStringLiteral("Query oid from db failed on exception: database is locked"))));
         },
         QStringLiteral("Checking registration in db failed: Query oid from db failed on "
                        "exception: database is locked")},
        {"the context cannot be restored",
         [this] { init_->throwing = QStringLiteral("No registration is marked latest"); },
         QStringLiteral("Checking registration in db failed: Exception: No registration is marked "
                        "latest")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cubit_->resetInitialState();
        // Both fakes are set to succeed before the case applies its fault, so the throwing restore
        // or the failed lookup of one case cannot leak into another. The sign-in events are
        // cleared for the same reason, as one is expected below.
        isRegistered_->answer(Right(true));
        init_->throwing.reset();
        signIn_->events.clear();
        c.fail();
        router_->goNamed(AppRoutes::kCheckRegistration);
        ASSERT_TRUE(QTest::qWaitFor([&] { return textsBelow(*router_).contains(c.shown); },
                                    tarnwell::testing::remainingTestWaitMs()))
            << textsBelow(*router_).join('|').toStdString();
        settle();
        // The buttons are looked up anew in every case, after the failure page has appeared, and
        // not kept from one round to the next.
        auto* signOut = router_->findChild<QPushButton*>(QStringLiteral("signOutButton"));
        auto* tryAgain = router_->findChild<QPushButton*>(QStringLiteral("tryAgainButton"));
        ASSERT_NE(signOut, nullptr);
        ASSERT_NE(tryAgain, nullptr);
        QTest::mouseClick(signOut, Qt::LeftButton);
        // Signing out here is a request passed to the holder. The same page's other button is
        // clicked next, so the page has to remain usable after it.
        ASSERT_EQ(signIn_->events.size(), 1u);
        EXPECT_TRUE(std::holds_alternative<AuthenticationLogoutRequested>(signIn_->events[0]));

        // Whichever fake was at fault now succeeds, so the new check gets through lookup and
        // restore and ends on the route for a known user.
        isRegistered_->answer(Right(true));
        init_->throwing.reset();
        QTest::mouseClick(tryAgain, Qt::LeftButton);
        waitForLocation(QLatin1Char('/') + AppRoutes::kCheckAppInitialDataSync);
    }
}

}  // namespace
}  // namespace tarnwell
