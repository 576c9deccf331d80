/*
 * Provides the shared ground for tests that need accounts, a database and a server together.
 * Server, database folder and database are static and created once per suite, while the settings
 * folder, the fake account and the locator's contents are new for each test. SetUp resets the
 * shared parts first and wires the locator last; TearDown empties the locator again. Tests then
 * fetch use cases through sl() and check the outcome in the tables, the settings or the server's
 * request list.
 */
#pragma once

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <memory>

#include "core/data/datasource/db/offline/database_fixture.h"
#include "core/data/datasource/db/offline/offline_database.h"
#include "core/data/datasource/db/tables/db.h"
#include "core/domain/usecases/run_transaction_use_case.h"
#include "core/utils/device_info.h"
#include "core/utils/dot_env.h"
#include "core/utils/service_locator.h"
#include "core/utils/shared_preferences.h"
#include "dev_server_process.h"
#include "features/authentication/data/registration_local_storage.h"
#include "features/authentication/domain/usecases/get_authenticated_token_use_case.h"
#include "features/authentication/domain/usecases/get_authenticated_user_online_use_case.h"
#include "features/authentication/features/registration/support/fake_account_repository.h"
#include "service_locator_functions.h"
#include "settings/app_settings_helper.h"
#include "support/fake_crash_reporter.h"
#include "support/fake_platform.h"
#include "support/printers.h"
#include "task_outcome.h"

namespace tarnwell::testing {

// The account wiring as the application builds it, over a real database file, the local
// server and a settings store of the test's own. The database and the server last for the
// suite; each test starts with empty account tables, no registration context open in the
// process, fresh singletons and a server without faults.
class RegistrationTest : public ::testing::Test {
public:
    static void SetUpTestSuite() {
        server_ = std::make_unique<DevServerProcess>();
        server_->start();
        databaseFolder_ = std::make_unique<QTemporaryDir>();
        auto shared = std::make_shared<TestOpener::Shared>();
        // The database file lives in the suite's folder, so its rows outlast a single test and
        // have to be deleted in SetUp.
        shared->settings = {databaseFolder_->filePath(QStringLiteral("offline.sqlite")),
                            QStringLiteral("YWNjb3VudHMta2V5"),
                            {QStringLiteral(TARNWELL_SQLCIPHER_PATH)}};
        database_ = std::make_shared<OfflineDatabase>(std::make_unique<TestOpener>(shared));
    }
    static void TearDownTestSuite() {
        // The accessors must not keep tables of a database that is going.
        DB::close();
        // The locator shares ownership of the database, so it lets go first. The database is then
        // released before its folder is deleted, as an open file can prevent the removal on
        // Windows.
        sl().reset();
        database_.reset();
        databaseFolder_.reset();
        server_.reset();
    }

protected:
    void SetUp() override {
        server_->reset();
        // Works before wire because it reaches the database through the static member and not
        // through the locator.
        emptyAccountTables();
        ASSERT_TRUE(settingsFolder_.isValid());
        SharedPreferences::instance().load(settingsFolder_.path());
        RegistrationLocalStorage::closeStore();
        // The address is taken from the running server, so the application's requests go there.
        // The build id is what the registration storage needs for its own entry.
        DotEnv::instance().loadFromText(
            QStringLiteral("api_base_url=%1/api/\nbuild_id=4711\n").arg(server_->baseUrl()));
        DeviceInfo::model = QStringLiteral("Windows 10 Pro");
        DeviceInfo::osVersion = QStringLiteral("Windows 10 Pro 22H2");
        FakePlatform platform;
        platform.setVersionString(QStringLiteral("ProductVersion"), QStringLiteral("1.0.46+47"));
        AppSettingsHelper::init(platform);
        wire();
    }

    void TearDown() override {
        RegistrationLocalStorage::closeStore();
        SharedPreferences::instance().unload();
        AppSettingsHelper::reset();
        sl().reset();
    }

    // Starts from an empty locator, so it can be called again during a test to get fresh
    // singletons over the same account and database. The factories capture this fixture, which is
    // why TearDown resets the locator before the fixture is destroyed.
    void wire() {
        ServiceLocator& locator = sl();
        locator.reset();
        locator.registerSingleton<OfflineDatabase>(database_);
        locator.registerSingleton<IExternalAuthenticationRepository>(account);
        locator.registerLazySingleton<GetAuthenticatedTokenUseCase>(
            [this] { return std::make_shared<GetAuthenticatedTokenUseCase>(account); });
        locator.registerLazySingleton<GetAuthenticatedUserOnlineUseCase>(
            [this] { return std::make_shared<GetAuthenticatedUserOnlineUseCase>(account); });
        locator.registerLazySingleton<RunTransactionUseCase>(
            [] { return std::make_shared<RunTransactionUseCase>(); });
        injectTenantServiceLocator();
        injectErpInstanceServiceLocator();
        injectUserServiceLocator();
        injectRegistrationServiceLocator();
    }

    static OfflineDatabase& db() { return *database_; }
    static SqlRows select(QString sql, SqlArguments arguments = {}) {
        return finish(db().select(std::move(sql), std::move(arguments)));
    }
    static void execute(QString sql) { finish(db().executeScript(std::move(sql))); }
    // The table name is placed in the SQL text because SQLite cannot bind identifiers as
    // arguments. A count without grouping yields one row even for an empty table, so front has
    // something to return.
    static std::int64_t count(const QString& table) {
        return *select(QStringLiteral("SELECT count(*) AS n FROM \"%1\"").arg(table))
                    .front()
                    .integer(QStringLiteral("n"));
    }
    static void emptyAccountTables() {
        // Registrations go first and tenants last, so no statement leaves a row that refers to a
        // deleted one.
        execute(
            QStringLiteral("DELETE FROM registration_schema; DELETE FROM user_schema; "
                           "DELETE FROM erp_instance_schema; DELETE FROM tenant_schema;"));
    }

    // Whether the settings store holds the key, whatever the context's handle.
    static bool stored(const QString& key) {
        return SharedPreferences::instance().containsKey(key);
    }

    static DevServerProcess& server() { return *server_; }
    // The requests the server was sent to that path.
    static std::vector<Json> requestsTo(const std::string& path) {
        // Matches the whole path and keeps the server's order. Each request is copied through its
        // text form, so the result is independent of the server's list.
        std::vector<Json> found;
        for (const auto& request : server_->requests()) {
            if (request.at("path") == path) {
                found.push_back(Json::parse(request.dump()));
            }
        }
        return found;
    }

    // The use cases hold this same object, so a change made here by a test takes effect without
    // wiring again.
    std::shared_ptr<FakeAccountRepository> account = std::make_shared<FakeAccountRepository>();
    FakeCrashReporter crashReports;
    QTemporaryDir settingsFolder_;

private:
    // Suites derived from this class share these members. Each suite fills them at its start and
    // releases them at its end.
    inline static std::unique_ptr<DevServerProcess> server_;
    inline static std::unique_ptr<QTemporaryDir> databaseFolder_;
    inline static std::shared_ptr<OfflineDatabase> database_;
};

}  // namespace tarnwell::testing
