#include "table_definition.h"

#include <QStringList>

#include "invalid_data_exception.h"

namespace tarnwell {

namespace {

QString quoted(const QString& identifier) {
    QString escaped = identifier;
    escaped.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + escaped + QLatin1Char('"');
}

bool fitsType(const SqlValue& value, ColumnType type) {
    switch (type) {
        case ColumnType::integer:
        case ColumnType::dateTime:
            return std::holds_alternative<std::int64_t>(value);
        case ColumnType::boolean: {
            const auto* flag = std::get_if<std::int64_t>(&value);
            return flag != nullptr && (*flag == 0 || *flag == 1);
        }
        case ColumnType::real:
            return std::holds_alternative<double>(value)
                   || std::holds_alternative<std::int64_t>(value);
        case ColumnType::text:
            return std::holds_alternative<QString>(value);
        case ColumnType::blob:
            return std::holds_alternative<QByteArray>(value);
    }
    return false;
}

}  // namespace

QString insertVerb(InsertMode mode) {
    switch (mode) {
        case InsertMode::insert:
            return QStringLiteral("INSERT");
        case InsertMode::insertOrReplace:
            return QStringLiteral("INSERT OR REPLACE");
        case InsertMode::insertOrAbort:
            return QStringLiteral("INSERT OR ABORT");
        case InsertMode::insertOrFail:
            return QStringLiteral("INSERT OR FAIL");
        case InsertMode::insertOrIgnore:
            return QStringLiteral("INSERT OR IGNORE");
        case InsertMode::insertOrRollback:
            return QStringLiteral("INSERT OR ROLLBACK");
        case InsertMode::replace:
            break;
    }
    return QStringLiteral("REPLACE");
}

TableDefinition::TableDefinition(QString tableName, std::vector<ColumnDefinition> tableColumns)
    : name(std::move(tableName)), columns(std::move(tableColumns)) {
    for (size_t i = 0; i < columns.size(); ++i) {
        positions_.insert(columns[i].name, static_cast<int>(i));
    }
}

int TableDefinition::indexOf(const QString& columnName) const {
    return positions_.value(columnName, -1);
}

void TableDefinition::validateInsert(const InsertValues& values) const {
    QStringList problems;
    std::vector<bool> given(columns.size(), false);
    for (const auto& [index, value] : values) {
        if (index < 0 || index >= static_cast<int>(columns.size())) {
            problems << QStringLiteral("column %1: no such column").arg(index);
            continue;
        }
        const ColumnDefinition& definition = columns[static_cast<size_t>(index)];
        given[static_cast<size_t>(index)] = true;
        if (isNull(value)) {
            if (!definition.nullable) {
                problems << QStringLiteral("%1: must not be null").arg(definition.name);
            }
        } else if (!fitsType(value, definition.type)) {
            problems << QStringLiteral("%1: a value of the wrong type").arg(definition.name);
        }
    }
    for (size_t i = 0; i < columns.size(); ++i) {
        const ColumnDefinition& definition = columns[i];
        if (!given[i] && !definition.nullable && !definition.optionalOnInsert) {
            problems << QStringLiteral("%1: is required").arg(definition.name);
        }
    }
    if (!problems.isEmpty()) {
        throw InvalidDataException(QStringLiteral("Invalid values for %1: %2")
                                       .arg(name, problems.join(QStringLiteral("; "))));
    }
}

std::pair<QString, SqlArguments> TableDefinition::insertStatement(InsertValues values,
                                                                  InsertMode mode) const {
    // The shape of the statement: the mode and the columns' positions.
    std::string shape(1, static_cast<char>(mode));
    for (const ColumnValue& value : values) {
        shape += static_cast<char>(value.column + 1);
    }
    auto cached = insertStatements_.find(shape);
    if (cached == insertStatements_.end()) {
        cached = insertStatements_.emplace(std::move(shape), buildInsert(values, mode)).first;
    }
    SqlArguments arguments;
    arguments.reserve(values.size());
    for (ColumnValue& value : values) {
        arguments.push_back(std::move(value.value));
    }
    return {cached->second, std::move(arguments)};
}

QString TableDefinition::buildInsert(const InsertValues& values, InsertMode mode) const {
    if (values.empty()) {
        return insertVerb(mode) + QStringLiteral(" INTO ") + quoted(name)
               + QStringLiteral(" DEFAULT VALUES");
    }
    QStringList names;
    QStringList placeholders;
    for (const auto& value : values) {
        names << quoted(columns[static_cast<size_t>(value.column)].name);
        placeholders << QStringLiteral("?");
    }
    return insertVerb(mode) + QStringLiteral(" INTO ") + quoted(name) + QStringLiteral(" (")
           + names.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (")
           + placeholders.join(QStringLiteral(", ")) + QLatin1Char(')');
}

}  // namespace tarnwell
