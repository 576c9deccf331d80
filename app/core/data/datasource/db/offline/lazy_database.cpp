#include "lazy_database.h"

#include <type_traits>
#include <utility>

#include "sqlite_exception.h"
#include "unsupported_operation_exception.h"

namespace tarnwell {

namespace {

// Holds the database's lock for one piece of work and lets the next one in afterwards, or
// earlier when released.
struct LockHolder {
    AsyncMutex& mutex;
    bool held = true;
    void release() {
        if (std::exchange(held, false)) {
            mutex.unlock();
        }
    }
    ~LockHolder() { release(); }
};

// Counts work given to a connection until it is back, however it ends.
struct InFlight {
    int& count;
    explicit InFlight(int& counter) : count(counter) { ++count; }
    ~InFlight() { --count; }
};

bool isSharedFile(const QString& path) {
    return !path.isEmpty() && path != QStringLiteral(":memory:");
}

void setUpConnection(SqliteConnection& connection, const QString& passphrase,
                     std::chrono::milliseconds busyTimeout) {
    if (connection.select(QStringLiteral("pragma cipher_version")).empty()) {
        throw UnsupportedOperationException(LazyDatabase::kNoCipherMessage);
    }
    // Before the first read: another process that holds the file for a moment is waited for,
    // not taken for an error.
    connection.executeScript(QStringLiteral("pragma busy_timeout = %1").arg(busyTimeout.count()));
    connection.executeScript(LazyDatabase::keyStatement(passphrase));
    try {
        // The first read of the file: a key that does not fit fails here.
        connection.select(QStringLiteral("select count(*) from sqlite_master"));
    } catch (const SqliteException& error) {
        throw SqliteException(
            error.extendedCode(),
            QStringLiteral("The database file cannot be opened: ") + error.message());
    }
    // An insert-or-replace deletes the row it replaces without firing delete triggers unless
    // this is on; the connection's own indexes kept by triggers rely on them.
    connection.executeScript(QStringLiteral("pragma recursive_triggers = ON"));
}

// Opens the file with the first library that loads and keys it; nothing stays open on failure,
// so the next attempt starts afresh. The connection keys itself again whenever it is opened
// anew.
void openKeyed(SqliteConnection& connection, const DatabaseConnectionSettings& settings) {
    auto library = SqliteLibrary::loadFirst(settings.libraryCandidates);
    if (!library) {
        throw Exception(library.error());
    }
    SqliteConnection::SetUp setUp = [passphrase = settings.passphrase,
                                     busyTimeout = settings.busyTimeout](SqliteConnection& opened) {
        setUpConnection(opened, passphrase, busyTimeout);
    };
    connection.open(*library, settings.path, std::move(setUp));
}

// Another connection held the file: the opening is tried again by the next statement.
bool isMomentary(std::exception_ptr failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const SqliteException& error) {
        return error.primaryCode() == SQLITE_BUSY || error.primaryCode() == SQLITE_LOCKED;
    } catch (...) {
        return false;
    }
}

}  // namespace

LazyDatabase::LazyDatabase(std::unique_ptr<IDatabaseOpener> opener,
                           std::shared_ptr<IMigrationStrategy> migration)
    : opener_(std::move(opener)), migration_(std::move(migration)) {
}

LazyDatabase::~LazyDatabase() = default;

void LazyDatabase::close() {
    reader_.reset();
    executor_.reset();
    // The worker closes the connection when it stops.
    worker_.reset();
    if (state_ == State::Open) {
        state_ = State::Closed;
    }
}

QString LazyDatabase::keyStatement(const QString& passphrase) {
    QString quoted = passphrase;
    quoted.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QStringLiteral("pragma key = '") + quoted + QLatin1Char('\'');
}

QCoro::Task<void> LazyDatabase::ensureOpen() {
    if (state_ == State::Opening) {
        // Shares the opening in progress, and its outcome.
        co_await OpeningAwaiter{*this};
        if (state_ != State::Open) {
            std::rethrow_exception(lastFailure_);
        }
        co_return;
    }
    if (migrationFailure_) {
        std::rethrow_exception(migrationFailure_);
    }
    if (state_ == State::Closed) {
        co_await open();
    }
}

QCoro::Task<void> LazyDatabase::open() {
    state_ = State::Opening;
    std::exception_ptr failure;
    bool keyed = false;
    try {
        DatabaseConnectionSettings settings = co_await opener_->connectionSettings();
        readerSettings_.reset();
        if (isSharedFile(settings.path)) {
            readerSettings_ = settings;
        }
        co_await connectAndKey(std::move(settings));
        keyed = true;
        co_await migrationStrategy().migrate(*executor_);
    } catch (...) {
        failure = std::current_exception();
    }
    lastFailure_ = failure;
    if (failure && keyed && !isMomentary(failure)) {
        migrationFailure_ = failure;
    }
    finishOpening(failure ? State::Closed : State::Open);
    if (failure) {
        std::rethrow_exception(failure);
    }
}

QCoro::Task<void> LazyDatabase::connectAndKey(DatabaseConnectionSettings settings) {
    if (!worker_) {
        worker_ = std::make_unique<DatabaseWorker>();
        executor_ = std::make_unique<WorkerExecutor>(*worker_);
    }
    auto job = [settings = std::move(settings)](SqliteConnection& connection) {
        openKeyed(connection, settings);
    };
    co_await worker_->run<void>(std::move(job));
}

void LazyDatabase::finishOpening(State state) {
    state_ = state;
    for (std::coroutine_handle<> waiter : std::exchange(openingWaiters_, {})) {
        waiter.resume();
    }
}

ReadConnection* LazyDatabase::readerBeside() {
    if (mainReads_ == 0 || mainOtherWork_ > 0 || !readerSettings_) {
        return nullptr;
    }
    if (!reader_) {
        reader_ = std::make_unique<ReadConnection>(*readerSettings_, &openKeyed);
    }
    return reader_->isOpen() ? reader_.get() : nullptr;
}

QCoro::Task<void> LazyDatabase::afterReadsBeside() {
    if (reader_) {
        co_await reader_->drained();
    }
}

// A single statement holds the lock only until it is queued on a connection's worker, which
// runs its work in the order given: the next statement is queued behind it without waiting
// for its result to come back. A transaction holds the lock to its end. Anything but readRows
// may write (a select too), so it waits for the reads beside to end and keeps further reads
// off the second connection until it is back.

template <typename Result, typename Queue>
QCoro::Task<Result> LazyDatabase::queueOnMain(Queue queue) {
    co_await ensureOpen();
    co_await lock_.lock();
    LockHolder holder{lock_};
    co_await afterReadsBeside();
    InFlight work(mainOtherWork_);
    QCoro::Task<Result> queued = queue(*executor_);
    holder.release();
    if constexpr (std::is_void_v<Result>) {
        co_await std::move(queued);
    } else {
        co_return co_await std::move(queued);
    }
}

QCoro::Task<SqlRows> LazyDatabase::select(QString sql, SqlArguments arguments) {
    return queueOnMain<SqlRows>(
        [sql = std::move(sql), arguments = std::move(arguments)](IQueryExecutor& executor) mutable {
            return executor.select(std::move(sql), std::move(arguments));
        });
}

QCoro::Task<void> LazyDatabase::readRows(QString sql, SqlArguments arguments, RowReader reader) {
    co_await ensureOpen();
    co_await lock_.lock();
    LockHolder holder{lock_};
    if (ReadConnection* beside = readerBeside()) {
        QCoro::Task<void> queued =
            beside->readRows(std::move(sql), std::move(arguments), std::move(reader));
        holder.release();
        co_await std::move(queued);
        co_return;
    }
    InFlight work(mainReads_);
    QCoro::Task<void> queued =
        executor_->readRows(std::move(sql), std::move(arguments), std::move(reader));
    holder.release();
    co_await std::move(queued);
}

QCoro::Task<std::int64_t> LazyDatabase::execute(QString sql, SqlArguments arguments) {
    return queueOnMain<std::int64_t>(
        [sql = std::move(sql), arguments = std::move(arguments)](IQueryExecutor& executor) mutable {
            return executor.execute(std::move(sql), std::move(arguments));
        });
}

QCoro::Task<std::int64_t> LazyDatabase::insert(QString sql, SqlArguments arguments) {
    return queueOnMain<std::int64_t>(
        [sql = std::move(sql), arguments = std::move(arguments)](IQueryExecutor& executor) mutable {
            return executor.insert(std::move(sql), std::move(arguments));
        });
}

QCoro::Task<void> LazyDatabase::executeScript(QString sql) {
    return queueOnMain<void>([sql = std::move(sql)](IQueryExecutor& executor) mutable {
        return executor.executeScript(std::move(sql));
    });
}

QCoro::Task<void> LazyDatabase::batch(SqlBatch batch) {
    return queueOnMain<void>([batch = std::move(batch)](IQueryExecutor& executor) mutable {
        return executor.batch(std::move(batch));
    });
}

QCoro::Task<void> LazyDatabase::transaction(TransactionAction action) {
    co_await ensureOpen();
    co_await lock_.lock();
    LockHolder holder{lock_};
    co_await afterReadsBeside();
    InFlight work(mainOtherWork_);
    co_await executor_->transaction(std::move(action));
}

}  // namespace tarnwell
