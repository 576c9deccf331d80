/*
 * Gives schema tests a temporary place for database files, ways to open them and a comparable
 * picture of what the engine then holds. A test gets a connection from offline or plain, both
 * built on openerFor, and passes it to the static helpers, which work on either kind through
 * IQueryExecutor. The reading helpers go through select, which uses finish to turn a started query
 * into its rows. structuresOf condenses a database into TableStructure values, so two files can be
 * compared with one equality check, and PrintTo makes a mismatch readable.
 */
#pragma once

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QFile>
#include <QTemporaryDir>
#include <map>
#include <memory>
#include <vector>

#include "core/data/datasource/db/offline/offline_database.h"
#include "core/data/datasource/db/offline/database_fixture.h"
#include "support/printers.h"
#include "task_outcome.h"

namespace tarnwell::testing {

// One column as the engine reports it.
struct ColumnInfo {
    QString name;
    QString type;
    bool notNull;
    // Holds the SQL text of the default; structuresOf stores an empty string for a column without
    // one.
    QString defaultValue;
    // Zero for a column outside the primary key, otherwise its place in the key counted from 1, so
    // PRIMARY KEY(a, b) gives 1 and 2.
    int primaryKeyPosition;

    bool operator==(const ColumnInfo&) const = default;
};

// A table's structure as the engine reports it: columns, references and indexes.
struct TableStructure {
    std::vector<ColumnInfo> columns;
    std::vector<QString> references;  // "column -> table (column)"
    std::vector<QString> indexes;     // "origin unique columns…", sorted

    // Columns compare in table order, whereas structuresOf sorts references and indexes first, so
    // their order of declaration does not matter.
    bool operator==(const TableStructure&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// TableStructure.
inline void PrintTo(const TableStructure& structure, std::ostream* stream) {
    for (const ColumnInfo& column : structure.columns) {
        *stream << "\n  " << column.name.toStdString() << " " << column.type.toStdString()
                << (column.notNull ? " NOT NULL" : "")
                << " default=" << column.defaultValue.toStdString()
                << " pk=" << column.primaryKeyPosition;
    }
    for (const QString& reference : structure.references) {
        *stream << "\n  reference " << reference.toStdString();
    }
    for (const QString& index : structure.indexes) {
        *stream << "\n  index " << index.toStdString();
    }
}

// Database files in a temporary folder: plain connections (no migration) to prepare and inspect
// them, and the real database with its migration strategy to open them.
class SchemaTest : public ::testing::Test {
public:
    static SqlRows select(IQueryExecutor& database, QString sql, SqlArguments arguments = {}) {
        return finish(database.select(std::move(sql), std::move(arguments)));
    }

protected:
    // A fatal failure here keeps the test body from running without a folder.
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }

    // Builds the path only; no file is created by asking for it.
    QString path(const QString& name = QStringLiteral("offline.sqlite")) const {
        return folder.filePath(name);
    }

    // Each call makes a new Shared, so two connections to one file have separate opener state but
    // equal settings.
    std::shared_ptr<TestOpener::Shared> openerFor(const QString& file) const {
        auto shared = std::make_shared<TestOpener::Shared>();
        // TARNWELL_SQLCIPHER_PATH has to expand to a string literal, because QStringLiteral
        // accepts nothing else.
        shared->settings = {
            file, QStringLiteral("c2NoZW1hLWtleQ=="), {QStringLiteral(TARNWELL_SQLCIPHER_PATH)}};
        return shared;
    }

    // The file as the application opens it: created or upgraded at the first statement.
    std::unique_ptr<OfflineDatabase> offline(const QString& file) const {
        return std::make_unique<OfflineDatabase>(std::make_unique<TestOpener>(openerFor(file)));
    }
    // The same file without any schema work.
    std::unique_ptr<LazyDatabase> plain(const QString& file) const {
        return std::make_unique<LazyDatabase>(std::make_unique<TestOpener>(openerFor(file)),
                                              std::make_shared<NoMigration>());
    }

    static void script(IQueryExecutor& database, QString sql) {
        finish(database.executeScript(std::move(sql)));
    }
    // Reads the first value of the first row and gives -1 when there is no row. The value must be
    // stored as an integer, since std::get throws on another alternative.
    static std::int64_t integer(IQueryExecutor& database, const QString& sql) {
        const SqlRows rows = select(database, sql);
        return rows.empty() ? -1 : std::get<std::int64_t>(rows.front().values.front());
    }
    static std::int64_t userVersion(IQueryExecutor& database) {
        return integer(database, QStringLiteral("PRAGMA user_version"));
    }
    // The user tables in the order they were created.
    static QStringList tableNames(IQueryExecutor& database) {
        QStringList names;
        const QString query = QStringLiteral(
            "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%' "
            "ORDER BY rowid");
        for (const SqlRow& row : select(database, query)) {
            names << *row.text(QStringLiteral("name"));
        }
        return names;
    }

    // Every user table's structure, by name.
    static std::map<QString, TableStructure> structuresOf(IQueryExecutor& database);

    // Equal digests before and after an action show that the file's bytes did not change. A failed
    // open is recorded with EXPECT, because ASSERT cannot be used in a function that returns a
    // value.
    QByteArray digest(const QString& file) const {
        QFile content(file);
        EXPECT_TRUE(content.open(QIODevice::ReadOnly));
        return QCryptographicHash::hash(content.readAll(), QCryptographicHash::Sha256);
    }

    // As a base-class member it is built before, and removed after, the members of derived
    // fixtures, so their initialisers can already call path.
    QTemporaryDir folder;
};

inline std::map<QString, TableStructure> SchemaTest::structuresOf(IQueryExecutor& database) {
    // Table-valued pragmas: the whole file in three queries.
    const QString tables = QStringLiteral(
        "(SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%') t");
    std::map<QString, TableStructure> structures;
    // The alias tbl keeps the table's name apart from the column's name in c.*, and ordering by
    // cid keeps the columns in table order.
    for (const SqlRow& row :
         select(database, QStringLiteral("SELECT t.name AS tbl, c.* FROM %1, "
                                         "pragma_table_xinfo(t.name) c ORDER BY t.name, c.cid")
                              .arg(tables))) {
        structures[*row.text("tbl")].columns.push_back(
            {*row.text("name"), row.text("type").value_or(QString()), row.integer("notnull") == 1,
             row.text("dflt_value").value_or(QString()), static_cast<int>(*row.integer("pk"))});
    }
    // A foreign key over several columns yields one row, and so one entry, for each column pair,
    // such as "user_id -> user_schema (id)".
    for (const SqlRow& row : select(
             database,
             QStringLiteral("SELECT t.name AS tbl, f.* FROM %1, pragma_foreign_key_list(t.name) f")
                 .arg(tables))) {
        structures[*row.text("tbl")].references.push_back(
            *row.text("from") + QStringLiteral(" -> ") + *row.text("table") + QStringLiteral(" (")
            + *row.text("to") + QLatin1Char(')'));
    }
    // The list includes the indexes SQLite makes for constraints: UNIQUE(a, b) reads "u unique
    // a,b". Index names are left out, and the inner ORDER BY seqno keeps the columns in key order.
    for (const SqlRow& row : select(
             database,
             QStringLiteral(
                 "SELECT t.name AS tbl, i.origin, i.\"unique\" AS is_unique, "
                 "(SELECT group_concat(name, ',') FROM (SELECT name FROM pragma_index_info(i.name) "
                 "ORDER BY seqno)) AS columns FROM %1, pragma_index_list(t.name) i")
                 .arg(tables))) {
        structures[*row.text("tbl")].indexes.push_back(
            *row.text("origin")
            + (row.integer("is_unique") == 1 ? QStringLiteral(" unique ") : QStringLiteral(" "))
            + row.text("columns").value_or(QString()));
    }
    for (auto& [name, structure] : structures) {
        std::sort(structure.references.begin(), structure.references.end());
        std::sort(structure.indexes.begin(), structure.indexes.end());
    }
    return structures;
}

}  // namespace tarnwell::testing
