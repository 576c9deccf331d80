/*
 * Checks a dataset's table access against a real SQLite database: looking up the last
 * synchronisation, clearing, staging, swapping rows into the live table and turning exceptions
 * into failures. Two small subclasses supply the tables and the executor. The register one runs on
 * a recorder, so a test can assert which statements ran and in what order, while the fixture's own
 * reads and writes bypass that recorder. The database outlives a single test, so reset has to
 * bring back the starting state, and the table-driven tests that write rows call it again before
 * each case.
 */
#include "features/data_synchronisation_management/data/business_data_access.h"

#include <QTemporaryDir>
#include <stdexcept>

#include "core/data/datasource/db/offline/dataset_seed.h"
#include "core/data/datasource/db/offline/invalid_argument_exception.h"
#include "core/data/datasource/db/offline/invalid_data_exception.h"
#include "core/data/datasource/db/offline/sqlite_exception.h"
#include "core/data/datasource/db/offline/type_mapping.h"
#include "core/data/datasource/db/tables/table_fixture.h"
#include "core/utils/shared_preferences.h"
#include "features/authentication/data/registration_local_storage.h"
#include "generated/offline/enterprise_jobs_registers_properties_tables.h"
#include "support/fake_crash_reporter.h"
#include "support/recording_executor.h"

namespace tarnwell::testing {

namespace {

// SetUp stores this as the current instance. Rows of the other instance are there to show what a
// call must leave alone.
constexpr std::int64_t kErpInstance = 7;
constexpr std::int64_t kOtherErpInstance = 8;
// Has to match the id that the seed gives the register dataset: the look-up test expects it back,
// and deletes dataset row 13 to make the look-up fail.
constexpr std::int64_t kRegisterDatasetId = 13;

// A small table of the test's own: no erp_instance_id, and amounts of 5000 and more break its
// check.
struct TallyValues;
// The values type is declared ahead of this one because the Companion alias names it before its
// definition.
struct TallyRow {
    using Companion = TallyValues;
    std::int64_t id = 0;
    std::int64_t amount = 0;

    // Both columns are dereferenced without a check, so a row read here must hold an integer in
    // each. The second parameter is accepted for the caller's sake and ignored.
    static TallyRow read(const SqlRow& row, const QString& = {}) {
        return {*row.integer(QStringLiteral("id")), *row.integer(QStringLiteral("amount"))};
    }
};
// A field may be present or absent, so a test can leave a column out instead of writing a null to
// it.
struct TallyValues {
    Value<std::int64_t> id;
    Value<std::int64_t> amount;

    // The numbers 0 and 1 are positions in the column list of tallyDefinition and must follow its
    // order. TallyValues{1, 10} gives {0, 1} and {1, 10}; an absent field adds no entry, so that
    // column is left out of the insert.
    InsertValues toInsertValues() const {
        InsertValues values;
        if (id.present()) {
            values.push_back({0, id.value()});
        }
        if (amount.present()) {
            values.push_back({1, amount.value()});
        }
        return values;
    }
    QString toString() const { return QStringLiteral("TallyValues"); }
};

// Built on the first call and kept for the whole run, so the reference stays valid for the tables
// made from it. The check sits on amount: 4999 passes and 5000 is refused by the engine itself,
// which gives the tests an error that shows up only once SQL is running.
const TableDefinition& tallyDefinition() {
    static const TableDefinition definition{
        QStringLiteral("tally_schema"),
        {{.name = QStringLiteral("id"), .field = QStringLiteral("id")},
         {.name = QStringLiteral("amount"),
          .field = QStringLiteral("amount"),
          .constraint = QStringLiteral("CHECK (\"amount\" < 5000)")}},
        {QStringLiteral("id")}};
    return definition;
}

using TallyTable = GeneratedTable<TallyRow, TallyValues>;

// The register dataset, its statements run on the executor given.
class RegisterAccess final : public BusinessDataAccess<DB_Register, DB_StagingRegister> {
public:
    // Keeps references, not copies: the database and the executor have to outlive this object.
    RegisterAccess(const OfflineDatabase& tables, IQueryExecutor& executor)
        : tables_(tables), executor_(executor) {}

    DatasetName datasetName() const override { return DatasetName::register_; }
    const PrimaryTable& primaryTable() const override { return tables_.registerSchema(); }
    const StagingTable& stagingTable() const override { return tables_.stagingRegisterSchema(); }
    // Calls that are given no executor of their own run here. The fixture passes its recorder,
    // which is how their statements reach the log.
    IQueryExecutor& database() const override { return executor_; }

private:
    const OfflineDatabase& tables_;
    IQueryExecutor& executor_;
};

// A dataset whose live and staging table are the tally table.
class TallyAccess final : public BusinessDataAccess<TallyRow, TallyRow> {
public:
    TallyAccess(const TallyTable& table, IQueryExecutor& executor)
        : table_(table), executor_(executor) {}

    // Some dataset has to be named; the tests that use this class do not look at the name.
    DatasetName datasetName() const override { return DatasetName::habitat; }
    const PrimaryTable& primaryTable() const override { return table_; }
    // The same table as the live one, so a test can fill it through either route and count the
    // rows in one place.
    const StagingTable& stagingTable() const override { return table_; }
    IQueryExecutor& database() const override { return executor_; }

private:
    const TallyTable& table_;
    IQueryExecutor& executor_;
};

// Sets the columns the tests need and leaves the others absent. The group is given because it is
// required: a row without it is refused with InvalidDataException. In a stored row such as
// 8|1|1|2|null|null|null|c, the third value was not set here and comes from the table's default.
RegisterSchemaCompanion liveRegister(std::int64_t erpInstanceId, std::int64_t id,
                                     const QString& name) {
    RegisterSchemaCompanion values;
    values.erpInstanceId = erpInstanceId;
    values.id = id;
    values.registerGroupId = std::int64_t{2};
    values.name = std::optional<QString>(name);
    return values;
}

// The staging twin of liveRegister, with the same required group, so a staged row is accepted
// unless a test takes a value away.
StagingRegisterSchemaCompanion stagedRegister(std::int64_t erpInstanceId, std::int64_t id,
                                              const QString& name) {
    StagingRegisterSchemaCompanion values;
    values.erpInstanceId = erpInstanceId;
    values.id = id;
    values.registerGroupId = std::int64_t{2};
    values.name = std::optional<QString>(name);
    return values;
}

// Ids run on from firstId without gaps: stagedPage(2, 9'999) holds 9999 and 10000. Distinct ids
// matter because rows with the same key would replace each other and spoil the counts.
std::vector<StagingRegisterSchemaCompanion> stagedPage(int count, std::int64_t firstId = 1) {
    std::vector<StagingRegisterSchemaCompanion> page;
    page.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const std::int64_t id = firstId + i;
        page.push_back(stagedRegister(kErpInstance, id, QStringLiteral("staged %1").arg(id)));
    }
    return page;
}

// Without an id the field stays absent and the database numbers the row; with one, an existing row
// of that id is overwritten. A stored row reads back as id, dataset, ERP instance, seconds and
// user, for example 1|13|7|1700000000|3.
SyncControlSchemaCompanion syncValues(std::optional<std::int64_t> id, std::int64_t erpInstanceId,
                                      std::int64_t userId, std::int64_t seconds,
                                      std::int64_t datasetId = kRegisterDatasetId) {
    SyncControlSchemaCompanion values;
    if (id) {
        values.id = *id;
    }
    values.datasetId = datasetId;
    values.erpInstanceId = erpInstanceId;
    values.userId = userId;
    // The factory takes microseconds while the tests think in seconds, hence the factor of a
    // million.
    values.lastSyncDate = DateTime::fromMicrosecondsSinceEpoch(seconds * 1'000'000, true);
    return values;
}

// The swap as the download engine runs it, on the transaction's executor.
[[nodiscard]] QCoro::Task<void> swapRegisters(const RegisterAccess* access,
                                              IQueryExecutor& transaction,
                                              std::vector<RegisterSchemaCompanion> live,
                                              SyncControlSchemaCompanion sync, bool full) {
    // Clearing has to come before the insert, or it would delete the rows just written. An
    // incremental swap skips it, so live rows that the download did not mention stay.
    if (full) {
        co_await access->clearPrimaryTable(transaction);
    }
    // Both writes go to the transaction's executor, not to the one the access object holds, so
    // that a failure in either undoes the clearing as well. The rows and the sync values were
    // taken by value because this coroutine can outlive the call that started it.
    co_await access->insertPrimaryTable(transaction, std::move(live));
    co_await access->updateSyncController(transaction, std::move(sync));
}

// Asking for the first id of an empty list raises the state error whose detail is "No element".
// The cast only fits the result to the int operations of the error table.
int firstOfNone() {
    return static_cast<int>(business_data_access::firstDatasetId({}));
}

// Takes a pointer because the task stays inside the Either that handleDBOperation returned; that
// Either must live until this coroutine has finished.
[[nodiscard]] QCoro::Task<std::int64_t> awaited(const QCoro::Task<std::int64_t>* task) {
    co_return co_await *task;
}

[[nodiscard]] QCoro::Task<std::int64_t> throwingWhenAwaited() {
    // Suspends first, so the exception is raised after the call has returned its task. Without the
    // wait the body would run to the throw during the call itself.
    co_await QCoro::sleepFor(std::chrono::milliseconds(1));
    throw std::out_of_range("thrown while awaited");
    co_return 0;
}

}  // namespace

// One database file for the suite; each test starts with empty dataset tables, the seeded
// dataset rows and a registration context of ERP instance 7 and user 3.
class BusinessDataAccessTest : public TableTest {
public:
    // The base class opens the database, so it has to go first. The tally table is not among the
    // generated ones and is created here once; later tests find it and only empty it.
    static void SetUpTestSuite() {
        TableTest::SetUpTestSuite();
        finish(db().executeScript(tallyDefinition().createStatement()));
    }

protected:
    // The preferences live in a temporary directory of this test, so stored values cannot leak
    // from one test to the next. The ERP instance and user are in place before the registration
    // store is opened.
    void SetUp() override {
        ASSERT_TRUE(settings.isValid());
        SharedPreferences::instance().load(settings.path());
        SharedPreferences::instance().setInt(RegistrationLocalStorage::kErpInstanceId,
                                             kErpInstance);
        SharedPreferences::instance().setInt(RegistrationLocalStorage::kUserId, 3);
        RegistrationLocalStorage::openStore();
        reset();
    }
    // Empty dataset tables, the seeded dataset rows and nothing recorded.
    void reset() {
        // These tables are emptied directly on the database. The dataset rows are not among them:
        // they are put back by the seed further down.
        for (const char* table : {"sync_control_schema", "register_schema",
                                  "staging_register_schema", "tally_schema"}) {
            empty(QString::fromLatin1(table));
        }
        // New sync-control rows are numbered from 1 again.
        finish(db().execute(
            QStringLiteral("DELETE FROM sqlite_sequence WHERE name = 'sync_control_schema'")));
        // Restores dataset row 13 after the case that deletes it; without this, later look-ups
        // would fail with a state error.
        finish(DatasetSeed::populateAppFeatureTable(db()));
        // Comes last, so a test starts with an empty log whatever ran before.
        recorder.log().entries.clear();
    }
    // Undoes SetUp in reverse: the store is closed before the preferences under it are unloaded.
    void TearDown() override {
        RegistrationLocalStorage::closeStore();
        SharedPreferences::instance().unload();
    }

    // Runs on the database and not on the recorder, so preparing rows leaves no entries in the log
    // that a test asserts on.
    static void writeLive(const std::vector<RegisterSchemaCompanion>& rows) {
        finish(db().registerSchema().insertAll(db(), rows));
    }
    static void writeSync(const SyncControlSchemaCompanion& values) {
        finish(db().syncControlSchema().insert(values));
    }
    // Every row of the table in key order, as text, to compare whole tables.
    static QStringList rowsOf(const QString& table, const QString& order) {
        // The order text goes into the SQL unquoted, which lets a caller pass several columns.
        // Nulls are written as the word null, since textOf cannot take them; a text "null" would
        // look the same.
        QStringList rows;
        for (const SqlRow& row :
             select(QStringLiteral("SELECT * FROM \"%1\" ORDER BY %2").arg(table, order))) {
            QStringList values;
            for (const SqlValue& value : row.values) {
                values << (isNull(value) ? QStringLiteral("null") : textOf(value));
            }
            rows << values.join(QLatin1Char('|'));
        }
        return rows;
    }
    // Ordered by ERP instance and then id, so rows of instance 7 are listed before those of
    // instance 8 in the expected lists.
    static QStringList liveRows() {
        return rowsOf(QStringLiteral("register_schema"), QStringLiteral("erp_instance_id, id"));
    }
    static QStringList syncRows() { return rowsOf(QStringLiteral("sync_control_schema"), "id"); }

    QTemporaryDir settings;
    FakeCrashReporter crashReporter;
    // Members are initialised in the order they are declared: the recorder has to come before the
    // register access that keeps a reference to it, and the tally table before its own access
    // object.
    RecordingExecutor recorder{db()};
    RegisterAccess registers{db(), recorder};
    TallyTable tally{db(), tallyDefinition()};
    // Runs straight on the database, so tally statements do not show in the recorder's log.
    TallyAccess tallies{tally, db()};

private:
    // Handles integers, reals and text. A null matches none of them and would make std::get throw,
    // so rowsOf filters nulls out first.
    static QString textOf(const SqlValue& value) {
        if (const auto* integer = std::get_if<std::int64_t>(&value)) {
            return QString::number(*integer);
        }
        if (const auto* real = std::get_if<double>(&value)) {
            return QString::number(*real);
        }
        return std::get<QString>(value);
    }
};

// Each case starts from a reset, writes its rows, runs one operation and then compares the sync
// and live tables as a whole, so a stray write fails the case even when the operation's own result
// is right.
TEST_F(BusinessDataAccessTest, EdgeCasesOfTheDatasetTables) {
    enum class Operation { lookUp, clearPrimary, updateSyncController };
    // Both parts are optional because a dataset that was never downloaded has neither a sync row
    // nor a date.
    struct Expected {
        std::optional<std::int64_t> syncControlId;
        std::optional<std::int64_t> lastSyncSeconds;
    };
    struct Case {
        const char* behaviour;
        std::vector<SyncControlSchemaCompanion> syncRows;
        std::vector<RegisterSchemaCompanion> liveRows;
        bool datasetRowDeleted;
        Operation operation;
        // The record of a look-up, or the message of its failure.
        Expected record;
        // An empty text means the look-up must succeed and record holds what it returns.
        QString failure;
        // What stays afterwards: the sync rows by id and the live rows by key.
        QStringList syncRowsAfter;
        QStringList liveRowsAfter;
    };
    // Three moments one day, or 86,400 seconds, apart, so that a date in a result tells which row
    // it came from.
    const QString d1 = QString::number(1'700'000'000);
    const QString d2 = QString::number(1'700'086'400);
    const QString d3 = QString::number(1'700'172'800);
    // The two-user case pins down which row wins. For dataset 13 and instance 7 rows 1 and 3
    // qualify; the result takes its sync row from row 1 but its date from row 3, d1, although d1
    // is earlier than row 1's d2. Rows 2 and 4 carry the later d3 and must be ignored, one for its
    // instance and one for its dataset.
    const Case cases[] = {
        {"a dataset never downloaded has its id and neither row nor date",
         {syncValues(1, kOtherErpInstance, 3, 1'700'000'000)},
         {},
         false,
         Operation::lookUp,
         {},
         {},
         {"1|13|8|" + d1 + "|3"},
         {}},
        {"rows of two users: the first row and the date of the last one",
         {syncValues(1, kErpInstance, 3, 1'700'086'400),
          syncValues(2, kOtherErpInstance, 3, 1'700'172'800),
          syncValues(3, kErpInstance, 4, 1'700'000'000),
          syncValues(4, kErpInstance, 3, 1'700'172'800, 14)},
         {},
         false,
         Operation::lookUp,
         {1, 1'700'000'000},
         {},
         {"1|13|7|" + d2 + "|3", "2|13|8|" + d3 + "|3", "3|13|7|" + d1 + "|4",
          "4|14|7|" + d3 + "|3"},
         {}},
        {"a display name missing from the dataset table is a state error; nothing is written",
         {syncValues(1, kErpInstance, 3, 1'700'000'000)},
         {},
         true,
         Operation::lookUp,
         {},
         "Register: database state error.",
         {"1|13|7|" + d1 + "|3"},
         {}},
        {"clearing the live table keeps the rows of other ERP instances",
         {},
         {liveRegister(kErpInstance, 1, "a"), liveRegister(kErpInstance, 2, "b"),
          liveRegister(kOtherErpInstance, 1, "c")},
         false,
         Operation::clearPrimary,
         {},
         {},
         {},
         {"8|1|1|2|null|null|null|c|null|null|null|null|null"}},
        {"values with the id of an existing row overwrite its columns and add no row",
         {syncValues(1, kErpInstance, 3, 1'700'000'000),
          syncValues(2, kErpInstance, 3, 1'700'000'000, 14)},
         {},
         false,
         Operation::updateSyncController,
         {},
         {},
         {"1|14|8|" + d3 + "|4", "2|14|7|" + d1 + "|3"},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        reset();
        for (const SyncControlSchemaCompanion& values : c.syncRows) {
            writeSync(values);
        }
        writeLive(c.liveRows);
        // Done after the reset, which would otherwise seed the row again.
        if (c.datasetRowDeleted) {
            finish(db().execute(QStringLiteral("DELETE FROM dataset_schema WHERE id = 13")));
        }
        switch (c.operation) {
            case Operation::lookUp: {
                const auto record = finish(registers.getLatestSynchronisationRecord(kErpInstance));
                if (!c.failure.isEmpty()) {
                    ASSERT_TRUE(record.isLeft());
                    EXPECT_TRUE(record.left().is<DBFailure>());
                    EXPECT_EQ(record.left().message(), c.failure);
                    EXPECT_EQ(record.left().detail(), QStringLiteral("No element"));
                    // Leaves the switch, not the loop, so the tables are still compared after an
                    // expected failure.
                    break;
                }
                ASSERT_TRUE(record.isRight()) << record.left().message().toStdString();
                EXPECT_EQ(record.right().datasetId, kRegisterDatasetId);
                // Presence is compared first and ends the test on a mismatch; the dereference of
                // the expected id below relies on that.
                ASSERT_EQ(record.right().syncControl.has_value(),
                          c.record.syncControlId.has_value());
                if (record.right().syncControl) {
                    EXPECT_EQ(record.right().syncControl->id, *c.record.syncControlId);
                    EXPECT_EQ(record.right().syncControl->erpInstanceId, kErpInstance);
                }
                ASSERT_EQ(record.right().lastSyncDate.has_value(),
                          c.record.lastSyncSeconds.has_value());
                if (record.right().lastSyncDate) {
                    EXPECT_EQ(record.right().lastSyncDate->microsecondsSinceEpoch(),
                              *c.record.lastSyncSeconds * 1'000'000);
                }
                break;
            }
            case Operation::clearPrimary:
                finish(registers.clearPrimaryTable());
                break;
            case Operation::updateSyncController:
                // Every column differs from row 1 as written by the case, so the expected
                // 1|14|8|d3|4 shows that none was kept. Row 2 must stay as it is.
                finish(registers.updateSyncController(
                    syncValues(1, kOtherErpInstance, 4, 1'700'172'800, 14)));
                break;
        }
        EXPECT_EQ(syncRows(), c.syncRowsAfter);
        EXPECT_EQ(liveRows(), c.liveRowsAfter);
    }
}

// All three rows have the same dataset, ERP instance, user and date and still count separately:
// the id alone decides between overwriting and adding.
TEST_F(BusinessDataAccessTest, SyncControlValuesWithoutAnIdAlwaysAddARow) {
    writeSync(syncValues(1, kErpInstance, 3, 1'700'000'000));
    finish(
        registers.updateSyncController(syncValues(std::nullopt, kErpInstance, 3, 1'700'000'000)));
    finish(
        registers.updateSyncController(syncValues(std::nullopt, kErpInstance, 3, 1'700'000'000)));
    EXPECT_EQ(count(QStringLiteral("sync_control_schema")), 3);
}

// Clearing narrows its DELETE to the current ERP instance when the table has that column. The
// tally table has none, so both rows go.
TEST_F(BusinessDataAccessTest, ClearingATableWithoutErpInstanceDeletesEveryRow) {
    finish(tally.insertAll(db(), {TallyValues{1, 10}, TallyValues{2, 20}}));
    finish(tallies.clearPrimaryTable());
    EXPECT_EQ(count(QStringLiteral("tally_schema")), 0);
}

// With no instance to narrow the DELETE to, the call has to fail rather than clear the whole
// table. The empty log shows that it stops before a statement is sent.
TEST_F(BusinessDataAccessTest, ClearingWithoutAStoredErpInstanceFailsAndDeletesNothing) {
    writeLive({liveRegister(kErpInstance, 1, "a"), liveRegister(kOtherErpInstance, 1, "b")});
    SharedPreferences::instance().remove(RegistrationLocalStorage::kErpInstanceId);
    EXPECT_THROW(finish(registers.clearPrimaryTable()), std::logic_error);
    EXPECT_EQ(liveRows().size(), 2);
    EXPECT_TRUE(recorder.log().entries.empty());
}

TEST_F(BusinessDataAccessTest, SwapRunsInsideOneTransactionAndNothingElseMeanwhile) {
    struct Case {
        const char* behaviour;
        bool full;
        QStringList statements;
        QStringList liveAfter;
    };
    // In the log, @1 marks a statement inside the transaction and @0 one outside. The execute is
    // the clearing, the batch the live rows and the insert the sync row, so the incremental case
    // differs by the missing execute.
    const Case cases[] = {
        {"full: the live rows of this ERP instance are replaced",
         true,
         {"begin@1", "execute@1", "batch@1", "insert@1", "commit@1", "select@0"},
         {"7|2|1|2|null|null|null|new 2|null|null|null|null|null",
          "7|3|1|2|null|null|null|new 3|null|null|null|null|null",
          "8|1|1|2|null|null|null|other|null|null|null|null|null"}},
        {"incremental: the new rows are added or replaced",
         false,
         {"begin@1", "batch@1", "insert@1", "commit@1", "select@0"},
         {"7|1|1|2|null|null|null|old 1|null|null|null|null|null",
          "7|2|1|2|null|null|null|new 2|null|null|null|null|null",
          "7|3|1|2|null|null|null|new 3|null|null|null|null|null",
          "8|1|1|2|null|null|null|other|null|null|null|null|null"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        reset();
        writeLive({liveRegister(kErpInstance, 1, "old 1"), liveRegister(kErpInstance, 2, "old 2"),
                   liveRegister(kOtherErpInstance, 1, "other")});
        recorder.log().entries.clear();
        const RegisterAccess* access = &registers;
        const bool full = c.full;
        // The lambda is a plain function that hands its values to swapRegisters. The coroutine
        // then keeps them in its own frame and does not depend on the lambda's captures staying
        // alive.
        auto swap = registers.executeInTransaction([access, full](IQueryExecutor& transaction) {
            std::vector<RegisterSchemaCompanion> live{liveRegister(kErpInstance, 2, "new 2"),
                                                      liveRegister(kErpInstance, 3, "new 3")};
            return swapRegisters(access, transaction, std::move(live),
                                 syncValues(std::nullopt, kErpInstance, 3, 1'700'000'000), full);
        });
        // Issued while the swap is under way: it runs only once the swap has ended.
        auto meanwhile = recorder.select(QStringLiteral("SELECT count(*) FROM register_schema"));
        finish(std::move(swap));
        const SqlRows counted = finish(std::move(meanwhile));
        EXPECT_EQ(recorder.log().summary(), c.statements);
        const auto batches = recorder.log().ofKind(QStringLiteral("batch"));
        ASSERT_EQ(batches.size(), 1u);
        EXPECT_EQ(batches.front().rows, 2u);
        EXPECT_EQ(liveRows(), c.liveAfter);
        // The count covers both ERP instances and sees the finished swap: 3 rows after the full
        // one, 4 after the incremental one. The old state would have given 3 in both cases.
        EXPECT_EQ(std::get<std::int64_t>(counted.front().values.front()),
                  static_cast<std::int64_t>(c.liveAfter.size()));
        // Id 1 holds in the second case too because reset restarts the numbering.
        EXPECT_EQ(syncRows(), QStringList{"1|13|7|" + QString::number(1'700'000'000) + "|3"});
    }
}

// Both cases run a full swap, so the old rows are already deleted when the error comes. In the
// second case the new live row is written as well, and the rollback has to undo both.
TEST_F(BusinessDataAccessTest, FailedSwapLeavesLiveAndSyncRowsAsTheyWere) {
    struct Case {
        const char* behaviour;
        bool liveInsertFails;
    };
    const Case cases[] = {{"the live insert fails", true},
                          {"the sync-control upsert fails", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        reset();
        writeLive(
            {liveRegister(kErpInstance, 1, "old 1"), liveRegister(kOtherErpInstance, 1, "x")});
        // An earlier date than the one the swap brings, so an update that slipped through would be
        // visible.
        writeSync(syncValues(1, kErpInstance, 3, 1'600'000'000));
        const QStringList liveBefore = liveRows();
        const QStringList syncBefore = syncRows();
        const RegisterAccess* access = &registers;
        const bool liveInsertFails = c.liveInsertFails;
        auto swap =
            registers.executeInTransaction([access, liveInsertFails](IQueryExecutor& transaction) {
                std::vector<RegisterSchemaCompanion> live{liveRegister(kErpInstance, 2, "new")};
                SyncControlSchemaCompanion sync = syncValues(1, kErpInstance, 3, 1'700'000'000);
                if (liveInsertFails) {
                    // Each branch takes away one required value, which makes that step of the swap
                    // throw InvalidDataException.
                    live.back().registerGroupId = Value<std::int64_t>::absent();
                } else {
                    sync.lastSyncDate = Value<DateTime>::absent();
                }
                return swapRegisters(access, transaction, std::move(live), std::move(sync), true);
            });
        EXPECT_THROW(finish(std::move(swap)), InvalidDataException);
        EXPECT_EQ(liveRows(), liveBefore);
        EXPECT_EQ(syncRows(), syncBefore);
        // The reads above do not pass through the recorder, so the rollback is still its last
        // entry.
        EXPECT_EQ(recorder.log().entries.back().kind, QStringLiteral("rollback"));
    }
}

TEST_F(BusinessDataAccessTest, StagingPageIsOneBatchAndReplacesRowsWithTheSameKey) {
    ASSERT_TRUE(finish(registers.insertStagingTable(stagedPage(10'000))).isRight());
    EXPECT_EQ(recorder.log().summary(), QStringList{"batch@0"});
    EXPECT_EQ(recorder.log().entries.front().rows, 10'000u);
    EXPECT_EQ(count(QStringLiteral("staging_register_schema")), 10'000);

    // Ids 9999 and 10000 replace staged rows, while 10001 is new and comes twice in the same
    // batch. The total therefore grows by one, from 10,000 to 10,001, and the later of the two
    // duplicates is the one that stays.
    std::vector<StagingRegisterSchemaCompanion> next = stagedPage(2, 9'999);
    next.push_back(stagedRegister(kErpInstance, 10'001, QStringLiteral("first")));
    next.push_back(stagedRegister(kErpInstance, 10'001, QStringLiteral("last")));
    ASSERT_TRUE(finish(registers.insertStagingTable(next)).isRight());
    const std::vector<DB_StagingRegister> staged = finish(registers.getAllStagingTableObjects());
    EXPECT_EQ(staged.size(), 10'001u);
    const auto last = std::find_if(staged.begin(), staged.end(),
                                   [](const DB_StagingRegister& row) { return row.id == 10'001; });
    ASSERT_NE(last, staged.end());
    EXPECT_EQ(last->name, std::optional<QString>(QStringLiteral("last")));

    finish(registers.clearStagingTable());
    EXPECT_EQ(count(QStringLiteral("staging_register_schema")), 0);
}

TEST_F(BusinessDataAccessTest, FailedStagingBatchWritesNothingOfIt) {
    ASSERT_TRUE(finish(registers.insertStagingTable(stagedPage(3, 100))).isRight());
    recorder.log().entries.clear();

    // A value set without a required column is refused before the batch exists.
    std::vector<StagingRegisterSchemaCompanion> page = stagedPage(50);
    // Index 20 is the row with id 21, in the middle of the page. The valid rows before it must not
    // be written either.
    page[20].registerGroupId = Value<std::int64_t>::absent();
    const auto refused = finish(registers.insertStagingTable(page));
    ASSERT_TRUE(refused.isLeft());
    // The detail is compared with itself, so this line checks the message; the start of the detail
    // is checked on its own below.
    EXPECT_EQ(refused.left(), DBFailure(QStringLiteral("Register: database general error."),
                                        refused.left().detail()));
    EXPECT_TRUE(refused.left().detail().startsWith(QStringLiteral("InvalidDataException: ")));
    EXPECT_TRUE(recorder.log().entries.empty());
    // The page's ids 1 to 50 do not overlap the staged 100 to 102, so a single leaked row would
    // raise the count.
    EXPECT_EQ(count(QStringLiteral("staging_register_schema")), 3);

    // The engine's check breaks on the 5000th row: the error comes when the batch has run, and
    // no row of it stays.
    std::vector<TallyValues> amounts;
    for (std::int64_t id = 1; id <= 6000; ++id) {
        amounts.push_back(TallyValues{id, id});
    }
    // Unlike the refused page above, which came back as a Left, this error reaches the awaiting
    // caller as an exception.
    EXPECT_THROW(finish(tallies.insertStagingTable(amounts)), SqliteException);
    EXPECT_EQ(count(QStringLiteral("tally_schema")), 0);
}

TEST_F(BusinessDataAccessTest, ErrorsThrownByTheCallBecomeFailuresOfTheDataset) {
    struct Case {
        // The lambdas that do nothing but throw spell out their int result: it would otherwise be
        // deduced as void, which does not fit this function type.
        const char* behaviour;
        std::function<int()> operation;
        QString message;
        QString detail;
    };
    // The argument errors and the missing registration value are all std::logic_error by type, yet
    // they get different messages. The mapping therefore has to tell the derived types apart
    // before it falls back to the general error.
    const Case cases[] = {
        {"a state error", [] { return firstOfNone(); }, "Register: database state error.",
         "No element"},
        {"an invalid argument of ours",
         []() -> int { throw InvalidArgumentException(QStringLiteral("no such version")); },
         "Register: database argument error.", "no such version"},
        {"an invalid argument", []() -> int { throw std::invalid_argument("bad id"); },
         "Register: database argument error.", "bad id"},
        {"a range error", []() -> int { throw std::out_of_range("index 9"); },
         "Register: database argument error.", "index 9"},
        {"a length error", []() -> int { throw std::length_error("too long"); },
         "Register: database argument error.", "too long"},
        {"values that fail the table's checks",
         []() -> int { throw InvalidDataException(QStringLiteral("Sorry")); },
         "Register: database general error.", "InvalidDataException: Sorry"},
        {"a registration value that is missing",
         [] { return static_cast<int>(RegistrationLocalStorage::erpInstanceId()); },
         "Register: database general error.", "The registration context has no erp_instance_id"},
        {"an engine error", []() -> int { throw SqliteException(19, QStringLiteral("CHECK")); },
         "Register: database general error.", QString()},
        {"something that is no exception", []() -> int { throw 42; },
         "Register: database general error.", "Unknown error"},
    };
    // Makes the registration case throw; the other cases do not depend on the value.
    SharedPreferences::instance().remove(RegistrationLocalStorage::kErpInstanceId);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        crashReporter.reports.clear();
        const Either<AnyFailure, int> result = registers.handleDBOperation(c.operation);
        ASSERT_TRUE(result.isLeft());
        EXPECT_TRUE(result.left().is<DBFailure>());
        EXPECT_EQ(result.left().message(), c.message);
        // An empty detail in the table means it is not checked, as for the engine error.
        if (!c.detail.isEmpty()) {
            EXPECT_EQ(result.left().detail(), c.detail);
        }
        EXPECT_EQ(crashReporter.reports.size(), 1u);
    }
    const auto fine = registers.handleDBOperation([] { return 5; });
    ASSERT_TRUE(fine.isRight());
    EXPECT_EQ(fine.right(), 5);
}

// handleDBOperation guards the call, not the task the call returns. The call succeeds and gives a
// Right, and the later exception passes unchanged to the awaiting code without a crash report.
TEST_F(BusinessDataAccessTest, ErrorOfAReturnedTaskReachesWhoeverAwaitsIt) {
    auto started = registers.handleDBOperation([] { return throwingWhenAwaited(); });
    ASSERT_TRUE(started.isRight());
    EXPECT_THROW(finish(awaited(&started.right())), std::out_of_range);
    EXPECT_TRUE(crashReporter.reports.empty());
}

TEST_F(BusinessDataAccessTest, ItemByIdIsTheRowOfTheCurrentErpInstance) {
    // The other instance's row with id 4 is written first, so a look-up by id alone could return
    // the wrong one. Id 5 exists just for the other instance and has to count as not found.
    writeLive({liveRegister(kOtherErpInstance, 4, "other"), liveRegister(kErpInstance, 4, "ours"),
               liveRegister(kOtherErpInstance, 5, "only other")});
    const DB_Register found = finish(registers.getItemById(4));
    EXPECT_EQ(found.erpInstanceId, kErpInstance);
    EXPECT_EQ(found.name, std::optional<QString>(QStringLiteral("ours")));
    EXPECT_THROW(finish(registers.getItemById(5)), StateError);
    EXPECT_TRUE(crashReporter.reports.empty());
}

}  // namespace tarnwell::testing
