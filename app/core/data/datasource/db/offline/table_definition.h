#pragma once

#include <QHash>
#include <QString>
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

struct ColumnDefinition {
    QString name;
    ColumnType type = ColumnType::integer;
    bool nullable = false;
    // A default value or an automatic key: the column may be left out of an insert.
    bool optionalOnInsert = false;
};

// One value of an insert, for the column at that position of the table.
struct ColumnValue {
    int column;
    SqlValue value;
};

// The values an insert writes, column by column in the order given.
using InsertValues = std::vector<ColumnValue>;

struct TableDefinition {
    TableDefinition(QString name, std::vector<ColumnDefinition> columns);

    QString name;
    std::vector<ColumnDefinition> columns;

    // The column's position, or -1.
    int indexOf(const QString& columnName) const;
    // Throws InvalidDataException naming every problem of the values.
    void validateInsert(const InsertValues& values) const;
    // The statement and its arguments for the values.
    std::pair<QString, SqlArguments> insertStatement(InsertValues values, InsertMode mode) const;

private:
    QString buildInsert(const InsertValues& values, InsertMode mode) const;

    QHash<QString, int> positions_;
    // Insert statements by mode and columns: a download writes the same shape many times. Used
    // on one thread only.
    mutable std::unordered_map<std::string, QString> insertStatements_;
};

}  // namespace tarnwell
