#include "sql_value.h"

#include <stdexcept>

namespace tarnwell {

const SqlValue& SqlRow::operator[](const QString& column) const {
    if (const SqlValue* value = find(column)) {
        return *value;
    }
    throw std::out_of_range("No column " + column.toStdString() + " in the row");
}

std::shared_ptr<const SqlColumnIndex> SqlRow::indexOf(const std::vector<QString>& columns) {
    auto index = std::make_shared<SqlColumnIndex>();
    index->reserve(static_cast<qsizetype>(columns.size()));
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (!index->contains(columns[i])) {
            index->insert(columns[i], i);
        }
    }
    return index;
}

const SqlValue* SqlRow::find(const QString& column) const {
    if (columnIndex && columns) {
        // Readers mostly ask for a row's columns in the statement's order, so the column after
        // the one found last on this thread is tried first. It is the right one only where no
        // name stands twice, so that no earlier column can have it.
        thread_local std::size_t nextColumn = 0;
        std::size_t at = nextColumn;
        const bool namesUnique = static_cast<std::size_t>(columnIndex->size()) == columns->size();
        if (!namesUnique || at >= columns->size() || (*columns)[at] != column) {
            const auto found = columnIndex->constFind(column);
            if (found == columnIndex->cend()) {
                return nullptr;
            }
            at = *found;
        }
        nextColumn = at + 1;
        return at < values.size() ? &values[at] : nullptr;
    }
    if (!columns) {
        return nullptr;
    }
    for (size_t i = 0; i < columns->size(); ++i) {
        if ((*columns)[i] == column) {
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

QString quotedIdentifier(const QString& identifier) {
    QString escaped = identifier;
    escaped.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + escaped + QLatin1Char('"');
}

}  // namespace tarnwell
