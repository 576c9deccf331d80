#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QTest>

#include "core/data/datasource/remote/rest_api.h"
#include "core/domain/entities/entity.h"
#include "core/error/authenticated_token_not_found_exception.h"
#include "core/utils/persisted_state_store.h"
#include "features/authentication/data/authentication_status_stream_manager.h"
#include "features/authentication/data/repositories/external_authentication_repository.h"
#include "features/authentication/domain/usecases/get_authenticated_token_use_case.h"
#include "features/authentication/presentation/bloc/external_authentication_bloc.h"
#include "features/authentication/support/recording_analytics_service.h"
#include "http_following_web_window_factory.h"
#include "identity_stand_in.h"
#include "memory_secure_store.h"
#include "memory_settings_store.h"
#include "oauth_client/mobile_oauth.h"
#include "state_recorder.h"
#include "support/printers.h"
#include "task_outcome.h"
#include "test_deadline.h"

namespace tarnwell::testing {
namespace {

// The account the identity stand-in signs in.
const QString kStandInOid = QStringLiteral("3c9e1b7a-5f24-4d8c-a06e-8b2f4d7c1e93");
const QString kStandInName = QStringLiteral("Ada Pennick");

// The client is taken by value and the path is a local, so both live in the coroutine frame until
// the reply has come, whatever the caller does with its own pointer.
[[nodiscard]] QCoro::Task<Either<ApiFailure, HttpResponse>> getJobs(
    std::shared_ptr<RestApiClient> api) {
    const QString path = QStringLiteral("jobs");
    co_return co_await api->get(path);
}

// The sign-in client itself, against the local identity stand-in, with a window that follows
// the sign-in pages over HTTP.
class SignInFlowTest : public ::testing::Test {
protected:
    // The state store has to be installed before a holder is made, because the holder restores
    // itself from it.
    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        store_ = std::make_unique<PersistedStateStore>(folder_.path());
        PersistedStateStore::install(store_.get());
    }

    // Handlers finish first, then the holder goes, and then the store is uninstalled; store_
    // itself is destroyed later, with the fixture.
    void TearDown() override {
        if (bloc_) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return bloc_->runningHandlers() == 0; },
                                        remainingTestWaitMs()));
        }
        bloc_.reset();
        PersistedStateStore::install(nullptr);
    }

    std::shared_ptr<ExternalAuthenticationRepository> repository() {
        // Built on first use and then shared, so that repeated calls within one constructor
        // expression give the same object. A test that replaces statusStream_ must reset
        // repository_ first, or the old stream stays in use.
        if (!repository_) {
            // A copy of the path goes into the lambda below, which therefore does not depend on
            // the fixture's lifetime.
            const QString shared = folder_.path();
            oauth::OAuthPlatform platform{
                .secureStore = secureStore_,
                .settings = std::make_shared<oauth::testing::MemorySettingsStore>(),
                .windows = windows_,
                .cookies = std::make_shared<oauth::testing::HttpFollowingCookieStore>(windows_),
                .dataFolder = oauth::WebViewDataFolder(
                    [shared](const QString& name) -> std::optional<QString> {
                        // One variable is answered, with the temporary folder; any other name
                        // counts as unset, so the real environment of the machine plays no part.
                        if (name == QLatin1String("ALLUSERSPROFILE")) {
                            return shared;
                        }
                        return std::nullopt;
                    },
                    oauth::WebViewDataFolder::Rule::Linux)};
            auto client = std::make_shared<oauth::AadOAuth>(
                std::make_unique<oauth::MobileOAuth>(standIn_.config(), std::move(platform)));
            repository_ = std::make_shared<ExternalAuthenticationRepository>(
                client, statusStream_, analytics_,
                std::make_shared<ClearRegistrationLocalStorageUseCase>(),
                ExternalAuthenticationRepository::Hooks{});
        }
        return repository_;
    }

    std::optional<QString> storedAccessToken() const {
        // The entry is JSON text that holds the whole token record. A missing entry and a record
        // without access_token both give nullopt.
        if (!secureStore_->entries.contains("Token")) {
            return std::nullopt;
        }
        const Json record = Json::parse(secureStore_->entries.value("Token").toStdString());
        return record.contains("access_token")
                   ? std::optional<QString>(record["access_token"].get<QString>())
                   : std::nullopt;
    }

    Json apiRequests() {
        Json found = Json::array();
        for (const Json& request : standIn_.server().requests()) {
            if (request["path"].get<std::string>().starts_with("/api/")) {
                found.push_back(request);
            }
        }
        return found;
    }

    // Members are destroyed in reverse order: the holder and the repository go before the services
    // they use, and the folder goes last.
    QTemporaryDir folder_;
    std::unique_ptr<PersistedStateStore> store_;
    oauth::testing::IdentityStandIn standIn_;
    // Shared with the client, so that tests can read and clear what the client has stored.
    std::shared_ptr<oauth::testing::MemorySecureStore> secureStore_ =
        std::make_shared<oauth::testing::MemorySecureStore>();
    std::shared_ptr<oauth::testing::HttpFollowingWebWindowFactory> windows_ =
        std::make_shared<oauth::testing::HttpFollowingWebWindowFactory>();
    std::shared_ptr<AuthenticationStatusStreamManager> statusStream_ =
        std::make_shared<AuthenticationStatusStreamManager>();
    std::shared_ptr<RecordingAnalyticsService> analytics_ =
        std::make_shared<RecordingAnalyticsService>();
    std::shared_ptr<ExternalAuthenticationRepository> repository_;
    std::shared_ptr<ExternalAuthenticationBloc> bloc_;
};

TEST_F(SignInFlowTest, SignInFromTheWelcomeScreenEndsSignedInOrWithItsOwnFailure) {
    const struct {
        const char* name;
        bool userClosesTheWindow;
        AuthenticationStatus status;
        QString message;
        std::optional<QString> oid;
    } cases[] = {
        {"signed in", false, AuthenticationStatus::authenticated, {}, kStandInOid},
        {"window closed",
         true,
         AuthenticationStatus::failure,
         QStringLiteral("error type :ErrorType.accessDeniedOrAuthenticationCanceled error "
                        "message Access denied or authentication canceled."),
         {}},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        windows_->behaviour.closeOnSignInPage = testCase.userClosesTheWindow;
        // Dropped so that the repository() calls below build one on the new stream.
        repository_.reset();
        statusStream_ = std::make_shared<AuthenticationStatusStreamManager>();
        bloc_ = std::make_shared<ExternalAuthenticationBloc>(
            analytics_, repository(), std::make_shared<SignInUseCase>(repository()),
            std::make_shared<SignOutUseCase>(
                repository(), std::make_shared<ClearRegistrationLocalStorageUseCase>()));
        testing::StateRecorder recorder(*bloc_);
        // A reference, not a copy: the list keeps growing while the waits below look at it.
        const std::vector<AuthenticationState>& seen = recorder.states;

        bloc_->add(AuthenticationStatusChanged{AuthenticationStatus::authenticating});
        // The handler covers the whole sign-in, so once none is running the outcome has been
        // emitted.
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return bloc_->runningHandlers() == 0; }, remainingTestWaitMs()));
        // After the repository's own status, a marker the holder shows.
        statusStream_->add(AuthenticationStatus::unauthenticated);
        ASSERT_TRUE(QTest::qWaitFor([&] { return seen.size() >= 3; }, remainingTestWaitMs()));

        // The wait accepts three or more; this exact count shows that the repository's own status
        // added no state between the outcome and the marker.
        ASSERT_EQ(seen.size(), 3u);
        EXPECT_EQ(seen[0].status, AuthenticationStatus::authenticating);
        EXPECT_EQ(seen[1].status, testCase.status);
        EXPECT_EQ(seen[1].message, testCase.message);
        if (testCase.oid) {
            ASSERT_TRUE(seen[1].user.has_value());
            EXPECT_EQ(*seen[1].user, User(std::nullopt, kStandInOid, kStandInName));
        } else {
            EXPECT_EQ(seen[1].errorType, oauth::ErrorType::accessDeniedOrAuthenticationCanceled);
        }
        EXPECT_EQ(seen[2].status, AuthenticationStatus::unauthenticated);
        // Signed out again for the next case.
        secureStore_->entries.clear();
        // The stored token is gone by now; the window's cookies go too, so no session of this case
        // is carried into the next one.
        windows_->clearCookies();
        bloc_.reset();
    }
}

// Two requests after one sign-in must both carry the stored token. With the window closed, the
// call throws before anything is sent, so the server sees no request under /api/.
TEST_F(SignInFlowTest, RestClientSendsTheSignInsTokenOrNothing) {
    const struct {
        const char* name;
        bool userClosesTheWindow;
    } cases[] = {{"signed in", false}, {"window closed", true}};
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        windows_->behaviour.closeOnSignInPage = testCase.userClosesTheWindow;
        // Emptied at the start of a case, because the repository is kept across both: a token left
        // by the first case would let the second succeed without a window.
        secureStore_->entries.clear();
        standIn_.server().clearRequests();
        auto api = std::make_shared<RestApi<Entity>>(
            std::make_shared<GetAuthenticatedTokenUseCase>(repository()),
            standIn_.server().baseUrl() + QStringLiteral("/api/"));

        if (testCase.userClosesTheWindow) {
            // finish() passes on the exception of the coroutine, so a missing token reaches the
            // caller as a throw and not as a Left value.
            EXPECT_THROW(finish(getJobs(api)), AuthenticatedTokenNotFoundException);
            EXPECT_EQ(apiRequests(), Json::array());
            continue;
        }
        // The first call has to sign in through the window; the second finds the token already
        // there.
        ASSERT_TRUE(finish(getJobs(api)).isRight());
        ASSERT_TRUE(finish(getJobs(api)).isRight());
        const Json requests = apiRequests();
        // Checked with ASSERT, since the loop below would pass without comparing anything if the
        // list were empty.
        ASSERT_EQ(requests.size(), 2u);
        const std::optional<QString> stored = storedAccessToken();
        ASSERT_TRUE(stored.has_value());
        for (const Json& request : requests) {
            // Compared with the token in the secure store, which ties the header to this sign-in
            // and not just to some bearer token.
            EXPECT_EQ(request["headers"]["authorization"], "Bearer " + stored->toStdString());
        }
        // The second request took the cached token.
        EXPECT_EQ(standIn_.count("authorize"), 1);
        windows_->clearCookies();
    }
    // The sign-in state holder hears nothing of sign-ins made for requests.
    std::vector<AuthenticationStatus> statuses;
    statusStream_->stream().listen(
        [&statuses](const AuthenticationStatus& status) { statuses.push_back(status); });
    // Sent last on a stream that delivers in order, so anything delivered before it would make the
    // list longer than the single entry expected below.
    statusStream_->add(AuthenticationStatus::initial);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !statuses.empty(); }, remainingTestWaitMs()));
    EXPECT_EQ(statuses, std::vector<AuthenticationStatus>{AuthenticationStatus::initial});
}

}  // namespace
}  // namespace tarnwell::testing
