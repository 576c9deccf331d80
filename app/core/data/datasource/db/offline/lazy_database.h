#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <vector>

#include "core/utils/async_mutex.h"
#include "database_worker.h"
#include "i_database_opener.h"
#include "i_migration_strategy.h"
#include "i_query_executor.h"
#include "read_connection.h"
#include "worker_executor.h"

namespace tarnwell {

// The database over a connection that opens at the first statement: the opener gives the file
// and passphrase, the worker opens and keys the file, the migration brings the schema up to
// date, and then the waiting statements run. Concurrent first statements share one opening; a
// failed set-up is tried again by the next statement, a failed migration is remembered unless
// another connection held the file.
// Records read with readRows while the main connection is busy with other such reads, and
// with no write on its way, are read beside them on a second, read-only connection of the file.
class LazyDatabase : public IQueryExecutor {
public:
    static inline const QString kNoCipherMessage = QStringLiteral(
        "This database needs to run with SQLCipher, but that library is not available!");

    LazyDatabase(std::unique_ptr<IDatabaseOpener> opener,
                 std::shared_ptr<IMigrationStrategy> migration);
    ~LazyDatabase() override;

    [[nodiscard]] QCoro::Task<SqlRows> select(QString sql, SqlArguments arguments = {}) override;
    [[nodiscard]] QCoro::Task<void> readRows(QString sql, SqlArguments arguments,
                                             RowReader reader) override;
    [[nodiscard]] QCoro::Task<std::int64_t> execute(QString sql,
                                                    SqlArguments arguments = {}) override;
    [[nodiscard]] QCoro::Task<std::int64_t> insert(QString sql,
                                                   SqlArguments arguments = {}) override;
    [[nodiscard]] QCoro::Task<void> executeScript(QString sql) override;
    [[nodiscard]] QCoro::Task<void> batch(SqlBatch batch) override;
    [[nodiscard]] QCoro::Task<void> transaction(TransactionAction action) override;

    bool isOpen() const { return state_ == State::Open; }
    // Whether reads can run beside the main connection now: its second connection is open.
    bool readsBeside() const { return reader_ && reader_->isOpen(); }
    // Ends the connection and its worker now, after the statements already given to the worker;
    // a later statement opens the file again. For the end of the process, while the SQLite
    // library can still close the file: the library's own exit handlers may run before the
    // destructors of static holders. Nothing may be waiting for a statement then.
    void close();
    // "pragma key = '…'" with every single quote of the passphrase doubled.
    static QString keyStatement(const QString& passphrase);

protected:
    // The migration that runs at the opening: the one given at construction. A database that
    // builds its own strategy gives none there and overrides this.
    virtual IMigrationStrategy& migrationStrategy() { return *migration_; }
    bool hasGivenMigration() const { return migration_ != nullptr; }

private:
    enum class State { Closed, Opening, Open };

    struct OpeningAwaiter {
        LazyDatabase& database;
        bool await_ready() const noexcept { return database.state_ != State::Opening; }
        void await_suspend(std::coroutine_handle<> handle) {
            database.openingWaiters_.push_back(handle);
        }
        void await_resume() const noexcept {}
    };

    // Waits until the database is open, opening it when nobody is; throws why it is not.
    [[nodiscard]] QCoro::Task<void> ensureOpen();
    [[nodiscard]] QCoro::Task<void> open();
    [[nodiscard]] QCoro::Task<void> connectAndKey(DatabaseConnectionSettings settings);
    void finishOpening(State state);
    // The second connection, when a read given now should go there; starts opening it the
    // first time one could.
    ReadConnection* readerBeside();
    // Waits until no read beside is in flight: work that may write comes after them.
    [[nodiscard]] QCoro::Task<void> afterReadsBeside();
    // Work that may write, queued by queue(executor) on the main connection once open, after
    // the reads beside; the lock is held only until it is queued.
    template <typename Result, typename Queue>
    [[nodiscard]] QCoro::Task<Result> queueOnMain(Queue queue);

    std::unique_ptr<IDatabaseOpener> opener_;
    std::shared_ptr<IMigrationStrategy> migration_;
    std::unique_ptr<DatabaseWorker> worker_;
    std::unique_ptr<WorkerExecutor> executor_;
    State state_ = State::Closed;
    std::exception_ptr lastFailure_;
    std::exception_ptr migrationFailure_;
    std::vector<std::coroutine_handle<>> openingWaiters_;
    AsyncMutex lock_;
    // The file of the second connection: none for a database in memory, which another
    // connection would not share.
    std::optional<DatabaseConnectionSettings> readerSettings_;
    std::unique_ptr<ReadConnection> reader_;
    // Given to the main connection and not yet back: readRows reads, and everything else.
    int mainReads_ = 0;
    int mainOtherWork_ = 0;
};

}  // namespace tarnwell
