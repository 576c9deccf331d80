/*
 * Drives the external authentication repository through a scripted sign-in flow and checks both
 * its results and its side effects. The fixture's flow_ supplies the cached token, the window's
 * token and the errors to throw, and counts logins and logouts, while analytics, crash reports and
 * statuses are recorded. The cases of a table share one repository, so a case resets the counters
 * it checks; statuses are never reset, and just the newly added ones are compared. Expected
 * failures arrive as the left side of a result, unreadable tokens and a failing logout as
 * exceptions.
 */
#include "features/authentication/data/repositories/external_authentication_repository.h"

#include <gtest/gtest.h>

#include "core/error/format_exception.h"
#include "core/error/json_type_error.h"
#include "features/authentication/domain/failures/no_token_found_failure.h"
#include "features/authentication/domain/usecases/sign_out_use_case.h"
#include "features/authentication/support/authentication_fixture.h"
#include "features/authentication/support/jwt.h"
#include "support/printers.h"
#include "task_outcome.h"

namespace tarnwell {

// GoogleTest finds PrintTo by argument-dependent lookup, so it has to stand in the enum's
// namespace and not in the nested testing one.
inline void PrintTo(AuthenticationStatus status, std::ostream* out) {
    *out << toString(status).toStdString();
}

namespace testing {
namespace {

using Status = AuthenticationStatus;
using Event = RecordingAnalyticsService::Event;

const QString kDenied = QStringLiteral("Access denied or authentication canceled.");

Json errorOf(const char* text) {
    return Json{{"error", text}};
}

class ExternalAuthenticationRepositoryTest : public AuthenticationTest {
protected:
    // Initialised after the base fixture's constructor has finished, so makeRepository() can rely
    // on the base's members.
    std::shared_ptr<ExternalAuthenticationRepository> repository_ = makeRepository();
};

TEST_F(ExternalAuthenticationRepositoryTest, ExternalLoginReportsEachOutcome) {
    // The two inputs select the outcome: a token signs in, neither token nor error means a closed
    // window, and an error makes the login throw. A closed window leaves no crash report; a thrown
    // error leaves one and goes out under a different event name.
    const struct {
        const char* name;
        std::optional<QString> windowToken;
        std::optional<std::string> loginError;
        std::optional<AuthenticationFailure> failure;
        Status status;
        std::vector<Event> events;
        size_t crashReports;
    } cases[] = {
        {"signed in",
         QStringLiteral("token-1"),
         {},
         {},
         Status::authenticated,
         {{"starting_login_azure_ad", Json::object()}},
         0},
        {"window closed",
         {},
         {},
         AuthenticationFailure(kDenied, {}, oauth::ErrorType::accessDeniedOrAuthenticationCanceled),
         Status::failure,
         {{"starting_login_azure_ad", Json::object()},
          {"failure_login_azure_ad_from_ad",
           errorOf("error type ErrorType.accessDeniedOrAuthenticationCanceled error message: "
                   "Access denied or authentication canceled.")}},
         0},
        {"window component threw",
         {},
         "the window cannot open",
         AuthenticationFailure(QStringLiteral("the window cannot open"), {},
                               oauth::ErrorType::unexpectedError),
         Status::failure,
         {{"starting_login_azure_ad", Json::object()},
          {"failure_login_azure_ad_from_ad_with_exceptions", errorOf("the window cannot open")}},
         1},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        flow_.windowToken = testCase.windowToken;
        flow_.loginError = testCase.loginError;
        analytics_->events.clear();
        crashReporter_.reports.clear();
        // Statuses pile up over the cases, so this index marks where the case's own begin. In the
        // second case it is 1, after the single authenticated status of the first, and the
        // comparison starts at the failure.
        const size_t before = statusesSoFar().size();

        const auto result = finish(repository_->externalLogin());

        if (testCase.failure) {
            ASSERT_TRUE(result.isLeft());
            EXPECT_EQ(result.left(), *testCase.failure);
            // Checked on its own, so the test does not depend on whether equality of failures
            // covers the error type.
            EXPECT_EQ(result.left().errorType(), testCase.failure->errorType());
        } else {
            ASSERT_TRUE(result.isRight());
            EXPECT_EQ(result.right().accessToken, testCase.windowToken);
        }
        const std::vector<Status> statuses = statusesSoFar();
        EXPECT_EQ(std::vector<Status>(statuses.begin() + long(before), statuses.end()),
                  std::vector<Status>{testCase.status});
        EXPECT_EQ(analytics_->events, testCase.events);
        EXPECT_EQ(crashReporter_.reports.size(), testCase.crashReports);
    }
}

TEST_F(ExternalAuthenticationRepositoryTest, TokenComesFromTheCacheElseFromOneSignIn) {
    // The window opens only when the cache gives nothing usable. With cached-1 and window-1 both
    // at hand the answer is cached-1 and logins stays 0; an empty cached string counts as no
    // token, so one login returns window-1.
    const struct {
        const char* name;
        std::optional<QString> cached;
        std::optional<QString> window;
        std::optional<QString> answer;
        int logins;
    } cases[] = {
        {"cached", QStringLiteral("cached-1"), QStringLiteral("window-1"),
         QStringLiteral("cached-1"), 0},
        {"nothing cached", {}, QStringLiteral("window-1"), QStringLiteral("window-1"), 1},
        {"an empty cached token is none", QString(""), QStringLiteral("window-1"),
         QStringLiteral("window-1"), 1},
        {"window closed", {}, {}, {}, 1},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        flow_.cachedToken = testCase.cached;
        flow_.windowToken = testCase.window;
        flow_.logins = 0;

        const auto result = finish(repository_->getAuthenticatedToken());

        if (testCase.answer) {
            ASSERT_TRUE(result.isRight());
            EXPECT_EQ(result.right(), *testCase.answer);
        } else {
            ASSERT_TRUE(result.isLeft());
            // A closed window gives NoTokenFoundFailure here, not the access-denied failure that
            // externalLogin() returns for it.
            EXPECT_EQ(result.left(), NoTokenFoundFailure());
            EXPECT_EQ(result.left().message(), "Cannot found authenticated token");
        }
        EXPECT_EQ(flow_.logins, testCase.logins);
    }
    // A sign-in that serves a request leaves the sign-in state alone.
    EXPECT_EQ(statusesSoFar(), std::vector<Status>{});
    EXPECT_EQ(flow_.logouts, 0);
}

TEST_F(ExternalAuthenticationRepositoryTest, SignInForARequestWithAnotherAccountSignsOut) {
    const QString adas = jwtWith({{"oid", "oid-ada"}, {"name", "Ada"}});
    const QString bens = jwtWith({{"oid", "oid-ben"}, {"name", "Ben"}});
    // The window token's oid is compared with the signed-in one: oid-ben against oid-ada signs
    // out, and so does the text opaque, because an account that cannot be read does not count as
    // the same. With nobody signed in there is nothing to contradict, so Ben's token is accepted.
    const struct {
        const char* name;
        std::optional<QString> signedIn;
        QString window;
        bool signsOut;
    } cases[] = {
        {"the same account", QStringLiteral("oid-ada"), adas, false},
        {"another account", QStringLiteral("oid-ada"), bens, true},
        {"a token that names no account", QStringLiteral("oid-ada"), QStringLiteral("opaque"),
         true},
        {"nobody signed in yet", {}, bens, false},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // Needed in each case, because a case that signs out clears the registration the next one
        // starts from.
        registerDevice();
        flow_.cachedToken.reset();
        flow_.windowToken = testCase.window;
        flow_.logouts = 0;
        registrationCheckResets_ = 0;
        signedInOid_ = testCase.signedIn;
        const size_t before = statusesSoFar().size();

        const auto result = finish(repository_->getAuthenticatedToken());

        const std::vector<Status> statuses = statusesSoFar();
        const std::vector<Status> added(statuses.begin() + long(before), statuses.end());
        if (testCase.signsOut) {
            // The window did deliver a token, yet the caller gets none: another account's token
            // must not serve a request of the signed-in one.
            ASSERT_TRUE(result.isLeft());
            EXPECT_EQ(result.left(), NoTokenFoundFailure());
            EXPECT_FALSE(RegistrationLocalStorage::isActive());
            EXPECT_EQ(flow_.logouts, 1);
            EXPECT_EQ(flow_.cachedToken, std::nullopt);
            EXPECT_EQ(added, std::vector<Status>{Status::unauthenticated});
            EXPECT_EQ(registrationCheckResets_, 1);
        } else {
            ASSERT_TRUE(result.isRight());
            EXPECT_EQ(result.right(), testCase.window);
            EXPECT_TRUE(RegistrationLocalStorage::isActive());
            EXPECT_EQ(flow_.logouts, 0);
            EXPECT_EQ(added, std::vector<Status>{});
        }
    }
}

TEST_F(ExternalAuthenticationRepositoryTest, SignedInUserIsReadFromTheAccessTokensClaims) {
    // The id claim is optional and may be a floating-point number: 12.0 becomes the user id 12.
    const struct {
        const char* name;
        std::optional<QString> token;
        std::optional<User> user;
    } cases[] = {
        {"with an id", jwtWith({{"id", 12.0}, {"oid", "oid-ada"}, {"name", "Ada"}}),
         User(12, "oid-ada", "Ada")},
        {"without an id", jwtWith({{"oid", "oid-ada"}, {"name", "Ada"}}),
         User(std::nullopt, "oid-ada", "Ada")},
        {"no token", {}, {}},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        flow_.cachedToken = testCase.token;
        const auto result = finish(repository_->getAuthenticatedUser());
        if (testCase.user) {
            ASSERT_TRUE(result.isRight());
            EXPECT_EQ(result.right(), *testCase.user);
        } else {
            ASSERT_TRUE(result.isLeft());
            EXPECT_EQ(result.left(), NoTokenFoundFailure());
        }
    }
    // Unreadable tokens are errors for the caller, and no window opens for them.
    flow_.cachedToken = QString();
    // The optional holds a value here, unlike in the "no token" case, so decoding is tried and its
    // exception reaches the caller.
    EXPECT_THROW(finish(repository_->getAuthenticatedUser()), FormatException);
    flow_.cachedToken = jwtWith({{"oid", "oid-ada"}});
    // This token decodes but lacks the name claim that the readable tokens above carry, hence a
    // type error and not a format error.
    EXPECT_THROW(finish(repository_->getAuthenticatedUser()), JsonTypeError);
    EXPECT_EQ(flow_.logins, 0);
}

TEST_F(ExternalAuthenticationRepositoryTest, SignOutClearsTheContextBeforeTheTokenGoes) {
    registerDevice();
    flow_.cachedToken = QStringLiteral("token-1");
    // Stays empty if the logout never runs, so the check against false below fails for that as
    // well as for a registration still active.
    std::optional<bool> registeredAtLogout;
    // Looks at the registration during the logout; a check after the call could not show the order
    // of the two steps.
    flow_.onLogout = [&] {
        registeredAtLogout = RegistrationLocalStorage::isActive();
    };
    SignOutUseCase signOut(repository_, std::make_shared<ClearRegistrationLocalStorageUseCase>());

    const auto result = finish(signOut.call(NoParams{}));

    EXPECT_TRUE(result.isRight());
    EXPECT_EQ(registeredAtLogout, false);
    EXPECT_EQ(flow_.cachedToken, std::nullopt);
    // Only the map view and the install marker stay.
    EXPECT_EQ(storedKeys(),
              (std::vector<QString>{"latitude", "longitude", "zoom", "freshInstall"}));
    EXPECT_EQ(statusesSoFar(), std::vector<Status>{Status::unauthenticated});
    EXPECT_EQ(registrationCheckResets_, 1);
}

TEST_F(ExternalAuthenticationRepositoryTest, FailedSignOutStopsAtTheFailingStep) {
    flow_.cachedToken = QStringLiteral("token-1");
    flow_.logoutError = "the cookie store is gone";
    // The error passes through to the caller, and since the status and the registration check
    // change only after a successful logout, both stay as they were.
    EXPECT_THROW(finish(repository_->logOut()), std::runtime_error);
    EXPECT_EQ(statusesSoFar(), std::vector<Status>{});
    EXPECT_EQ(registrationCheckResets_, 0);
}

}  // namespace
}  // namespace testing
}  // namespace tarnwell
