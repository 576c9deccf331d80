/*
 * Pins down how a batch of SQL rows behaves as one unit: it runs as a single piece of work, keeps
 * the order of its statements, and on failure takes back all its own rows and nothing else.
 * BatchTest uses a small table whose check fails from amount 5000 on, so a row range decides
 * exactly where a batch breaks. A RecordingExecutor in front of the database logs what passes
 * through it, while the row checks read the database directly. InsertAllTest then looks at the
 * same guarantees one level up, through the generated table's insertAll.
 */
#include <QStringList>

#include "core/data/datasource/db/offline/database_fixture.h"
#include "core/data/datasource/db/offline/invalid_data_exception.h"
#include "core/data/datasource/db/offline/sqlite_exception.h"
#include "core/data/datasource/db/tables/table_fixture.h"
#include "generated/offline/enterprise_jobs_registers_properties_tables.h"
#include "support/recording_executor.h"

namespace tarnwell::testing {

namespace {

// Amounts of 5000 and more break the table's check.
const QString kCreateTally = QStringLiteral(
    "CREATE TABLE tally (id INTEGER PRIMARY KEY, amount INTEGER NOT NULL CHECK (amount < 5000))");
const QString kInsertTally = QStringLiteral("INSERT INTO tally (id, amount) VALUES (?, ?)");
const QString kReplaceTally =
    QStringLiteral("INSERT OR REPLACE INTO tally (id, amount) VALUES (?, ?)");

// Rows first..last, each with its id as amount.
SqlBatch tallies(std::int64_t first, std::int64_t last, const QString& sql = kInsertTally) {
    SqlBatch batch;
    for (std::int64_t id = first; id <= last; ++id) {
        batch.add(sql, SqlArguments{SqlValue(id), SqlValue(id)});
    }
    return batch;
}

std::int64_t tallyCount(IQueryExecutor& executor) {
    const SqlRows rows = finish(executor.select(QStringLiteral("SELECT count(*) AS n FROM tally")));
    // A count without GROUP BY gives exactly one row, even for an empty table, so front() is valid
    // here.
    return *rows.front().integer(QStringLiteral("n"));
}

// Gives each row as "id=amount" in id order, so that a comparison doesn't depend on the order in
// which rows were written.
QStringList tallyRows(IQueryExecutor& executor) {
    const SqlRows rows =
        finish(executor.select(QStringLiteral("SELECT id, amount FROM tally ORDER BY id")));
    QStringList result;
    for (const SqlRow& row : rows) {
        result << QStringLiteral("%1=%2").arg(*row.integer("id")).arg(*row.integer("amount"));
    }
    return result;
}

// Writes row 1=1 and then runs the batch in the same transaction, so a test can tell the
// transaction's own write from the batch's rows. The batch is taken by value because the coroutine
// may still need it after the caller's expression has ended; the executor is a reference and must
// outlive the task. Batches passed in must not contain id 1, which would clash with the first row.
[[nodiscard]] QCoro::Task<void> writeThenBatch(IQueryExecutor& transaction, SqlBatch batch,
                                               bool swallowBatchFailure) {
    SqlArguments before{SqlValue(std::int64_t{1}), SqlValue(std::int64_t{1})};
    co_await transaction.insert(kInsertTally, std::move(before));
    try {
        co_await transaction.batch(std::move(batch));
    } catch (const SqliteException&) {
        if (!swallowBatchFailure) {
            // An exception that leaves the action makes the transaction roll back; swallowing it
            // lets the transaction go on to its commit.
            throw;
        }
    }
}

}  // namespace

class BatchTest : public DatabaseTest {
protected:
    void SetUp() override {
        // The base class has to run first: it fills in the file, passphrase and library that the
        // opener gives out when the database is first used.
        DatabaseTest::SetUp();
        database_ = database();
        recorder_ = std::make_unique<RecordingExecutor>(*database_);
        // Goes to the database directly, so creating the table doesn't show up in the recorder's
        // log.
        run(database_->executeScript(kCreateTally));
    }

    std::unique_ptr<LazyDatabase> database_;
    // Declared after the database it wraps, so it is destroyed first.
    std::unique_ptr<RecordingExecutor> recorder_;
};

TEST_F(BatchTest, ManyRowsOfOneStatementRunAsOnePieceOfWork) {
    run(recorder_->batch(tallies(1, 4999)));
    // The number after @ is 0 outside a transaction and 1 inside one. One entry for 4999 rows
    // shows that they were not sent one by one.
    EXPECT_EQ(recorder_->log().summary(), QStringList{"batch@0"});
    EXPECT_EQ(recorder_->log().entries.front().rows, 4999u);
    EXPECT_EQ(tallyCount(*database_), 4999);
}

TEST_F(BatchTest, RowThatBreaksACheckLeavesNoRowOfTheBatchOutsideATransaction) {
    // A row from before the batch, which must survive the failure; its id -1 lies outside the
    // range of the batch.
    run(database_->insert(kInsertTally, {SqlValue(std::int64_t{-1}), SqlValue(std::int64_t{7})}));
    // The 5000th row breaks the check.
    EXPECT_THROW(run(database_->batch(tallies(1, 6000))), SqliteException);
    EXPECT_EQ(tallyRows(*database_), QStringList{"-1=7"});
    // The connection is usable, and not left inside a transaction.
    run(database_->batch(tallies(1, 3)));
    // The three new rows and the earlier row -1 make 4.
    EXPECT_EQ(tallyCount(*database_), 4);
}

TEST_F(BatchTest, FailedBatchInsideATransactionTakesOnlyItsOwnRowsBack) {
    struct Case {
        const char* behaviour;
        bool swallowBatchFailure;
        QStringList rowsAfter;
    };
    const Case cases[] = {
        {"the caller goes on: the transaction's own write is committed", true, {"1=1"}},
        {"the caller passes the error on: the whole transaction is rolled back", false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        // The first case commits 1=1. If that row stayed, the second case would fail on its key
        // before it reached the batch, and the expected SqliteException would come from the wrong
        // statement.
        run(database_->executeScript(QStringLiteral("DELETE FROM tally")));
        const bool swallow = c.swallowBatchFailure;
        auto action = [swallow](IQueryExecutor& transaction) {
            // Rows 4990 to 4999 are accepted and 5000 fails. With the failure swallowed, these ten
            // are gone but 1=1 stays; with the error passed on, nothing stays.
            return writeThenBatch(transaction, tallies(4990, 5010), swallow);
        };
        if (swallow) {
            run(database_->transaction(action));
        } else {
            EXPECT_THROW(run(database_->transaction(action)), SqliteException);
        }
        EXPECT_EQ(tallyRows(*database_), c.rowsAfter);
    }
}

TEST_F(BatchTest, SuccessfulBatchInsideATransactionEndsWithTheTransaction) {
    // This lambda is itself a coroutine, so it captures nothing: captures live in the lambda
    // object, not in the coroutine frame.
    auto failAfterBatch = [](IQueryExecutor& transaction) -> QCoro::Task<void> {
        co_await writeThenBatch(transaction, tallies(2, 10), false);
        throw std::runtime_error("after the batch");
    };
    EXPECT_THROW(run(database_->transaction(failAfterBatch)), std::runtime_error);
    // The batch had succeeded, yet its nine rows and the row 1=1 go with the transaction, so a
    // finished batch commits nothing by itself.
    EXPECT_EQ(tallyCount(*database_), 0);

    auto commit = [](IQueryExecutor& transaction) {
        return writeThenBatch(transaction, tallies(2, 10), false);
    };
    // Only this transaction passes through the recorder, so the log below holds nothing of the one
    // that failed.
    run(recorder_->transaction(commit));
    EXPECT_EQ(tallyCount(*database_), 10);
    EXPECT_EQ(recorder_->log().summary(),
              (QStringList{"begin@1", "insert@1", "batch@1", "commit@1"}));
}

TEST_F(BatchTest, StatementsOfOneBatchRunInTheOrderAdded) {
    SqlBatch batch = tallies(1, 3);
    batch.add(kReplaceTally, {SqlValue(std::int64_t{2}), SqlValue(std::int64_t{20})});
    batch.add(kReplaceTally, {SqlValue(std::int64_t{2}), SqlValue(std::int64_t{200})});
    batch.add(kInsertTally, {SqlValue(std::int64_t{4}), SqlValue(std::int64_t{4})});
    // Neighbouring rows with the same SQL share a statement: three inserts, two replaces and one
    // insert give 3 statements and 6 rows. The last insert isn't joined to the first group, as
    // that would change the order.
    ASSERT_EQ(batch.statements().size(), 3u);
    EXPECT_EQ(batch.rowCount(), 6u);
    run(recorder_->batch(std::move(batch)));
    // Row 2 goes from 2 to 20 to 200; any other order of the two replaces would leave 20.
    EXPECT_EQ(tallyRows(*database_), (QStringList{"1=1", "2=200", "3=3", "4=4"}));
    EXPECT_EQ(recorder_->log().summary(), QStringList{"batch@0"});
}

TEST_F(BatchTest, EmptyBatchDoesNothing) {
    run(database_->batch(SqlBatch{}));
    EXPECT_EQ(tallyCount(*database_), 0);
}

// insertAll of the generated tables, on the application's schema.
class InsertAllTest : public TableTest {
protected:
    // The tests compare against the full content of the table, so it has to start without rows.
    void SetUp() override { empty(QStringLiteral("staging_register_schema")); }

    static StagingRegisterSchemaCompanion staged(std::int64_t erpInstanceId, std::int64_t id,
                                                 const QString& name) {
        StagingRegisterSchemaCompanion values;
        values.erpInstanceId = erpInstanceId;
        values.id = id;
        values.registerGroupId = std::int64_t{3};
        values.name = std::optional<QString>(name);
        return values;
    }
    static std::vector<StagingRegisterSchemaCompanion> page(int count) {
        std::vector<StagingRegisterSchemaCompanion> values;
        for (int i = 1; i <= count; ++i) {
            values.push_back(staged(7, i, QStringLiteral("register %1").arg(i)));
        }
        return values;
    }
};

TEST_F(InsertAllTest, EveryValueSetIsCheckedBeforeAnythingIsWritten) {
    const auto& table = db().stagingRegisterSchema();
    std::vector<StagingRegisterSchemaCompanion> values = page(5);
    // Index 3 is the row with id 4. Three valid rows come before it, so checking each row just
    // before writing it would leave those three in the table.
    values[3].registerGroupId = Value<std::int64_t>::absent();
    try {
        // Thrown at the call: no task is ever started.
        auto never = table.insertAll(db(), values, InsertMode::insertOrReplace);
        ADD_FAILURE() << "no exception";
    } catch (const InvalidDataException& error) {
        EXPECT_TRUE(error.message().contains(TableDefinition::kRequired));
        EXPECT_TRUE(error.message().contains(QStringLiteral("register 4")))
            << error.message().toStdString();
    }
    EXPECT_EQ(count(table.actualTableName()), 0);
}

TEST_F(InsertAllTest, InsertOrReplaceKeepsOneRowPerKey) {
    const auto& table = db().stagingRegisterSchema();
    finish(table.insertAll(db(), page(3), InsertMode::insertOrReplace));
    // The key is the pair of instance and id: 7/2 is replaced twice, so "last" wins, while 8/2 is
    // a row of its own beside it.
    std::vector<StagingRegisterSchemaCompanion> again{staged(7, 2, QStringLiteral("second")),
                                                      staged(8, 2, QStringLiteral("other")),
                                                      staged(7, 2, QStringLiteral("last"))};
    finish(table.insertAll(db(), again, InsertMode::insertOrReplace));
    // The leading 1 is a condition that holds for each row, which lets the text carry an ORDER BY.
    const auto rows = finish(table.select(QStringLiteral("1 ORDER BY erp_instance_id, id")));
    QStringList names;
    for (const DB_StagingRegister& row : rows) {
        names << QStringLiteral("%1/%2 %3").arg(row.erpInstanceId).arg(row.id).arg(*row.name);
    }
    EXPECT_EQ(names, (QStringList{"7/1 register 1", "7/2 last", "7/3 register 3", "8/2 other"}));
}

TEST_F(InsertAllTest, PlainInsertOfADuplicateKeyWritesNoRowOfTheBatch) {
    const auto& table = db().stagingRegisterSchema();
    std::vector<StagingRegisterSchemaCompanion> values = page(4);
    // The fifth row repeats key 7/1 from the same batch, so the four rows before it must be taken
    // back.
    values.push_back(staged(7, 1, QStringLiteral("duplicate")));
    EXPECT_THROW(finish(table.insertAll(db(), values, InsertMode::insert)), SqliteException);
    EXPECT_EQ(count(table.actualTableName()), 0);
}

}  // namespace tarnwell::testing
