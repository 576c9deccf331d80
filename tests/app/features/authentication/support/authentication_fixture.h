/*
 * Gives authentication tests a repository over a fake sign-in flow, with a temporary folder for
 * settings. SetUp() loads the preferences and opens the registration store; registerDevice() then
 * fills them, and storedKeys() tells what is left after the code under test has run.
 * makeRepository() connects the fake client, the status stream and the analytics recorder, and
 * routes its hooks back to fields of the fixture. Tests steer the flow through flow_ and read the
 * outcome from the stream, the recorder and the counters.
 */
#pragma once

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <optional>
#include <vector>

#include "core/utils/shared_preferences.h"
#include "features/authentication/data/authentication_status_stream_manager.h"
#include "features/authentication/data/registration_local_storage.h"
#include "features/authentication/data/repositories/external_authentication_repository.h"
#include "features/authentication/support/fake_sign_in_flow.h"
#include "features/authentication/support/recording_analytics_service.h"
#include "oauth_client/aad_oauth.h"
#include "support/fake_crash_reporter.h"
#include "test_deadline.h"

namespace tarnwell::testing {

// The repository over a fake sign-in flow, with a settings store of its own in which the
// device can be registered.
class AuthenticationTest : public ::testing::Test {
protected:
    // Map-view entries of the registration context, which outlive a sign-out.
    static inline const QString kMapViewKeys[] = {
        QStringLiteral("latitude"), QStringLiteral("longitude"), QStringLiteral("zoom")};

    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        // Preferences are loaded from the temporary folder before the registration store opens;
        // TearDown() undoes the two in reverse order.
        SharedPreferences::instance().load(folder_.path());
        RegistrationLocalStorage::openStore();
    }

    void TearDown() override {
        RegistrationLocalStorage::closeStore();
        SharedPreferences::instance().unload();
    }

    // The registration context as the registration writes it, with one unrelated entry.
    static void registerDevice() {
        SharedPreferences& store = SharedPreferences::instance();
        for (const QString& key :
             {RegistrationLocalStorage::kRegistrationCode,
              RegistrationLocalStorage::kErpInstanceCode, RegistrationLocalStorage::kTenantName,
              RegistrationLocalStorage::kErpInstanceName, RegistrationLocalStorage::kUsername,
              RegistrationLocalStorage::kBuildId, RegistrationLocalStorage::kSupportCode}) {
            // The value is built from its key, so a mixed-up pair of entries shows in a
            // comparison. The numeric entries below share one value per group, 7 or -41.5.
            store.setString(key, key + QStringLiteral("-value"));
        }
        for (const QString& key :
             {RegistrationLocalStorage::kUserId, RegistrationLocalStorage::kErpInstanceId,
              RegistrationLocalStorage::kTenantId}) {
            store.setDouble(key, 7);
        }
        for (const QString& key : kMapViewKeys) {
            store.setDouble(key, -41.5);
        }
        store.setBool(QStringLiteral("freshInstall"), false);
    }

    // The keys of the settings store that are set now.
    static std::vector<QString> storedKeys() {
        // Looks up a fixed list rather than listing the store, so the result has a stable order
        // and a key missing from the list goes unnoticed. After registerDevice() all fourteen
        // candidates are returned; a key added there has to be added here as well.
        std::vector<QString> keys;
        const QString candidates[] = {RegistrationLocalStorage::kRegistrationCode,
                                      RegistrationLocalStorage::kErpInstanceCode,
                                      RegistrationLocalStorage::kUserId,
                                      RegistrationLocalStorage::kErpInstanceId,
                                      RegistrationLocalStorage::kTenantId,
                                      RegistrationLocalStorage::kTenantName,
                                      RegistrationLocalStorage::kErpInstanceName,
                                      RegistrationLocalStorage::kUsername,
                                      kMapViewKeys[0],
                                      kMapViewKeys[1],
                                      kMapViewKeys[2],
                                      RegistrationLocalStorage::kBuildId,
                                      RegistrationLocalStorage::kSupportCode,
                                      QStringLiteral("freshInstall")};
        for (const QString& key : candidates) {
            if (SharedPreferences::instance().containsKey(key)) {
                keys.push_back(key);
            }
        }
        return keys;
    }

    std::shared_ptr<ExternalAuthenticationRepository> makeRepository() {
        // The hooks capture the fixture and read its fields when called, so a test may change
        // signedInOid_ after the repository is made. The repository must not call them once the
        // fixture is gone.
        ExternalAuthenticationRepository::Hooks hooks{
            .signedInOid = [this] { return signedInOid_; },
            .resetRegistrationCheck = [this] { ++registrationCheckResets_; },
        };
        return std::make_shared<ExternalAuthenticationRepository>(
            client_, statusStream_, analytics_,
            std::make_shared<ClearRegistrationLocalStorageUseCase>(), std::move(hooks));
    }

    // Every status the stream carries up to now: a marker that nothing here adds goes after
    // them, and the stream delivers in order.
    std::vector<AuthenticationStatus> statusesSoFar() {
        constexpr AuthenticationStatus kMarker = AuthenticationStatus::initial;
        // Subscribes on the first call only; a second listener would record each status twice.
        if (!listening_) {
            listening_ = true;
            statusStream_->stream().listen(
                [this](const AuthenticationStatus& status) { statuses_.push_back(status); });
        }
        const size_t seen = statuses_.size();
        statusStream_->add(kMarker);
        // The size check keeps an older entry from ending the wait: the list has to grow and end
        // in the marker.
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return statuses_.size() > seen && statuses_.back() == kMarker; },
                            remainingTestWaitMs()));
        // The marker is removed but the rest is kept, so a later call returns the statuses of
        // earlier calls again, followed by the new ones.
        statuses_.pop_back();
        return statuses_;
    }

    QTemporaryDir folder_;
    FakeCrashReporter crashReporter_;
    std::unique_ptr<FakeSignInFlow> ownedFlow_ = std::make_unique<FakeSignInFlow>();
    // Bound before the next member moves the pointer away. The fake itself does not move, so the
    // reference stays good as long as the client holds it. These three members must keep their
    // order.
    FakeSignInFlow& flow_ = *ownedFlow_;
    std::shared_ptr<oauth::AadOAuth> client_ =
        std::make_shared<oauth::AadOAuth>(std::move(ownedFlow_));
    std::shared_ptr<AuthenticationStatusStreamManager> statusStream_ =
        std::make_shared<AuthenticationStatusStreamManager>();
    std::shared_ptr<RecordingAnalyticsService> analytics_ =
        std::make_shared<RecordingAnalyticsService>();
    // The answer of the signedInOid hook; empty means that nobody is signed in.
    std::optional<QString> signedInOid_;
    // Counts calls of the resetRegistrationCheck hook, so a test can tell one reset from none or
    // several.
    int registrationCheckResets_ = 0;

private:
    bool listening_ = false;
    std::vector<AuthenticationStatus> statuses_;
};

}  // namespace tarnwell::testing
