#pragma once

#include <QHash>
#include <QString>
#include <functional>
#include <memory>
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

    SqliteConnection() = default;
    ~SqliteConnection();
    SqliteConnection(const SqliteConnection&) = delete;
    SqliteConnection& operator=(const SqliteConnection&) = delete;

    // Opens (or creates) the file and adds the connection's SQL functions; throws
    // SqliteException.
    void open(std::shared_ptr<const SqliteLibrary> library, const QString& path);
    void close();
    bool isOpen() const { return database_ != nullptr; }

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
    // the rows before it back with it, inside an open transaction or without one.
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

    std::shared_ptr<const SqliteLibrary> library_;
    sqlite3* database_ = nullptr;
    QHash<QString, sqlite3_stmt*> statements_;
    // The texts of the last binding, which the statement reads until it is reset.
    std::vector<QByteArray> boundTexts_;
};

}  // namespace tarnwell
