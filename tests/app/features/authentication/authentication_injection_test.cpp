/*
 * Builds the authentication feature through its service locator wiring and checks that the sign-in
 * state and the token requests work on one shared bloc. SetUp() saves a state for Ada, installs
 * the store, registers the fakes and then runs the injection. The test makes a token request come
 * back with Ben's account, which ends Ada's sign-in, and then signs Ben in through an event.
 * TearDown() lets the bloc's handlers finish before the locator and the store go.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTest>

#include "core/utils/persisted_state_store.h"
#include "core/utils/service_locator.h"
#include "features/authentication/domain/i_registration_check.h"
#include "features/authentication/domain/usecases/get_authenticated_token_use_case.h"
#include "features/authentication/presentation/bloc/external_authentication_bloc.h"
#include "features/authentication/support/authentication_fixture.h"
#include "features/authentication/support/jwt.h"
#include "service_locator_functions.h"
#include "support/printers.h"
#include "task_outcome.h"
#include "test_deadline.h"

namespace tarnwell::testing {
namespace {

// A count instead of a flag lets the test see that the first change of account caused a reset and
// that Ben's own sign-in caused no second one.
class CountingRegistrationCheck final : public IRegistrationCheck {
public:
    void resetInitialState() override { ++resets; }
    int resets = 0;
};

// The feature's wiring over a fake sign-in client and analytics service.
class AuthenticationInjectionTest : public AuthenticationTest {
protected:
    void SetUp() override {
        AuthenticationTest::SetUp();
        // The saved state has to be on disk before the store and the bloc are made, since the test
        // expects Ada to be signed in without any sign-in event.
        QFile file(folder_.filePath(PersistedStateStore::kFileName));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(R"({"ExternalAuthenticationBloc":)"
                   R"({"userOid":"oid-ada","name":"Ada","isAuthenticated":true}})");
        // Closing flushes the buffered text, so the store finds the whole file.
        file.close();
        store_ = std::make_unique<PersistedStateStore>(folder_.path());
        PersistedStateStore::install(store_.get());
        // Drops earlier registrations first, then puts the fakes in place before the feature's own
        // wiring is added on top of them.
        sl().reset();
        sl().registerSingleton<oauth::AadOAuth>(client_);
        sl().registerSingleton<IAnalyticsService>(analytics_);
        sl().registerSingleton<IRegistrationCheck>(registrationCheck_);
        injectAuthenticationServiceLocator();
    }

    void TearDown() override {
        if (sl().isRegistered<ExternalAuthenticationBloc>()) {
            auto bloc = sl().get<ExternalAuthenticationBloc>();
            // Handlers may still be running when the test body ends, so the locator and the store
            // stay until the count is 0.
            EXPECT_TRUE(QTest::qWaitFor([&] { return bloc->runningHandlers() == 0; },
                                        remainingTestWaitMs()));
        }
        sl().reset();
        // The installed pointer does not own the store. It is cleared here because store_ dies
        // with the fixture and would leave it dangling.
        PersistedStateStore::install(nullptr);
        AuthenticationTest::TearDown();
    }

    static Either<AnyFailure, QString> requestToken() {
        return finish(sl().get<GetAuthenticatedTokenUseCase>()->call(NoParams{}));
    }

    std::unique_ptr<PersistedStateStore> store_;
    std::shared_ptr<CountingRegistrationCheck> registrationCheck_ =
        std::make_shared<CountingRegistrationCheck>();
};

TEST_F(AuthenticationInjectionTest, RootViewAndRestClientShareTheOneSignIn) {
    const std::shared_ptr<ExternalAuthenticationBloc> bloc = sl().get<ExternalAuthenticationBloc>();
    // The cast turns the bloc into the interface pointer that the locator returns, so the two
    // addresses can be compared even if the base part lies at an offset.
    EXPECT_EQ(sl().get<IAuthenticationStateSource>().get(),
              static_cast<IAuthenticationStateSource*>(bloc.get()));
    ASSERT_EQ(bloc->signedInOid(), "oid-ada");

    // Another account signs in for a request of Ada's: her context and token go.
    registerDevice();
    // The sign-in window now yields a token for oid-ben while the bloc still holds oid-ada, and
    // that mismatch makes the request fail.
    flow_.windowToken = jwtWith({{"oid", "oid-ben"}, {"name", "Ben"}});
    EXPECT_TRUE(requestToken().isLeft());
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return bloc->state().status == AuthenticationStatus::unauthenticated; },
        remainingTestWaitMs()));
    EXPECT_FALSE(RegistrationLocalStorage::isActive());
    EXPECT_EQ(registrationCheck_->resets, 1);

    // Once Ben has signed in himself, a sign-in for his requests is his.
    bloc->add(AuthenticationStatusChanged{AuthenticationStatus::authenticating});
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return bloc->signedInOid() == "oid-ben"; }, remainingTestWaitMs()));
    // Without a cached token the request has to go through the sign-in again, and the result must
    // be the window's token.
    flow_.cachedToken.reset();
    const auto token = requestToken();
    ASSERT_TRUE(token.isRight());
    EXPECT_EQ(token.right(), *flow_.windowToken);
    EXPECT_EQ(registrationCheck_->resets, 1);
}

}  // namespace
}  // namespace tarnwell::testing
