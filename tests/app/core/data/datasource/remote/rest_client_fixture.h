/*
 * Gives REST client tests a local server process to talk to, plus fresh device state for each
 * test. The server is started once per suite and reset before each test, while the preferences
 * live in a temporary folder owned by the fixture object. A client made here is handed the same
 * fake token source that the test holds, and the crash reporter counts errors in place of
 * reporting them. SetUp loads the preferences, opens the registration store and installs the
 * reporter; TearDown undoes these in the reverse order.
 */
#pragma once

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <memory>
#include <optional>

#include "core/data/datasource/remote/rest_api.h"
#include "core/utils/crash_reporter.h"
#include "core/utils/shared_preferences.h"
#include "dev_server_process.h"
#include "features/authentication/data/registration_local_storage.h"

namespace tarnwell::testing {

// A token source that always has the same token, or none.
class FakeTokenUseCase final : public UseCase<QString, NoParams> {
public:
    // Resetting this to an empty optional makes call() answer with a Left holding an ApiFailure,
    // which is how a test plays a missing token.
    std::optional<QString> token = QStringLiteral("token-123");

    [[nodiscard]] QCoro::Task<Result> call(NoParams) override {
        if (!token) {
            co_return Left(ApiFailure(kNoToken));
        }
        co_return Right(*token);
    }

private:
    static inline const QString kNoToken = QStringLiteral("no token");
};

class CountingCrashReporter final : public ICrashReporter {
public:
    int reports = 0;
    void recordError(const QString&, const QString&, const QString&) override { ++reports; }
    void log(const QString&) override {}
};

// One local server for the suite; each test gets a fresh settings store, no registration and
// clean faults and request log.
class RestClientTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        server = std::make_unique<DevServerProcess>();
        server->start();
    }
    static void TearDownTestSuite() { server.reset(); }

    void SetUp() override {
        server->reset();
        // A fatal failure here ends SetUp and makes gtest skip the test body, so no test body runs
        // without a folder for its preferences.
        ASSERT_TRUE(folder.isValid());
        SharedPreferences::instance().load(folder.path());
        RegistrationLocalStorage::openStore();
        CrashReporter::install(&crashReports);
    }

    void TearDown() override {
        // The installed reporter is a member of this fixture, so its pointer has to be withdrawn
        // before the fixture is destroyed.
        CrashReporter::install(nullptr);
        RegistrationLocalStorage::closeStore();
        SharedPreferences::instance().unload();
    }

    // Writes straight to the preferences, so it belongs after SetUp has loaded them; signOut()
    // removes the same two keys.
    static void registerDevice(const QString& erpInstanceCode) {
        SharedPreferences::instance().setString(RegistrationLocalStorage::kRegistrationCode,
                                                QStringLiteral("REG-7"));
        SharedPreferences::instance().setString(RegistrationLocalStorage::kErpInstanceCode,
                                                erpInstanceCode);
    }

    static void signOut() {
        SharedPreferences::instance().remove(RegistrationLocalStorage::kRegistrationCode);
        SharedPreferences::instance().remove(RegistrationLocalStorage::kErpInstanceCode);
    }

    static QString apiBaseUrl() { return server->baseUrl() + QStringLiteral("/api/"); }

    // The default base is evaluated at each call, so it follows the running server's current
    // address.
    std::shared_ptr<RestApiClient> client(const QString& base = apiBaseUrl()) {
        return std::make_shared<RestApi<int>>(tokens, base);
    }

    // The one request the server has seen since the test began.
    static nlohmann::ordered_json onlyRequest() {
        // EXPECT is used because ASSERT macros need a void function. On a wrong count the test
        // goes on with the last request, or with an empty object if there was none.
        const auto requests = server->requests();
        EXPECT_EQ(requests.size(), 1u) << requests.dump(2);
        return requests.empty() ? nlohmann::ordered_json::object() : requests.back();
    }

    static inline std::unique_ptr<DevServerProcess> server;
    std::shared_ptr<FakeTokenUseCase> tokens = std::make_shared<FakeTokenUseCase>();
    CountingCrashReporter crashReports;
    QTemporaryDir folder;
};

}  // namespace tarnwell::testing
