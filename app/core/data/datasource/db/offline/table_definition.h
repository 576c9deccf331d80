#pragma once

#include <QHash>
#include <QString>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "insert_mode.h"
#include "sql_value.h"

namespace tarnwell {

// How a column's values are stored: booleans as 0 or 1, date-times as Unix seconds.
enum class ColumnType { integer, real, text, blob, boolean, dateTime };

// The SQL type a column of that kind is declared with.
QString sqlType(ColumnType type);

struct ColumnDefinition {
    QString name;
    ColumnType type = ColumnType::integer;
    bool nullable = false;
    // A default value or an automatic key: the column may be left out of an insert.
    bool optionalOnInsert = false;
    // The row field's name in camel case: the key of the JSON form and the label of reports.
    QString field = {};
    // The literal written after DEFAULT; empty for none.
    QString sqlDefault = {};
    // Written after the type and the default: a key, a reference or a check.
    QString constraint = {};
    bool autoIncrement = false;
    // Fills the column at insert time when an insert leaves it out.
    SqlValue (*clientDefault)() = nullptr;

    QString label() const { return field.isEmpty() ? name : field; }
    // The column as CREATE TABLE declares it.
    QString definitionSql() const;
};

// One value of an insert, for the column at that position of the table; the position after the
// last column stands for the engine's row id.
struct ColumnValue {
    int column;
    SqlValue value;
};

// The values an insert writes, column by column in the order given.
using InsertValues = std::vector<ColumnValue>;

// Why a column of a value set cannot be written, under the column's field name.
struct VerificationFailure {
    QString field;
    QString reason;

    bool operator==(const VerificationFailure&) const = default;
};

// A value set's failures in column order; empty when it may be written.
using VerificationReport = std::vector<VerificationFailure>;

// The invalid-data message for a value set (named by its text form) and its failures.
QString invalidDataMessage(const QString& valueSet, const VerificationReport& report);

struct TableDefinition {
    inline static const QString kRequired =
        QStringLiteral("This value was required, but isn't present");
    inline static const QString kNotNullable = QStringLiteral(
        "This column is not nullable and doesn't have a default value. Null fields thus can't be "
        "inserted.");

    TableDefinition(QString name, std::vector<ColumnDefinition> columns,
                    std::vector<QString> primaryKey = {},
                    std::vector<std::vector<QString>> uniqueKeys = {},
                    std::vector<QString> tableConstraints = {});

    QString name;
    std::vector<ColumnDefinition> columns;
    // Written as a PRIMARY KEY clause unless a column auto-increments.
    std::vector<QString> primaryKey;
    std::vector<std::vector<QString>> uniqueKeys;
    // Written as they stand after the columns.
    std::vector<QString> tableConstraints;

    // The column's position, or -1.
    int indexOf(const QString& columnName) const;
    // The position that stands for the engine's row id in InsertValues.
    int rowidIndex() const { return static_cast<int>(columns.size()); }
    // The columns an upsert meets on: the primary key, or the auto-increment column.
    std::vector<QString> conflictTarget() const;

    // Every column under "table.column", for a join whose rows are read with the table's name
    // as prefix.
    QString prefixedColumns() const;

    // "CREATE TABLE IF NOT EXISTS" for this table, or for another name with the same definition.
    QString createStatement() const;
    QString createStatement(const QString& tableName) const;

    // Checks a value set before an insert (inserting) or an update.
    VerificationReport verify(const InsertValues& values, bool inserting) const;
    // Throws InvalidDataException naming every problem of the values; describe gives the text
    // form of the value set for the message.
    void validateInsert(const InsertValues& values,
                        const std::function<QString()>& describe = nullptr) const;
    // Adds the client defaults of the columns the values leave out, in column order.
    void addClientDefaults(InsertValues& values) const;

    // The statement and its arguments for the values.
    std::pair<QString, SqlArguments> insertStatement(InsertValues values, InsertMode mode) const;
    // An insert that updates the present values of the row it meets on the conflict target.
    std::pair<QString, SqlArguments> upsertStatement(InsertValues values) const;

private:
    QString buildInsert(const InsertValues& values, InsertMode mode) const;
    QString columnName(int index) const;

    QHash<QString, int> positions_;
    bool hasClientDefaults_ = false;
    // Insert statements by mode and columns: a download writes the same shape many times. Used
    // on one thread only.
    mutable std::unordered_map<std::string, QString> insertStatements_;
};

}  // namespace tarnwell
