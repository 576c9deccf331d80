// A full disk under the real encrypted file: whatever write meets it, the connection is left
// outside any transaction, nothing of the failed work stays, and writing works again once there
// is room.
#include <QStringList>
#include <functional>

#include "core/data/datasource/db/offline/database_fixture.h"
#include "core/data/datasource/db/offline/sqlite_exception.h"
#include "support/small_disk.h"

namespace tarnwell::testing {

namespace full_disk_cases {

constexpr qint64 kRoomForTheJournal = 64 * 1024;

[[nodiscard]] QCoro::Task<void> fullDiskLog(IQueryExecutor* executor) {
    const QString create = QStringLiteral("CREATE TABLE log (entry TEXT, filler BLOB)");
    co_await executor->executeScript(create);
}

[[nodiscard]] QCoro::Task<void> logEntry(IQueryExecutor* executor, QString entry) {
    const QString insert = QStringLiteral("INSERT INTO log (entry) VALUES (?)");
    SqlArguments arguments{entry};
    co_await executor->insert(insert, std::move(arguments));
}

[[nodiscard]] QCoro::Task<QStringList> loggedEntries(IQueryExecutor* executor) {
    const QString select =
        QStringLiteral("SELECT entry FROM log WHERE entry IS NOT NULL ORDER BY rowid");
    const SqlRows rows = co_await executor->select(select);
    QStringList result;
    for (const SqlRow& row : rows) {
        result << *row.text("entry");
    }
    co_return result;
}

// Far more new pages than the room left: a cache of this size holds them until the commit,
// which then has to grow the file.
SqlBatch bulkyRows() {
    SqlBatch batch;
    for (int row = 0; row < 150; ++row) {
        batch.add(QStringLiteral("INSERT INTO log (filler) VALUES (zeroblob(2000))"), {});
    }
    return batch;
}

[[nodiscard]] QCoro::Task<void> bulkyBatchIn(IQueryExecutor& transaction) {
    co_await logEntry(&transaction, QStringLiteral("inside"));
    co_await transaction.batch(bulkyRows());
}

// The inner part meets the full disk; the outer one takes its failure and writes on.
[[nodiscard]] QCoro::Task<void> writesOnAfterAFailedPart(IQueryExecutor& outer) {
    co_await logEntry(&outer, QStringLiteral("outer"));
    try {
        co_await outer.transaction(
            [](IQueryExecutor& inner) -> QCoro::Task<void> { co_await inner.batch(bulkyRows()); });
    } catch (const SqliteException&) {
    }
    co_await logEntry(&outer, QStringLiteral("after the failed part"));
}

class FullDiskTest : public DatabaseTest {
protected:
    void SetUp() override {
        DatabaseTest::SetUp();
        database_ = database();
        finish(fullDiskLog(database_.get()));
        finish(logEntry(database_.get(), QStringLiteral("before")));
    }

    // Runs the write, which must fail as a full disk fails.
    void expectFullDisk(QCoro::Task<void> write) {
        try {
            finish(std::move(write));
            ADD_FAILURE() << "the write met no full disk";
        } catch (const SqliteException& error) {
            EXPECT_EQ(error.primaryCode(), SQLITE_FULL) << error.toString().toStdString();
        }
    }

    // With room again, a transaction and a single write both go through, and the failed work
    // left nothing behind.
    void expectWritingWorksAgain() {
        disk_.makeRoom();
        finish(database_->transaction([](IQueryExecutor& transaction) -> QCoro::Task<void> {
            co_await logEntry(&transaction, QStringLiteral("in a transaction"));
        }));
        finish(logEntry(database_.get(), QStringLiteral("on its own")));
        EXPECT_EQ(finish(loggedEntries(database_.get())),
                  (QStringList{"before", "in a transaction", "on its own"}));
        const SqlRows bulky =
            finish(database_->select(QStringLiteral("SELECT count(filler) AS n FROM log")));
        EXPECT_EQ(bulky.front().integer(QStringLiteral("n")).value_or(-1), 0);
    }

    // Before the database opens its file, so that the file is on it.
    SmallDisk disk_{QStringLiteral(TARNWELL_SQLCIPHER_PATH)};
    std::unique_ptr<LazyDatabase> database_;
};

// The commit is where the file grows: a batch of its own commits at its release, a transaction
// at its COMMIT.
TEST_F(FullDiskTest, ACommitThatMeetsAFullDiskLeavesNoTransactionOpen) {
    struct Case {
        const char* name;
        std::function<QCoro::Task<void>(LazyDatabase&)> write;
    };
    const Case cases[] = {
        {"a batch outside a transaction",
         [](LazyDatabase& database) {
             return database.batch(bulkyRows());
         }},
        {"a batch inside a transaction",
         [](LazyDatabase& database) {
             return database.transaction(&bulkyBatchIn);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        disk_.leaveRoom(kRoomForTheJournal);
        expectFullDisk(c.write(*database_));
        expectWritingWorksAgain();
        finish(database_->execute(QStringLiteral("DELETE FROM log WHERE entry <> 'before'")));
    }
    EXPECT_GT(disk_.refusedWrites(), 0);
}

// A statement that meets the full disk makes the engine roll the whole transaction back by
// itself: what the transaction writes after it must not be committed on its own.
TEST_F(FullDiskTest, AFailedPartOfATransactionFailsTheWholeOfIt) {
    const SqlRows pages = finish(database_->select(QStringLiteral("PRAGMA page_count")));
    const std::int64_t pageCount = *pages.front().integer(QStringLiteral("page_count"));
    // Full as soon as the file grows by a few pages, whatever the cache holds.
    finish(
        database_->executeScript(QStringLiteral("PRAGMA max_page_count = %1").arg(pageCount + 2)));
    EXPECT_THROW(finish(database_->transaction(&writesOnAfterAFailedPart)), SqliteException);
    finish(database_->executeScript(QStringLiteral("PRAGMA max_page_count = 1073741823")));
    expectWritingWorksAgain();
}

}  // namespace full_disk_cases
}  // namespace tarnwell::testing
