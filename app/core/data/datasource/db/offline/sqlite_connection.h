#pragma once

#include <QHash>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "sql_batch.h"
#include "sql_value.h"
#include "sqlite_library.h"

namespace tarnwell {

// The raw connection, used only on the database worker's thread. Prepared statements are kept
// by their text, so a statement run again is not parsed again.
class SqliteConnection {
public:
    static constexpr int kMaxCachedStatements = 256;
    // unicode_lower(text): the text lower-cased for all of Unicode, where SQLite's LOWER folds
    // ASCII only; NULL stays NULL. Added to every connection when it opens.
    static inline const char* const kUnicodeLower = "unicode_lower";

    // What runs on the connection right after it is opened, and again whenever it is opened
    // anew: the key and the connection's settings.
    using SetUp = std::function<void(SqliteConnection&)>;

    SqliteConnection() = default;
    ~SqliteConnection();
    SqliteConnection(const SqliteConnection&) = delete;
    SqliteConnection& operator=(const SqliteConnection&) = delete;

    // Opens (or creates) the file, adds the connection's SQL functions and runs the set-up;
    // throws SqliteException or what the set-up throws, and leaves nothing open then. The
    // set-up is kept, with what it holds, for as long as the connection is.
    void open(std::shared_ptr<const SqliteLibrary> library, const QString& path, SetUp setUp = {});
    void close();
    bool isOpen() const { return database_ != nullptr; }
    // Opens the file again as it was opened last; throws as open does.
    void reopen();
    bool canReopen() const { return library_ != nullptr && !path_.isEmpty(); }

    // Whether a transaction is open, as the engine sees it: it also knows the transactions it
    // rolled back by itself, as it does when the disk is full.
    bool inTransaction() const;
    // After a failure outside any transaction of the caller's: rolls back whatever transaction
    // is open, and when the connection stays in one even then, opens it anew. A roll-back that
    // failed is reported to the crash reporter and on standard error.
    void leaveTransaction();
    // The open transaction must not be committed: a part of it could not be undone. The mark
    // goes with the transaction.
    void markTransactionUnusable(const QString& reason);
    // Throws SqliteException (SQLITE_ABORT) unless the caller's transaction is still open and
    // usable: the engine may have rolled it back by itself after a failed statement.
    void requireUsableTransaction() const;

    SqlRows select(const QString& sql, const SqlArguments& arguments = {});
    // Gives each result row to the reader as it is stepped to, all in one row object whose
    // values are replaced row by row: what the reader keeps it copies.
    void readRows(const QString& sql, const SqlArguments& arguments, const RowReader& reader);
    // Changes made by the statement.
    std::int64_t execute(const QString& sql, const SqlArguments& arguments = {});
    // The new row's id.
    std::int64_t insert(const QString& sql, const SqlArguments& arguments = {});
    // Runs every statement of the text in turn, without arguments and without keeping them:
    // for schema scripts and for statements that must not stay in memory, like the key.
    void executeScript(const QString& sql);
    // Runs every row of the batch under a savepoint of its own, so that a failing row takes
    // the rows before it back with it, inside an open transaction or without one. A batch
    // that began outside a transaction leaves none open, whatever failed (its commit too).
    void executeBatch(const SqlBatch& batch);

private:
    sqlite3_stmt* prepared(const QString& sql);
    sqlite3_stmt* prepareOne(const char* sql, const char** tail);
    void bind(sqlite3_stmt* statement, const SqlArguments& arguments);
    SqlValue column(sqlite3_stmt* statement, int index) const;
    // Steps to the end, handing each row to the reader when there is one.
    void runToEnd(sqlite3_stmt* statement, const std::function<void(SqlRow&)>* reader);
    [[noreturn]] void fail(int code) const;
    void addFunctions();
    // Takes the batch's work back after a failure.
    void undoBatch(bool ownTransaction);

    std::shared_ptr<const SqliteLibrary> library_;
    QString path_;
    SetUp setUp_;
    sqlite3* database_ = nullptr;
    // Why the open transaction must not be committed, when it must not.
    std::optional<QString> unusableTransaction_;
    QHash<QString, sqlite3_stmt*> statements_;
    // The texts of the last binding, which the statement reads until it is reset.
    std::vector<QByteArray> boundTexts_;
};

}  // namespace tarnwell
