/*
 * Runs SQL through the function pointers of a loaded SQLite library. A run takes its statement
 * from the cache, binds the arguments, steps to the end and resets the statement; a script
 * prepares and finalizes each statement as it goes. A connection must be opened first, which
 * closes the one before, adds the lower-casing function and then runs the set-up, so the set-up
 * can already use that function. After a failed batch the engine is asked whether a transaction is
 * still open, and the answer decides between undoing the batch, leaving the transaction and doing
 * nothing.
 */
#include "sqlite_connection.h"

#include <QDebug>
#include <QFile>
#include <QSet>
#include <array>
#include <atomic>
#include <mutex>
#include <utility>

#include "core/utils/crash_reporter.h"
#include "sqlite_exception.h"

namespace tarnwell {

namespace {

// Resets a statement however its run ends, so that it can be run again.
class StatementReset {
public:
    StatementReset(const SqliteLibrary& library, sqlite3_stmt* statement)
        : library_(library), statement_(statement) {}
    // The result of reset is ignored: it repeats the error of the failed step, which fail has
    // already thrown, and a destructor that runs during unwinding must not throw.
    ~StatementReset() {
        library_.reset(statement_);
        // A reset alone keeps the bindings, so a later run with fewer arguments would see old
        // values, and the statement would go on pointing into boundTexts_ after its texts are
        // freed.
        library_.clear_bindings(statement_);
    }

private:
    const SqliteLibrary& library_;
    sqlite3_stmt* statement_;
};

void reportLeftTransaction(const SqliteException& error, const QString& what) {
    qWarning().noquote() << what + QStringLiteral(":") << error.toString();
    CrashReporter::recordException(error, what);
}

// The libraries whose connections have the SQL functions, one slot each. A function reaches
// the library that calls it through its slot: without the library it cannot read its arguments.
constexpr int kLibrarySlots = 4;
// Filled from the front and never emptied. Connections of the same library object share its slot,
// so the limit counts libraries, not connections.
std::array<std::atomic<const SqliteLibrary*>, kLibrarySlots> librarySlots{};

// SQLite takes a plain function pointer, which cannot capture the library, so each slot has its
// own instance with the number compiled in. The slot is never null here: addFunctions registers an
// instance only after slotOf has stored the library in it.
template <int Slot>
void unicodeLower(sqlite3_context* context, int, sqlite3_value** arguments) {
    const SqliteLibrary& library = *librarySlots[Slot].load();
    if (library.value_type(arguments[0]) == SQLITE_NULL) {
        library.result_null(context);
        return;
    }
    const auto* text = static_cast<const char16_t*>(library.value_text16(arguments[0]));
    // Asked after the text, because value_text16 may convert the value and the count must be that
    // of the UTF-16 form. It counts bytes: 10 bytes are 5 code units for fromUtf16.
    const int bytes = library.value_bytes16(arguments[0]);
    const QString lowered =
        QString::fromUtf16(text, bytes / static_cast<int>(sizeof(char16_t))).toLower();
    // SQLITE_TRANSIENT makes SQLite copy the text during the call; lowered is destroyed as soon as
    // this function returns.
    library.result_text16(context, lowered.utf16(),
                          static_cast<int>(lowered.size() * sizeof(char16_t)), SQLITE_TRANSIENT);
}

// Expands to an array of &unicodeLower<0> to &unicodeLower<3>, so that a slot known only at run
// time can pick its instance by index.
template <int... Slots>
constexpr std::array<void (*)(sqlite3_context*, int, sqlite3_value**), sizeof...(Slots)>
unicodeLowerBySlot(std::integer_sequence<int, Slots...>) {
    return {&unicodeLower<Slots>...};
}

// The slot of the library, taken at its first connection; -1 when all are taken.
int slotOf(const SqliteLibrary* library) {
    static std::mutex mutex;
    std::lock_guard lock(mutex);
    for (int slot = 0; slot < kLibrarySlots; ++slot) {
        const SqliteLibrary* held = librarySlots[slot].load();
        if (held == library) {
            return slot;
        }
        // Slots fill without gaps, so the first empty one proves that the library has none yet.
        // The lock keeps two threads from taking the same slot.
        if (held == nullptr) {
            librarySlots[slot].store(library);
            return slot;
        }
    }
    return -1;
}

}  // namespace

SqliteConnection::~SqliteConnection() {
    close();
}

void SqliteConnection::open(std::shared_ptr<const SqliteLibrary> library, const QString& path,
                            SetUp setUp) {
    close();
    library_ = std::move(library);
    path_ = path;
    setUp_ = std::move(setUp);
    const int code = library_->open_v2(
        QFile::encodeName(path).constData(), &database_,
        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX, nullptr);
    if (code != SQLITE_OK) {
        // A failed open can still give a handle. Its message is copied before close gives the
        // handle up; without a handle only the general text for the code is left.
        const QString message = database_ != nullptr
                                    ? QString::fromUtf8(library_->errmsg(database_))
                                    : QString::fromUtf8(library_->errstr(code));
        close();
        throw SqliteException(code, message);
    }
    addFunctions();
    if (setUp_) {
        try {
            setUp_(*this);
        } catch (...) {
            close();
            throw;
        }
    }
}

void SqliteConnection::reopen() {
    // Copies: open() replaces the members they come from.
    std::shared_ptr<const SqliteLibrary> library = library_;
    const QString path = path_;
    SetUp setUp = setUp_;
    open(std::move(library), path, std::move(setUp));
}

bool SqliteConnection::inTransaction() const {
    return database_ != nullptr && library_->get_autocommit(database_) == 0;
}

void SqliteConnection::leaveTransaction() {
    // Dropped even when no transaction is open: the engine may have ended the marked one itself,
    // and the mark must not pass to the next.
    unusableTransaction_.reset();
    if (!inTransaction()) {
        return;
    }
    std::optional<SqliteException> failure;
    try {
        executeScript(QStringLiteral("ROLLBACK"));
    } catch (const SqliteException& error) {
        // Kept instead of thrown, because the error does not tell whether the transaction is gone;
        // the engine's state, asked next, does.
        failure = error;
    }
    if (!inTransaction()) {
        if (failure) {
            reportLeftTransaction(*failure, QStringLiteral("The roll-back failed"));
        }
        return;
    }
    // Every later statement would run inside the transaction that is left; a new connection
    // is free of it, and closing this one rolls it back.
    const SqliteException kept = failure.value_or(
        SqliteException(SQLITE_ERROR, QStringLiteral("a transaction stayed open")));
    try {
        reopen();
        reportLeftTransaction(kept, QStringLiteral("The roll-back left a transaction open; the "
                                                   "connection was opened again"));
    } catch (const Exception& error) {
        // Reported and not thrown, since undoBatch calls this while the batch's own error is on
        // its way to the caller. The failed open has left the connection closed, so later
        // statements fail with "The database is not open" instead of running in the old
        // transaction.
        reportLeftTransaction(kept, QStringLiteral("The roll-back left a transaction open and "
                                                   "opening the connection again failed: ")
                                        + error.message());
    }
}

void SqliteConnection::markTransactionUnusable(const QString& reason) {
    // The first reason stays until the transaction is left or the connection closed; later ones
    // are dropped.
    if (!unusableTransaction_) {
        unusableTransaction_ = reason;
    }
}

void SqliteConnection::requireUsableTransaction() const {
    // Checked apart from the engine's state, since a marked transaction can still be open and the
    // engine would let it commit.
    if (unusableTransaction_) {
        throw SqliteException(
            SQLITE_ABORT, QStringLiteral("The transaction cannot go on: ") + *unusableTransaction_);
    }
    if (!inTransaction()) {
        throw SqliteException(
            SQLITE_ABORT,
            QStringLiteral("The transaction was rolled back by the database after a failure"));
    }
}

void SqliteConnection::addFunctions() {
    static constexpr auto kUnicodeLowerBySlot =
        unicodeLowerBySlot(std::make_integer_sequence<int, kLibrarySlots>());
    // Each connection registers the function for itself, but connections of one library get the
    // same instance.
    const int slot = slotOf(library_.get());
    if (slot < 0) {
        close();
        throw SqliteException(SQLITE_ERROR, QStringLiteral("Too many SQLite libraries loaded"));
    }
    // Deterministic, so that SQLite may use it in indexes and fold it once per value.
    const int code = library_->create_function_v2(
        database_, kUnicodeLower, 1, SQLITE_UTF16 | SQLITE_DETERMINISTIC, nullptr,
        kUnicodeLowerBySlot[static_cast<size_t>(slot)], nullptr, nullptr, nullptr);
    if (code != SQLITE_OK) {
        const QString message = QString::fromUtf8(library_->errmsg(database_));
        close();
        throw SqliteException(code, message);
    }
}

// The library, path and set-up stay, as reopen needs them. Calling this on a closed connection
// does nothing.
void SqliteConnection::close() {
    if (database_ == nullptr) {
        return;
    }
    // Statements go before the connection: close_v2 would otherwise keep the connection alive
    // inside SQLite until its last statement is finalized.
    for (sqlite3_stmt* statement : std::as_const(statements_)) {
        library_->finalize(statement);
    }
    statements_.clear();
    library_->close_v2(database_);
    database_ = nullptr;
    unusableTransaction_.reset();
}

void SqliteConnection::fail(int code) const {
    // The extended code narrows the primary one: a broken UNIQUE constraint gives 2067, and 2067 &
    // 0xff is 19, the general constraint error. Code and message belong to the latest call on the
    // connection, so fail must come before any other call on it.
    const int extended = database_ != nullptr ? library_->extended_errcode(database_) : code;
    const QString message = database_ != nullptr ? QString::fromUtf8(library_->errmsg(database_))
                                                 : QString::fromUtf8(library_->errstr(code));
    throw SqliteException(extended, message);
}

sqlite3_stmt* SqliteConnection::prepareOne(const char* sql, const char** tail) {
    if (database_ == nullptr) {
        throw SqliteException(SQLITE_MISUSE, QStringLiteral("The database is not open"));
    }
    sqlite3_stmt* statement = nullptr;
    const int code = library_->prepare_v2(database_, sql, -1, &statement, tail);
    if (code != SQLITE_OK) {
        fail(code);
    }
    // Null with SQLITE_OK means that the text held only white space or a comment. prepared refuses
    // that, while executeScript skips it.
    return statement;
}

sqlite3_stmt* SqliteConnection::prepared(const QString& sql) {
    // A missing text gives null, and null is never stored, so null means not cached.
    if (sqlite3_stmt* cached = statements_.value(sql)) {
        return cached;
    }
    const QByteArray text = sql.toUtf8();
    sqlite3_stmt* statement = prepareOne(text.constData(), nullptr);
    if (statement == nullptr) {
        throw SqliteException(SQLITE_MISUSE, QStringLiteral("The statement is empty"));
    }
    // The cache is emptied as a whole: the 257th different text finalizes the 256 kept ones, but
    // not the new statement, which is inserted afterwards. A pointer from an earlier call may
    // therefore dangle after a call with a new text; executeBatch asks for the next statement only
    // when it is done with the last.
    if (statements_.size() >= kMaxCachedStatements) {
        for (sqlite3_stmt* cached : std::as_const(statements_)) {
            library_->finalize(cached);
        }
        statements_.clear();
    }
    statements_.insert(sql, statement);
    return statement;
}

void SqliteConnection::bind(sqlite3_stmt* statement, const SqlArguments& arguments) {
    // The statement that used these texts has been reset and its bindings cleared by its
    // StatementReset, so they can be freed.
    boundTexts_.clear();
    for (size_t i = 0; i < arguments.size(); ++i) {
        // SQLite counts parameters from 1, so arguments[0] goes to index 1.
        const int index = static_cast<int>(i) + 1;
        const SqlValue& value = arguments[i];
        int code = SQLITE_OK;
        if (const auto* integer = std::get_if<std::int64_t>(&value)) {
            code = library_->bind_int64(statement, index, *integer);
        } else if (const auto* real = std::get_if<double>(&value)) {
            code = library_->bind_double(statement, index, *real);
        } else if (const auto* text = std::get_if<QString>(&value)) {
            // Held until the next binding, after the statement has run and been reset, so that
            // SQLite need not copy it again.
            boundTexts_.push_back(text->toUtf8());
            // When the vector grows, the QByteArray objects move but their bytes stay in place, so
            // pointers bound for earlier arguments remain valid.
            const QByteArray& utf8 = boundTexts_.back();
            code = library_->bind_text(statement, index, utf8.constData(), int(utf8.size()),
                                       SQLITE_STATIC);
        } else if (const auto* blob = std::get_if<QByteArray>(&value)) {
            code = library_->bind_blob(statement, index, blob->constData(), int(blob->size()),
                                       SQLITE_TRANSIENT);
        } else {
            code = library_->bind_null(statement, index);
        }
        if (code != SQLITE_OK) {
            fail(code);
        }
    }
}

SqlValue SqliteConnection::column(sqlite3_stmt* statement, int index) const {
    switch (library_->column_type(statement, index)) {
        case SQLITE_INTEGER:
            return static_cast<std::int64_t>(library_->column_int64(statement, index));
        case SQLITE_FLOAT:
            return library_->column_double(statement, index);
        case SQLITE_TEXT: {
            const auto* text =
                reinterpret_cast<const char*>(library_->column_text(statement, index));
            // The length is asked after the text, since column_text may convert the value first.
            // Passing it keeps text beyond an embedded NUL, and the copy is needed because
            // SQLite's buffer does not outlast the next step.
            return QString::fromUtf8(text, library_->column_bytes(statement, index));
        }
        case SQLITE_BLOB: {
            const auto* data = static_cast<const char*>(library_->column_blob(statement, index));
            return QByteArray(data, library_->column_bytes(statement, index));
        }
        default:
            return std::monostate{};
    }
}

void SqliteConnection::runToEnd(sqlite3_stmt* statement,
                                const std::function<void(SqlRow&)>* reader) {
    SqlRow row;
    for (;;) {
        const int code = library_->step(statement);
        if (code == SQLITE_DONE) {
            return;
        }
        if (code != SQLITE_ROW) {
            fail(code);
        }
        // Without a reader the rows are still stepped past, so a statement that returns rows also
        // runs to its end.
        if (reader == nullptr) {
            continue;
        }
        const int count = library_->column_count(statement);
        // The names are read once, at the first row, and shared by pointer with the rows that
        // select keeps.
        if (!row.columns) {
            auto columns = std::make_shared<std::vector<QString>>();
            for (int i = 0; i < count; ++i) {
                columns->push_back(QString::fromUtf8(library_->column_name(statement, i)));
            }
            // Columns id, name, id give a set of 2 against a count of 3, so the flag is false and
            // find searches from the front.
            row.uniqueColumns = QSet<QString>(columns->cbegin(), columns->cend()).size() == count;
            row.columns = std::move(columns);
        }
        // A reader that took the values leaves none behind.
        row.values.resize(static_cast<size_t>(count));
        for (int i = 0; i < count; ++i) {
            row.values[static_cast<size_t>(i)] = column(statement, i);
        }
        (*reader)(row);
    }
}

SqlRows SqliteConnection::select(const QString& sql, const SqlArguments& arguments) {
    sqlite3_stmt* statement = prepared(sql);
    // Set up before bind, so that a failed binding or step also leaves the cached statement ready
    // for its next run.
    StatementReset reset(*library_, statement);
    bind(statement, arguments);
    SqlRows rows;
    const std::function<void(SqlRow&)> keep = [&rows](SqlRow& row) {
        // Takes the values out without copying them; runToEnd sizes the emptied vector again for
        // the next row.
        rows.push_back(SqlRow{row.columns, std::move(row.values), row.uniqueColumns});
    };
    runToEnd(statement, &keep);
    return rows;
}

void SqliteConnection::readRows(const QString& sql, const SqlArguments& arguments,
                                const RowReader& reader) {
    sqlite3_stmt* statement = prepared(sql);
    // An exception from the reader passes through runToEnd, and this guard then ends the
    // unfinished read.
    StatementReset reset(*library_, statement);
    bind(statement, arguments);
    const std::function<void(SqlRow&)> give = [&reader](SqlRow& row) {
        reader(row);
    };
    runToEnd(statement, &give);
}

std::int64_t SqliteConnection::execute(const QString& sql, const SqlArguments& arguments) {
    sqlite3_stmt* statement = prepared(sql);
    StatementReset reset(*library_, statement);
    bind(statement, arguments);
    runToEnd(statement, nullptr);
    return library_->changes64(database_);
}

std::int64_t SqliteConnection::insert(const QString& sql, const SqlArguments& arguments) {
    execute(sql, arguments);
    return library_->last_insert_rowid(database_);
}

void SqliteConnection::executeBatch(const SqlBatch& batch) {
    // Outside a transaction the savepoint begins one, and its release commits it.
    const bool ownTransaction = !inTransaction();
    // Stands outside the try: when the savepoint cannot be set, there is nothing to undo.
    executeScript(QStringLiteral("SAVEPOINT tarnwell_batch"));
    try {
        for (const SqlBatch::Statement& entry : batch.statements()) {
            sqlite3_stmt* statement = prepared(entry.sql);
            for (const SqlArguments& arguments : entry.rows) {
                // One guard per row, because SQLite refuses to bind to a statement that has been
                // stepped and not reset.
                StatementReset reset(*library_, statement);
                bind(statement, arguments);
                runToEnd(statement, nullptr);
            }
        }
        executeScript(QStringLiteral("RELEASE tarnwell_batch"));
    } catch (...) {
        undoBatch(ownTransaction);
        throw;
    }
}

void SqliteConnection::undoBatch(bool ownTransaction) {
    if (ownTransaction) {
        // A release that failed to commit leaves the transaction open; a rolled-back one is
        // gone already.
        leaveTransaction();
        return;
    }
    if (!inTransaction()) {
        // The engine rolled the whole transaction back; the caller's transaction finds out.
        return;
    }
    // Each on its own, so that a failed roll-back is not hidden behind the release.
    try {
        executeScript(QStringLiteral("ROLLBACK TO tarnwell_batch"));
        // ROLLBACK TO undoes the work but leaves the savepoint itself in place; the release
        // removes it, so the caller's transaction goes on as it was before the batch.
        executeScript(QStringLiteral("RELEASE tarnwell_batch"));
    } catch (const SqliteException& error) {
        // Marked instead of thrown, so that executeBatch can still pass on the error that made the
        // batch fail. requireUsableTransaction then refuses the transaction.
        markTransactionUnusable(QStringLiteral("a failed batch could not be undone: ")
                                + error.message());
    }
}

void SqliteConnection::executeScript(const QString& sql) {
    const QByteArray text = sql.toUtf8();
    const char* next = text.constData();
    while (next != nullptr && *next != '\0') {
        const char* tail = nullptr;
        sqlite3_stmt* statement = prepareOne(next, &tail);
        // Moves on before the null check, or a trailing comment would be prepared again without
        // end. For "A; B" the first round runs A and leaves next at " B". The pointers lead into
        // text, which must outlive the loop.
        next = tail;
        if (statement == nullptr) {
            continue;  // white space or a comment
        }
        // Finalizes the statement also when its run throws; it is not in the cache, so close would
        // not find it.
        struct Finalize {
            const SqliteLibrary& library;
            sqlite3_stmt* statement;
            ~Finalize() { library.finalize(statement); }
        } finalize{*library_, statement};
        runToEnd(statement, nullptr);
    }
}

}  // namespace tarnwell
