#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

namespace tarnwell {

// One SQL value: null, integer, real, text or blob.
using SqlValue = std::variant<std::monostate, std::int64_t, double, QString, QByteArray>;
using SqlArguments = std::vector<SqlValue>;

inline bool isNull(const SqlValue& value) {
    return std::holds_alternative<std::monostate>(value);
}

// One result row: the values in the order of the statement's columns.
struct SqlRow {
    std::shared_ptr<const std::vector<QString>> columns;
    std::vector<SqlValue> values;
    // No name stands twice among the columns, so that a name found at a position is found at
    // its only one. Set by the connection for the rows it reads; a row made by hand is searched.
    bool uniqueColumns = false;

    // The value of the named column; throws std::out_of_range for an unknown name.
    const SqlValue& operator[](const QString& column) const;
    // The value of the named column, or null for an unknown name.
    const SqlValue* find(const QString& column) const;
    std::optional<std::int64_t> integer(const QString& column) const;
    std::optional<double> real(const QString& column) const;
    std::optional<QString> text(const QString& column) const;
};

using SqlRows = std::vector<SqlRow>;
// Takes one result row at a time, where the rows are read.
using RowReader = std::function<void(const SqlRow&)>;

// An identifier (table, column, index) as SQL text: in double quotes, inner quotes doubled.
QString quotedIdentifier(const QString& identifier);

}  // namespace tarnwell
