/*
 * Tests how DatabaseOpener gathers the settings for the offline database, and how a transaction
 * use case runs on a database opened that way. The opener gets its passphrase from an encryption
 * service that the service locator provides asynchronously, and its path from the current
 * Platform. The fixture replaces both with fakes and clears them afterwards, since locator and
 * platform are process-wide.
 */
#include "core/data/datasource/db/offline/database_opener.h"

#include <QCoroTimer>
#include <QTemporaryDir>

#include "core/data/datasource/db/offline/offline_database.h"
#include "core/domain/usecases/run_transaction_use_case.h"
#include "core/platform/platform.h"
#include "core/services/encryption/i_encryption_service.h"
#include "core/utils/service_locator.h"
#include "core/data/datasource/db/offline/database_fixture.h"
#include "support/fake_platform.h"

namespace tarnwell::testing {

namespace {

// Hands out one fixed secret and records what was asked for.
class FakeEncryptionService final : public IEncryptionService {
public:
    [[nodiscard]] QCoro::Task<void> init() override { co_return; }
    [[nodiscard]] QCoro::Task<QString> readOrCreateValue(QString name, int length) override {
        // Recorded so that a test can check both the name and the length asked for, and that the
        // secret was requested once.
        requests.push_back({name, length});
        const QString secret = QStringLiteral("ZGF2YFIrb5Tow0S8");
        co_return secret;
    }
    std::vector<std::pair<QString, int>> requests;
};

// Shared between the fixture, which makes a new one for each test, the factory below, which hands
// it out, and the tests, which read its requests.
std::shared_ptr<FakeEncryptionService> encryption;

// Ready only after a while, as the real service is after reading secure storage.
[[nodiscard]] QCoro::Task<std::shared_ptr<IEncryptionService>> slowEncryptionService() {
    co_await QCoro::sleepFor(std::chrono::milliseconds(20));
    std::shared_ptr<IEncryptionService> service = encryption;
    co_return service;
}

[[nodiscard]] QCoro::Task<void> writeAndFail(IQueryExecutor& transaction) {
    const QString insert = QStringLiteral("INSERT INTO t VALUES (1)");
    co_await transaction.execute(insert);
    throw std::runtime_error("the action failed");
}

[[nodiscard]] QCoro::Task<void> writeOne(IQueryExecutor& transaction) {
    const QString insert = QStringLiteral("INSERT INTO t VALUES (2)");
    co_await transaction.execute(insert);
}

}  // namespace

class DatabaseOpenerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(roaming.isValid());
        auto platform = std::make_shared<FakePlatform>();
        platform->roamingFolder = roaming.path();
        platform->setVersionString("CompanyName", "Kestrane Solutions");
        platform->setVersionString("ProductName", "Tarnwell");
        Platform::setCurrent(platform);
        // Set before the factory is registered, because the factory reads this pointer when its
        // wait is over.
        encryption = std::make_shared<FakeEncryptionService>();
        sl().reset();
        sl().registerSingletonAsync<IEncryptionService>(&slowEncryptionService);
    }
    void TearDown() override {
        sl().reset();
        Platform::setCurrent(nullptr);
    }

    QTemporaryDir roaming;
};

TEST_F(DatabaseOpenerTest, WaitsForTheEncryptionServiceAndPlacesTheFileInTheSupportFolder) {
    DatabaseOpener opener({QStringLiteral("/lib/sqlite.so")});
    // Proves that the service is still pending when the opener is asked, so the call below really
    // has to wait for it.
    ASSERT_FALSE(sl().isReady<IEncryptionService>());
    const DatabaseConnectionSettings settings = finish(opener.connectionSettings());
    // The path is built from the roaming folder, the company name and the product name, in that
    // order.
    EXPECT_EQ(settings.path, roaming.filePath("Kestrane Solutions/Tarnwell/offline.sqlite"));
    EXPECT_EQ(settings.passphrase, "ZGF2YFIrb5Tow0S8");
    // The library path is only passed through here; no database is opened in this test.
    EXPECT_EQ(settings.libraryCandidates, QStringList{"/lib/sqlite.so"});
    ASSERT_EQ(encryption->requests.size(), 1u);
    EXPECT_EQ(encryption->requests[0], std::make_pair(QStringLiteral("offline_db_key"), 16));
}

TEST_F(DatabaseOpenerTest, TransactionUseCaseRollsBackAThrowingActionAndPassesItsException) {
    auto database = std::make_shared<OfflineDatabase>(
        std::make_unique<DatabaseOpener>(QStringList{QStringLiteral(TARNWELL_SQLCIPHER_PATH)}),
        std::make_shared<NoMigration>());
    // The use case is built without arguments, so the database has to be in the locator before it
    // runs.
    sl().registerLazySingleton<OfflineDatabase>([database] { return database; });
    finish(database->executeScript(QStringLiteral("CREATE TABLE t (v INTEGER)")));

    RunTransactionUseCase transaction;
    // The action's own exception type must come out, not a Left or a wrapped error.
    EXPECT_THROW(finish(transaction.call(&writeAndFail)), std::runtime_error);
    EXPECT_TRUE(finish(transaction.call(&writeOne)).isRight());
    const SqlRows rows = finish(database->select(QStringLiteral("SELECT v FROM t")));
    // Only the 2 is left: the 1 was inserted before the throw and rolled back, and the second
    // transaction shows that the connection still works afterwards.
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].integer("v"), 2);
}

}  // namespace tarnwell::testing
