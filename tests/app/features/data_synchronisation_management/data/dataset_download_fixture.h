#pragma once

#include <gtest/gtest.h>

#include <QStringList>
#include <QTemporaryDir>
#include <memory>

#include "core/data/datasource/db/offline/dataset_seed.h"
#include "core/data/datasource/db/tables/table_fixture.h"
#include "core/data/datasource/remote/rest_client_fixture.h"
#include "core/utils/shared_preferences.h"
#include "dev_server_process.h"
#include "features/authentication/data/registration_local_storage.h"
#include "register_dataset_binding.h"
#include "support/fake_crash_reporter.h"
#include "support/recording_executor.h"

namespace tarnwell::testing {

// The register dataset downloaded from one local server for the suite into one database file.
// Each test starts with empty register and sync-control tables, the seeded dataset rows, no
// faults or logged requests, and a device registered to ERP instance 7 (code HVDC-PROD) as
// user 3, whose requests carry the registration code the server issued.
class DatasetDownloadTest : public TableTest {
public:
    static constexpr std::int64_t kErpInstance = 7;
    static constexpr std::int64_t kOtherErpInstance = 8;
    static constexpr std::int64_t kUser = 3;
    static constexpr std::int64_t kRegisterDatasetId = 13;
    static inline const QString kErpInstanceCode = QStringLiteral("HVDC-PROD");
    // The code the local server issues for a bearer that names no account.
    static inline const QString kRegistrationCode = QStringLiteral("REG-HVDC-PROD-any-acco");
    static inline const std::string kRegisterPath = "/api/HVDC-PROD/register";

    // Shared by the suite's tests, started with the suite.
    static inline std::unique_ptr<DevServerProcess> server;

    static void SetUpTestSuite() {
        TableTest::SetUpTestSuite();
        server = std::make_unique<DevServerProcess>();
        server->start();
    }
    static void TearDownTestSuite() {
        server.reset();
        TableTest::TearDownTestSuite();
    }

protected:
    void SetUp() override {
        server->reset();
        ASSERT_TRUE(settings.isValid());
        SharedPreferences& preferences = SharedPreferences::instance();
        preferences.load(settings.path());
        preferences.setInt(RegistrationLocalStorage::kErpInstanceId, kErpInstance);
        preferences.setInt(RegistrationLocalStorage::kUserId, kUser);
        preferences.setString(RegistrationLocalStorage::kRegistrationCode, kRegistrationCode);
        preferences.setString(RegistrationLocalStorage::kErpInstanceCode, kErpInstanceCode);
        RegistrationLocalStorage::openStore();
        resetTables();
    }
    void TearDown() override {
        RegistrationLocalStorage::closeStore();
        SharedPreferences::instance().unload();
    }

    static void resetTables() {
        for (const char* table :
             {"sync_control_schema", "register_schema", "staging_register_schema"}) {
            empty(QString::fromLatin1(table));
        }
        finish(db().execute(
            QStringLiteral("DELETE FROM sqlite_sequence WHERE name = 'sync_control_schema'")));
        finish(DatasetSeed::populateAppFeatureTable(db()));
    }

    static QString apiBaseUrl() { return server->baseUrl() + QStringLiteral("/api/"); }

    // A service whose statements go through the recorder.
    template <typename Service = TestRegisterDataService>
    std::unique_ptr<Service> service() {
        auto access = std::make_shared<TestRegisterDataAccess>(sharedDb(), recorder);
        return std::make_unique<Service>(std::move(access),
                                         std::make_shared<RestApi<int>>(tokens, apiBaseUrl()));
    }

    static void writeSync(std::int64_t erpInstanceId, std::int64_t seconds) {
        SyncControlSchemaCompanion values;
        values.datasetId = kRegisterDatasetId;
        values.erpInstanceId = erpInstanceId;
        values.userId = kUser;
        values.lastSyncDate = DateTime::fromMicrosecondsSinceEpoch(seconds * 1'000'000, true);
        finish(db().syncControlSchema().insert(values));
    }
    static void writeLive(std::int64_t erpInstanceId, std::int64_t id, const QString& name) {
        RegisterSchemaCompanion values;
        values.erpInstanceId = erpInstanceId;
        values.id = id;
        values.registerGroupId = std::int64_t{2};
        values.name = std::optional<QString>(name);
        finish(db().registerSchema().insert(values));
    }

    // "erp|id|name" of every live or staged row, in key order.
    static QStringList namesIn(const QString& table) {
        QStringList rows;
        for (const SqlRow& row : select(QStringLiteral("SELECT erp_instance_id, id, name FROM "
                                                       "\"%1\" ORDER BY erp_instance_id, id")
                                            .arg(table))) {
            rows << QStringLiteral("%1|%2|%3")
                        .arg(*row.integer(QStringLiteral("erp_instance_id")))
                        .arg(*row.integer(QStringLiteral("id")))
                        .arg(row.text(QStringLiteral("name")).value_or(QStringLiteral("null")));
        }
        return rows;
    }
    static QStringList liveRows() { return namesIn(QStringLiteral("register_schema")); }
    static QStringList stagedRows() { return namesIn(QStringLiteral("staging_register_schema")); }
    // "id|dataset|erp|seconds|user" of every sync-control row, by id.
    static QStringList syncRows() {
        QStringList rows;
        for (const SqlRow& row :
             select(QStringLiteral("SELECT * FROM sync_control_schema ORDER BY id"))) {
            rows << QStringLiteral("%1|%2|%3|%4|%5")
                        .arg(*row.integer(QStringLiteral("id")))
                        .arg(*row.integer(QStringLiteral("dataset_id")))
                        .arg(*row.integer(QStringLiteral("erp_instance_id")))
                        .arg(*row.integer(QStringLiteral("last_sync_date")))
                        .arg(*row.integer(QStringLiteral("user_id")));
        }
        return rows;
    }

    // The paths below the ERP instance's prefix of every request the server saw, in order.
    static QStringList requestedPaths() {
        QStringList paths;
        const QString prefix = QStringLiteral("/api/") + kErpInstanceCode + QLatin1Char('/');
        for (const auto& request : server->requests()) {
            const QString path = QString::fromStdString(request.value("path", std::string()));
            if (path.startsWith(prefix)) {
                paths << path.mid(prefix.size());
            }
        }
        return paths;
    }
    // The query of every request the server saw, in order.
    static QStringList queries() {
        QStringList seen;
        for (const auto& request : server->requests()) {
            seen << QString::fromStdString(request.value("query", std::string()));
        }
        return seen;
    }

    QTemporaryDir settings;
    FakeCrashReporter crashReporter;
    std::shared_ptr<FakeTokenUseCase> tokens = std::make_shared<FakeTokenUseCase>();
    RecordingExecutor recorder{db()};
};

}  // namespace tarnwell::testing
