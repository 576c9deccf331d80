/*
 * Turns a table description into SQL text, and checks and completes the values to be written.
 * Values travel as pairs of column position and value, where the position one past the last column
 * means SQLite's row id. For an insert, client defaults can be added, the result validated and a
 * statement built; these three steps do not call each other, so the caller sets their order. The
 * order of the values decides the order of columns, placeholders and arguments alike. An upsert
 * extends the plain insert statement.
 */
#include "table_definition.h"

#include <QStringList>
#include <algorithm>
#include <array>

#include "invalid_data_exception.h"
#include "sql_value.h"

namespace tarnwell {

namespace {

// SQLite's built-in name for the row id, written where a value's position equals the number of
// columns.
const QString kRowid = QStringLiteral("rowid");

QString quotedList(const std::vector<QString>& names) {
    QStringList list;
    for (const QString& name : names) {
        list << quotedIdentifier(name);
    }
    return list.join(QStringLiteral(", "));
}

// Compares the stored kind only and expects a value that is not null; verify deals with nulls
// before it calls this.
bool fitsType(const SqlValue& value, ColumnType type) {
    switch (type) {
        case ColumnType::integer:
        case ColumnType::dateTime:
            return std::holds_alternative<std::int64_t>(value);
        case ColumnType::boolean: {
            const auto* flag = std::get_if<std::int64_t>(&value);
            // Booleans travel as integers, so the range is checked too: 2 is an integer but no
            // boolean.
            return flag != nullptr && (*flag == 0 || *flag == 1);
        }
        case ColumnType::real:
            // An integer is accepted as well, since SQLite converts it on storing in a REAL
            // column: 3 becomes 3.0.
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

QString sqlType(ColumnType type) {
    switch (type) {
        case ColumnType::real:
            return QStringLiteral("REAL");
        case ColumnType::text:
            return QStringLiteral("TEXT");
        case ColumnType::blob:
            return QStringLiteral("BLOB");
        case ColumnType::integer:
        case ColumnType::boolean:
        case ColumnType::dateTime:
            break;
    }
    return QStringLiteral("INTEGER");
}

// Writes name, type, nullability, default and constraint in that order, so a required integer with
// default 0 reads INTEGER NOT NULL DEFAULT 0 after its name. The default and the constraint go in
// unquoted and must already be valid SQL.
QString ColumnDefinition::definitionSql() const {
    QString sql = quotedIdentifier(name) + QLatin1Char(' ') + sqlType(type)
                  + (nullable ? QStringLiteral(" NULL") : QStringLiteral(" NOT NULL"));
    if (!sqlDefault.isEmpty()) {
        sql += QStringLiteral(" DEFAULT ") + sqlDefault;
    }
    if (!constraint.isEmpty()) {
        sql += QLatin1Char(' ') + constraint;
    }
    return sql;
}

QString invalidDataMessage(const QString& valueSet, const VerificationReport& report) {
    QString message = QStringLiteral("Sorry, ") + valueSet
                      + QStringLiteral(" cannot be used for that because: \n");
    for (const VerificationFailure& failure : report) {
        message += QStringLiteral("• ") + failure.field + QStringLiteral(": ") + failure.reason
                   + QLatin1Char('\n');
    }
    return message;
}

// SQLite treats REPLACE as another spelling of INSERT OR REPLACE, so those two modes differ in
// text but not in effect.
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

TableDefinition::TableDefinition(QString tableName, std::vector<ColumnDefinition> tableColumns,
                                 std::vector<QString> primaryKeyColumns,
                                 std::vector<std::vector<QString>> uniqueKeyColumns,
                                 std::vector<QString> constraints)
    : name(std::move(tableName)),
      columns(std::move(tableColumns)),
      primaryKey(std::move(primaryKeyColumns)),
      uniqueKeys(std::move(uniqueKeyColumns)),
      tableConstraints(std::move(constraints)) {
    // The position index and the client-default flag are computed once here; changing columns
    // afterwards would leave both out of date. If a name occurs twice, the later position wins.
    for (size_t i = 0; i < columns.size(); ++i) {
        positions_.insert(columns[i].name, static_cast<int>(i));
        hasClientDefaults_ = hasClientDefaults_ || columns[i].clientDefault != nullptr;
    }
}

int TableDefinition::indexOf(const QString& columnName) const {
    return positions_.value(columnName, -1);
}

// The list is empty for a table that has neither a primary key nor an auto-increment column.
std::vector<QString> TableDefinition::conflictTarget() const {
    if (!primaryKey.empty()) {
        return primaryKey;
    }
    std::vector<QString> target;
    for (const ColumnDefinition& column : columns) {
        if (column.autoIncrement) {
            target.push_back(column.name);
        }
    }
    return target;
}

// For a column id of a table users, the alias is the single identifier users.id, with the dot
// inside the quotes. This keeps columns of the same name apart when several tables are joined.
QString TableDefinition::prefixedColumns() const {
    QStringList list;
    for (const ColumnDefinition& column : columns) {
        list << quotedIdentifier(name) + QLatin1Char('.') + quotedIdentifier(column.name)
                    + QStringLiteral(" AS ")
                    + quotedIdentifier(name + QLatin1Char('.') + column.name);
    }
    return list.join(QStringLiteral(", "));
}

QString TableDefinition::createStatement() const {
    return createStatement(name);
}

QString TableDefinition::createStatement(const QString& tableName) const {
    QStringList parts;
    bool autoIncrements = false;
    for (const ColumnDefinition& column : columns) {
        parts << column.definitionSql();
        autoIncrements = autoIncrements || column.autoIncrement;
    }
    // SQLite allows AUTOINCREMENT only on a column declared INTEGER PRIMARY KEY and rejects a
    // second primary key in the table. The clause is therefore left out, and the key has to come
    // from that column's own constraint text.
    if (!primaryKey.empty() && !autoIncrements) {
        parts << QStringLiteral("PRIMARY KEY (") + quotedList(primaryKey) + QLatin1Char(')');
    }
    for (const std::vector<QString>& unique : uniqueKeys) {
        parts << QStringLiteral("UNIQUE (") + quotedList(unique) + QLatin1Char(')');
    }
    for (const QString& constraint : tableConstraints) {
        parts << constraint;
    }
    return QStringLiteral("CREATE TABLE IF NOT EXISTS ") + quotedIdentifier(tableName)
           + QStringLiteral(" (") + parts.join(QStringLiteral(", ")) + QStringLiteral(");");
}

// Works in two passes: the first sorts the given values into slots by position, the second walks
// the columns. Unknown positions are therefore reported before any column's failure, and if a
// position is given twice the last value is the one checked.
VerificationReport TableDefinition::verify(const InsertValues& values, bool inserting) const {
    VerificationReport report;
    // The value of each column, if given: on the stack for tables of usual width, as a download
    // checks every row of every page.
    constexpr size_t kOnStack = 64;
    // The empty braces matter: a null slot means that the column was not given, which is different
    // from a given SQL NULL.
    std::array<const SqlValue*, kOnStack> onStack{};
    std::vector<const SqlValue*> onHeap;
    const SqlValue** given = onStack.data();
    if (columns.size() > kOnStack) {
        onHeap.assign(columns.size(), nullptr);
        given = onHeap.data();
    }
    for (const auto& [index, value] : values) {
        // The row id has no column definition to check against and no slot. In a table of 64
        // columns the slots run from 0 to 63, and position 64 must not be written to them.
        if (index == rowidIndex()) {
            continue;
        }
        if (index < 0 || index > rowidIndex()) {
            report.push_back(
                {QStringLiteral("column %1").arg(index), QStringLiteral("no such column")});
            continue;
        }
        given[static_cast<size_t>(index)] = &value;
    }
    for (size_t i = 0; i < columns.size(); ++i) {
        const ColumnDefinition& column = columns[i];
        if (const SqlValue* value = given[i]) {
            // Nulls are settled first, so the type check sees real values only.
            if (isNull(*value)) {
                if (!column.nullable) {
                    report.push_back({column.label(), kNotNullable});
                }
            } else if (!fitsType(*value, column.type)) {
                report.push_back({column.label(), QStringLiteral("This value has the wrong type")});
            }
        } else if (inserting && !column.nullable && !column.optionalOnInsert) {
            // An update may leave columns out, as their stored values stay. On insert, a missing
            // nullable column becomes NULL and an optional one gets its default or automatic key,
            // so only the remaining ones are reported.
            report.push_back({column.label(), kRequired});
        }
    }
    return report;
}

void TableDefinition::validateInsert(const InsertValues& values,
                                     const std::function<QString()>& describe) const {
    const VerificationReport report = verify(values, true);
    if (!report.empty()) {
        // describe runs only after a failure, so valid rows never pay for building their text
        // form. Without it the table's name stands in.
        throw InvalidDataException(invalidDataMessage(describe ? describe() : name, report));
    }
}

// Expects the values in ascending order of position and keeps them so. With values for 0 and 3 and
// a default for 1, the result is 0, 1, 3.
void TableDefinition::addClientDefaults(InsertValues& values) const {
    if (!hasClientDefaults_) {
        return;
    }
    for (size_t i = 0; i < columns.size(); ++i) {
        const int position = static_cast<int>(i);
        // Only the position is compared, so an explicit null counts as given and is not replaced
        // by the default.
        if (columns[i].clientDefault == nullptr
            || std::any_of(values.begin(), values.end(),
                           [&](const ColumnValue& value) { return value.column == position; })) {
            continue;
        }
        // The first value with a higher position marks the place. If there is none, find_if
        // returns the end and the default is appended; a row id has the highest position and so
        // stays last.
        auto before = std::find_if(values.begin(), values.end(), [&](const ColumnValue& value) {
            return value.column > position;
        });
        values.insert(before, ColumnValue{position, columns[i].clientDefault()});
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
    // The SQL is built only for a shape not seen before. The order of the columns is part of the
    // shape, so the same columns in another order get their own statement, which matches their
    // argument order.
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

std::pair<QString, SqlArguments> TableDefinition::upsertStatement(InsertValues values) const {
    // Passes a copy, because the positions in values are needed again below for the assignments.
    auto [insert, arguments] = insertStatement(values, InsertMode::insert);
    // SQLite's DEFAULT VALUES form takes no ON CONFLICT clause, and there would be nothing to
    // assign, so this stays a plain insert.
    if (values.empty()) {
        return {insert, std::move(arguments)};
    }
    QStringList assignments;
    for (const ColumnValue& value : values) {
        // In SQLite, excluded names the row that the insert tried to write. Every given column is
        // assigned from it, key columns included, while columns that were not given keep their
        // stored values.
        const QString column = quotedIdentifier(columnName(value.column));
        assignments << column + QStringLiteral(" = excluded.") + column;
    }
    return {insert + QStringLiteral(" ON CONFLICT (") + quotedList(conflictTarget())
                + QStringLiteral(") DO UPDATE SET ") + assignments.join(QStringLiteral(", ")),
            std::move(arguments)};
}

// Expects a position from 0 up to and including rowidIndex() and does not check it; verify is what
// reports others.
QString TableDefinition::columnName(int index) const {
    return index == rowidIndex() ? kRowid : columns[static_cast<size_t>(index)].name;
}

QString TableDefinition::buildInsert(const InsertValues& values, InsertMode mode) const {
    // SQL has no form with an empty column list in SQLite, so an insert without values asks for
    // the defaults of all columns.
    if (values.empty()) {
        return insertVerb(mode) + QStringLiteral(" INTO ") + quotedIdentifier(name)
               + QStringLiteral(" DEFAULT VALUES");
    }
    QStringList names;
    QStringList placeholders;
    // Both lists grow together, so columns a and b give (a, b) VALUES (?, ?) and the arguments
    // bind in the same order.
    for (const auto& value : values) {
        names << quotedIdentifier(columnName(value.column));
        placeholders << QStringLiteral("?");
    }
    return insertVerb(mode) + QStringLiteral(" INTO ") + quotedIdentifier(name)
           + QStringLiteral(" (") + names.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (")
           + placeholders.join(QStringLiteral(", ")) + QLatin1Char(')');
}

}  // namespace tarnwell
