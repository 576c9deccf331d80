// The database file held by another connection, as another process holds it: a statement waits
// for a lock held for a moment, and an opening that met the lock is tried again once it is gone.
#include <chrono>
#include <optional>

#include "core/data/datasource/db/offline/database_fixture.h"
#include "core/data/datasource/db/offline/sqlite_exception.h"

namespace tarnwell::testing {

namespace locked_file_cases {

const QString kCreateEntries =
    QStringLiteral("CREATE TABLE IF NOT EXISTS entries (id INTEGER PRIMARY KEY, text TEXT)");

// Creates the table in a transaction, as the schema is created at the first opening.
class CreatesEntries final : public IMigrationStrategy {
public:
    [[nodiscard]] QCoro::Task<void> migrate(IQueryExecutor& executor) override {
        co_await executor.transaction([](IQueryExecutor& transaction) -> QCoro::Task<void> {
            co_await transaction.executeScript(kCreateEntries);
        });
    }
};

// In exclusive locking mode a connection keeps the lock of its first read until it closes: no
// other connection can commit a write meanwhile.
void holdTheFile(LazyDatabase& holder) {
    finish(holder.executeScript(QStringLiteral("PRAGMA locking_mode = EXCLUSIVE")));
    finish(holder.select(QStringLiteral("SELECT count(*) FROM sqlite_master")));
}

std::int64_t entryCount(LazyDatabase& database) {
    const SqlRows rows =
        finish(database.select(QStringLiteral("SELECT count(*) AS n FROM entries")));
    return *rows.front().integer(QStringLiteral("n"));
}

// The write is given while the file is held and the holder lets go after it: the write waits
// for it instead of failing with "database is locked".
TEST_F(DatabaseTest, AWriteWaitsForAnotherConnectionThatHoldsTheFileForAMoment) {
    // Far longer than the holder keeps the file on any machine.
    opener->settings.busyTimeout = std::chrono::minutes(2);
    auto database = this->database(std::make_shared<CreatesEntries>());
    EXPECT_EQ(entryCount(*database), 0);
    auto holder = this->database();
    holdTheFile(*holder);

    QCoro::Task<std::int64_t> write =
        database->insert(QStringLiteral("INSERT INTO entries (text) VALUES ('waited')"));
    holder->close();
    EXPECT_GT(finish(std::move(write)), 0);
    EXPECT_EQ(entryCount(*database), 1);
}

// The first statement meets the held file while the schema is created, fails with "database is
// locked" once the wait is over, and the next statement, after the holder has gone, opens the
// file and creates the schema.
TEST_F(DatabaseTest, AnOpeningThatMetAHeldFileIsTriedAgainOnceItIsFree) {
    opener->settings.busyTimeout = std::chrono::milliseconds(50);
    auto holder = this->database();
    holdTheFile(*holder);
    auto database = this->database(std::make_shared<CreatesEntries>());

    std::optional<SqliteException> locked;
    try {
        entryCount(*database);
    } catch (const SqliteException& error) {
        locked = error;
    }
    ASSERT_TRUE(locked.has_value()) << "the held file was not met";
    EXPECT_EQ(locked->primaryCode(), SQLITE_BUSY) << locked->toString().toStdString();
    EXPECT_TRUE(locked->message().contains(QStringLiteral("database is locked")))
        << locked->toString().toStdString();

    holder->close();
    EXPECT_EQ(entryCount(*database), 0);
}

}  // namespace locked_file_cases
}  // namespace tarnwell::testing
