/*
 * Checks how sign-in states become what the external login screen displays, first as a plain
 * mapping and then on a real widget tree. The fixture builds the screen through the route table,
 * inside a bare window, with a fake sign-in state holder and a registration check that runs on
 * fake use cases. Tests push a state into the fake, call settle(), and then read the visible
 * labels and child widgets. Traffic the other way, from a click on the button, ends in the fake's
 * event list.
 */
#include "features/login/presentation/device_external_login_screen.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include "core/presentation/app/top_level_blocs.h"
#include "core/presentation/routes/app_routes.h"
#include "core/presentation/routes/route_table.h"
#include "core/presentation/screens/loader_screen.h"
#include "core/presentation/screens/login_error_screen.h"
#include "features/authentication/features/check_registration/presentation/check_registration.h"
#include "features/login/presentation/external_login_state_content.h"
#include "features/login/presentation/external_login_view.h"
#include "features/login/presentation/sign_in_button.h"
#include "features/login/presentation/tablet_external_login.h"
#include "root_state_holders.h"
#include "core/presentation/support/shell_fixture.h"
#include "features/login/support/sign_in_road_fakes.h"

namespace tarnwell {
namespace {

using testing::FakeAuthenticationStateHolder;

// All failure rows carry the same message, so only the error type can decide the view: a cancelled
// or denied sign-in goes back to welcome, while the other two types listed lead to the login
// error.
TEST(ExternalLoginViewTest, EachSignInStateHasItsView) {
    struct Case {
        AuthenticationState state;
        ExternalLoginView view;
    };
    const auto failure = [](oauth::ErrorType type) {
        return AuthenticationState::failure(QStringLiteral("Token json is invalid: x"), type);
    };
    // A pointer to the static helper, which keeps the table short. It sets nothing but the status,
    // so the authenticated row names no user.
    const auto status = &FakeAuthenticationStateHolder::withStatus;
    const std::vector<Case> cases = {
        {status(AuthenticationStatus::initial), ExternalLoginView::welcome},
        {status(AuthenticationStatus::unauthenticated), ExternalLoginView::welcome},
        {status(AuthenticationStatus::authenticating), ExternalLoginView::progress},
        {status(AuthenticationStatus::authenticated), ExternalLoginView::registrationCheck},
        {failure(oauth::ErrorType::accessDeniedOrAuthenticationCanceled),
         ExternalLoginView::welcome},
        {failure(oauth::ErrorType::invalidJson), ExternalLoginView::loginError},
        {failure(oauth::ErrorType::unexpectedError), ExternalLoginView::loginError},
    };
    // The index identifies the failing row. Case 4, for example, is the cancelled sign-in, the one
    // failure that maps to welcome.
    for (size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(externalLoginViewFor(cases[i].state), cases[i].view) << "case " << i;
    }
}

class DeviceExternalLoginScreenTest : public testing::ShellTest {
protected:
    // The two test holders must be in blocs before the screen is built, because build() receives
    // blocs as the source of its holders. The window is the parent of blocs and so deletes it.
    void SetUp() override {
        ShellTest::SetUp();
        auto* blocs = new TopLevelBlocs(&window_);
        provideRootStateHolders(*blocs);
        blocs->provide<AuthenticationStateHolder>(signIn_);
        blocs->provide<CheckRegistrationCubit>(check_);
        auto* layout = new QVBoxLayout(&window_);
        layout->setContentsMargins(0, 0, 0, 0);
        // As the route table builds it from the root view's holders.
        screen_ = static_cast<DeviceExternalLoginScreen*>(
            RouteTable::byName(AppRoutes::kWelcomeScreen).build({}, blocs));
        layout->addWidget(screen_);
    }

    // May be called again within a test. The same window then changes size, so a variant fetched
    // earlier should be looked up again.
    void open(QSize size) {
        window_.resize(size);
        window_.show();
        settle();
    }

    // The variant on screen, below the tablet level.
    QWidget* variant() const {
        // On a tablet the content is a wrapper that holds the landscape or portrait variant, and
        // current() steps into it. For a phone-sized window the cast gives null and the content
        // itself is the variant.
        QWidget* content = screen_->content();
        if (auto* tablet = dynamic_cast<TabletExternalLogin*>(content)) {
            content = tablet->current();
        }
        return content;
    }

    ExternalLoginStateContent* stateContent() const {
        return variant()->findChild<ExternalLoginStateContent*>();
    }

    // Matches the whole text of a label, not a part of it. Labels count as visible only once the
    // window is shown, so open() has to come first.
    bool shows(const QString& text) const {
        for (const QLabel* label : window_.findChildren<QLabel*>()) {
            if (label->isVisible() && label->text() == text) {
                return true;
            }
        }
        return false;
    }

    // Members are destroyed in reverse order, so window_ and its widgets go before the fixture
    // lets go of these holders.
    std::shared_ptr<FakeAuthenticationStateHolder> signIn_ =
        std::make_shared<FakeAuthenticationStateHolder>();
    using IsRegistered = testing::FakeUseCase<bool, UniqueUsernameParam>;
    // Right(false) is a successful lookup with the answer "not registered", as opposed to a failed
    // lookup. It is declared ahead of check_, whose initialiser uses it.
    std::shared_ptr<IsRegistered> isRegistered_ = std::make_shared<IsRegistered>(Right(false));
    std::shared_ptr<CheckRegistrationCubit> check_ = std::make_shared<CheckRegistrationCubit>(
        analytics_, isRegistered_, std::make_shared<testing::FakeUseCase<Unit, User>>(Right()));
    QWidget window_;
    // Owned by window_ once the layout has taken it in, so the fixture doesn't delete it.
    DeviceExternalLoginScreen* screen_ = nullptr;
};

TEST_F(DeviceExternalLoginScreenTest, EveryVariantGreetsWithTheSignInButton) {
    struct Case {
        QSize window;
        const char* variant;
    };
    // One window passes through all three sizes: 500x900 gives the phone variant, 1280x720 the
    // landscape tablet and 720x1280 the portrait one.
    for (const Case& c : {Case{{500, 900}, "MobileExternalLoginScreen"},
                          Case{{1280, 720}, "TabletLandscapeExternalLoginScreen"},
                          Case{{720, 1280}, "TabletPortraitExternalLoginScreen"}}) {
        SCOPED_TRACE(c.variant);
        open(c.window);
        ASSERT_NE(variant(), nullptr);
        EXPECT_EQ(variant()->objectName(), QString::fromLatin1(c.variant));
        EXPECT_TRUE(shows(QStringLiteral("Welcome!")));
        EXPECT_TRUE(shows(QStringLiteral("Please sign in to get started.")));
        auto* button = variant()->findChild<SignInButton*>();
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->text(), QStringLiteral("Sign In"));
        EXPECT_TRUE(button->isEnabled());
    }
}

TEST_F(DeviceExternalLoginScreenTest, SignInSendsOneAuthenticatingStatusAndNothingElse) {
    open({500, 900});
    QTest::mouseClick(variant()->findChild<SignInButton*>(), Qt::LeftButton);
    settle();
    // The fake only records events and emits no state in reply, so a second entry could come only
    // from the screen itself. The assertion also guards the read of events[0].
    ASSERT_EQ(signIn_->events.size(), 1u);
    const auto* changed = std::get_if<AuthenticationStatusChanged>(&signIn_->events[0]);
    ASSERT_NE(changed, nullptr);
    EXPECT_EQ(changed->status, AuthenticationStatus::authenticating);
}

TEST_F(DeviceExternalLoginScreenTest, TheContentFollowsTheSignInStateInPlace) {
    open({500, 900});
    signIn_->set(FakeAuthenticationStateHolder::withStatus(AuthenticationStatus::authenticating));
    settle();
    EXPECT_TRUE(shows(QStringLiteral("Authenticating...")));
    // findChild also returns hidden widgets, so null means that the button is gone from the tree
    // and not merely covered.
    EXPECT_EQ(variant()->findChild<SignInButton*>(), nullptr);

    signIn_->set(AuthenticationState::failure(QStringLiteral("Token json is invalid: bad"),
                                              oauth::ErrorType::invalidJson));
    settle();
    EXPECT_TRUE(shows(LoginErrorScreen::kTitle));
    EXPECT_TRUE(shows(QStringLiteral("Token json is invalid: bad")));
    EXPECT_EQ(variant()->findChild<SignInButton*>(), nullptr);

    // A window the user closed leads back to the button for another try.
    signIn_->set(FakeAuthenticationStateHolder::withStatus(AuthenticationStatus::authenticating));
    // Follows the authenticating state without a settle() in between, so the checks below see only
    // where the screen ends up.
    signIn_->set(AuthenticationState::failure(
        QStringLiteral("closed"), oauth::ErrorType::accessDeniedOrAuthenticationCanceled));
    settle();
    EXPECT_NE(variant()->findChild<SignInButton*>(), nullptr);
    EXPECT_FALSE(shows(LoginErrorScreen::kTitle));

    signIn_->signInAs(QStringLiteral("oid-9"), QStringLiteral("Cara"));
    settle();
    EXPECT_EQ(stateContent()->shown(), ExternalLoginView::registrationCheck);
    EXPECT_NE(qobject_cast<CheckRegistration*>(stateContent()->current()), nullptr);
    // Signing in must start exactly one lookup, and it must carry the oid of the user who signed
    // in.
    ASSERT_EQ(isRegistered_->calls.size(), 1u);
    EXPECT_EQ(isRegistered_->calls[0].oid, QStringLiteral("oid-9"));
}

TEST_F(DeviceExternalLoginScreenTest, TabletsShowTheSpinnerAndKeepItAcrossARotation) {
    open({1280, 720});
    signIn_->set(FakeAuthenticationStateHolder::withStatus(AuthenticationStatus::authenticating));
    settle();
    EXPECT_NE(qobject_cast<LoaderScreen*>(stateContent()->current()), nullptr);

    window_.resize(720, 1280);
    settle();
    EXPECT_EQ(variant()->objectName(), QStringLiteral("TabletPortraitExternalLoginScreen"));
    // Compares the type of the content, not its identity, so a spinner newly made for the portrait
    // variant passes as well.
    EXPECT_NE(qobject_cast<LoaderScreen*>(stateContent()->current()), nullptr);
}

}  // namespace
}  // namespace tarnwell
