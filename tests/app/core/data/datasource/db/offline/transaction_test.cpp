/*
 * Runs coroutines against the fixture's database to pin down how transactions nest, roll back and
 * keep other work out. The helpers write to and read from a one-column log table, so a test can
 * compare the entries that survive, in the order they were written. A test that uses the log has
 * to run createCounters first, because the other helpers expect the table to exist. The last test
 * needs no table: it provokes an engine error and looks at what the exception carries.
 */
#include <QStringList>

#include "core/data/datasource/db/offline/sqlite_exception.h"
#include "core/data/datasource/db/offline/database_fixture.h"

namespace tarnwell::testing {

namespace {

[[nodiscard]] QCoro::Task<void> createCounters(LazyDatabase* database) {
    const QString create = QStringLiteral("CREATE TABLE log (entry TEXT)");
    co_await database->executeScript(create);
}

// The executor decides the scope of the row: passing the database writes on its own, passing the
// executor handed to an action writes inside that transaction or savepoint. The entry is taken by
// value so that the coroutine owns it across its suspension points.
[[nodiscard]] QCoro::Task<void> write(IQueryExecutor* executor, QString entry) {
    const QString insert = QStringLiteral("INSERT INTO log (entry) VALUES (?)");
    SqlArguments arguments{entry};
    co_await executor->insert(insert, std::move(arguments));
}

[[nodiscard]] QCoro::Task<QStringList> entries(IQueryExecutor* executor) {
    const QString select = QStringLiteral("SELECT entry FROM log ORDER BY rowid");
    const SqlRows rows = co_await executor->select(select);
    QStringList result;
    for (const SqlRow& row : rows) {
        // The dereference relies on the entry not being null, which holds for the strings these
        // tests write.
        result << *row.text("entry");
    }
    co_return result;
}

// An inner savepoint that fails: its write goes, the outer transaction's stay.
[[nodiscard]] QCoro::Task<void> outerWithFailingInner(IQueryExecutor& outer) {
    co_await write(&outer, QStringLiteral("outer"));
    try {
        co_await outer.transaction([](IQueryExecutor& inner) -> QCoro::Task<void> {
            co_await write(&inner, QStringLiteral("inner"));
            // Thrown after the write, so that there is a row for the savepoint to undo.
            throw std::runtime_error("inner failed");
        });
    } catch (const std::runtime_error&) {
    }
    co_await write(&outer, QStringLiteral("after"));
}

// The inner transaction ends normally and only then does the outer one throw. This shows that a
// nested commit is provisional: "inner" has to vanish together with "outer".
[[nodiscard]] QCoro::Task<void> failingAfterNestedCommit(IQueryExecutor& outer) {
    co_await write(&outer, QStringLiteral("outer"));
    co_await outer.transaction([](IQueryExecutor& inner) -> QCoro::Task<void> {
        co_await write(&inner, QStringLiteral("inner"));
    });
    throw std::runtime_error("outer failed");
}

struct Order {
    QStringList events;
};

[[nodiscard]] QCoro::Task<void> slowTransaction(LazyDatabase* database, Order* order) {
    co_await database->transaction([order](IQueryExecutor& transaction) -> QCoro::Task<void> {
        order->events << "transaction starts";
        co_await write(&transaction, QStringLiteral("one"));
        co_await write(&transaction, QStringLiteral("two"));
        order->events << "transaction ends";
    });
}

[[nodiscard]] QCoro::Task<void> readDuring(LazyDatabase* database, Order* order) {
    const QStringList seen = co_await entries(database);
    order->events << "read " + seen.join(",");
}

}  // namespace

TEST_F(DatabaseTest, FailingSavepointRollsBackOnlyItsOwnWork) {
    auto database = this->database();
    run(createCounters(database.get()));
    run(database->transaction(&outerWithFailingInner));
    EXPECT_EQ(run(entries(database.get())), (QStringList{"outer", "after"}));
}

TEST_F(DatabaseTest, ThrowingActionRollsBackEverythingAndPassesTheExceptionOn) {
    auto database = this->database();
    run(createCounters(database.get()));
    EXPECT_THROW(run(database->transaction(&failingAfterNestedCommit)), std::runtime_error);
    EXPECT_TRUE(run(entries(database.get())).isEmpty());
    // The database is usable afterwards.
    run(write(database.get(), QStringLiteral("later")));
    EXPECT_EQ(run(entries(database.get())), QStringList{"later"});
}

TEST_F(DatabaseTest, OtherWorkWaitsUntilTheTransactionHasEnded) {
    auto database = this->database();
    run(createCounters(database.get()));
    Order order;
    auto transaction = slowTransaction(database.get(), &order);
    // A QCoro task starts when it is called, so the read is requested before the transaction has
    // been waited for. Seeing "one,two" rather than nothing or "one" proves that it was held back.
    auto read = readDuring(database.get(), &order);
    run(std::move(transaction));
    run(std::move(read));
    EXPECT_EQ(order.events,
              (QStringList{"transaction starts", "transaction ends", "read one,two"}));
}

TEST_F(DatabaseTest, EngineErrorsCarryTheEnginesCode) {
    auto database = this->database();
    try {
        run(database->select(QStringLiteral("SELECT * FROM missing_table")));
        FAIL();
    } catch (const SqliteException& error) {
        EXPECT_EQ(error.primaryCode(), 1);  // SQLITE_ERROR
        EXPECT_TRUE(error.message().contains("missing_table"));
    }
}

}  // namespace tarnwell::testing
