/*
 * Reads a result row's values by column name. The typed readers go through operator[], so an
 * unknown column throws, while a null or a value of an unfitting kind gives nullopt. The position
 * that find remembers belongs to the thread, not to the row, so it carries over from one row to
 * the next.
 */
#include "sql_value.h"

#include <stdexcept>

namespace tarnwell {

const SqlValue& SqlRow::operator[](const QString& column) const {
    if (const SqlValue* value = find(column)) {
        return *value;
    }
    throw std::out_of_range("No column " + column.toStdString() + " in the row");
}

const SqlValue* SqlRow::find(const QString& column) const {
    if (!columns) {
        return nullptr;
    }
    const std::vector<QString>& names = *columns;
    // Readers mostly ask for a row's values in the statement's order, so the column after the
    // one found last on this thread is tried first: one comparison instead of a search.
    thread_local size_t nextColumn = 0;
    // The name is compared as well, so a position left by another statement's rows only costs the
    // search. Without unique names, columns a, b, a could yield the second a here, where the
    // search yields the first.
    if (uniqueColumns && nextColumn < names.size() && names[nextColumn] == column) {
        return &values[nextColumn++];
    }
    for (size_t i = 0; i < names.size(); ++i) {
        if (names[i] == column) {
            nextColumn = i + 1;
            return &values[i];
        }
    }
    return nullptr;
}

std::optional<std::int64_t> SqlRow::integer(const QString& column) const {
    const SqlValue& value = (*this)[column];
    if (const auto* integer = std::get_if<std::int64_t>(&value)) {
        return *integer;
    }
    if (const auto* real = std::get_if<double>(&value)) {
        // The cast cuts toward zero: 2.9 reads as 2 and -2.9 as -2.
        return static_cast<std::int64_t>(*real);
    }
    return std::nullopt;
}

std::optional<double> SqlRow::real(const QString& column) const {
    const SqlValue& value = (*this)[column];
    if (const auto* real = std::get_if<double>(&value)) {
        return *real;
    }
    if (const auto* integer = std::get_if<std::int64_t>(&value)) {
        return static_cast<double>(*integer);
    }
    return std::nullopt;
}

std::optional<QString> SqlRow::text(const QString& column) const {
    const SqlValue& value = (*this)[column];
    if (const auto* text = std::get_if<QString>(&value)) {
        return *text;
    }
    return std::nullopt;
}

// For example, a"b becomes "a""b".
QString quotedIdentifier(const QString& identifier) {
    QString escaped = identifier;
    escaped.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + escaped + QLatin1Char('"');
}

}  // namespace tarnwell
