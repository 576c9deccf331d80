/*
 * Turns migration operations into SQLite statements and runs them on the snapshot's database. run
 * picks the method for the kind of operation; creating and rebuilding take the table from the
 * target snapshot, while dropping and renaming need only the names. A rebuild is the long path: it
 * checks the new columns, switches foreign keys off if they are on, then in one transaction reads
 * the table's indexes and triggers and runs a single script that copies, drops, renames and
 * restores. Foreign keys are switched back on after the transaction, and only if the rebuild found
 * them on.
 */
#include "migrator.h"

#include <functional>
#include <stdexcept>
#include <vector>

#include "invalid_argument_exception.h"
#include "sql_value.h"

namespace tarnwell {

namespace {

// Name of the table while it is being filled: register_schema is copied through
// tmp_for_copy_register_schema.
const QString kCopyPrefix = QStringLiteral("tmp_for_copy_");

// What a rebuild needs inside its transaction, held by value.
struct Rebuild {
    QString table;
    QString createCopy;
    QStringList copiedColumns;
};

[[nodiscard]] QCoro::Task<bool> foreignKeysEnforced(IQueryExecutor& executor) {
    const QString query = QStringLiteral("PRAGMA foreign_keys");
    const SqlRows rows = co_await executor.select(query);
    // No row counts as not enforced, and the caller then leaves the setting alone.
    const bool on = !rows.empty() && rows.front().values.front() == SqlValue(std::int64_t{1});
    co_return on;
}

// The engine's legacy rename setting, and the statements of the table's indexes and triggers.
struct TableSurroundings {
    bool legacyRename = false;
    QStringList belonging;
};

[[nodiscard]] QCoro::Task<TableSurroundings> surroundingsOf(IQueryExecutor& executor,
                                                            QString table) {
    // One query fetches both things, told apart by kind. Indexes that SQLite makes itself for
    // UNIQUE and PRIMARY KEY have no SQL text; they are left out because the new table's
    // definition brings them back.
    const QString query = QStringLiteral(
        "SELECT 'legacy' AS kind, legacy_alter_table AS value FROM pragma_legacy_alter_table "
        "UNION ALL SELECT 'sql', sql FROM sqlite_master WHERE tbl_name = ? "
        "AND type IN ('index', 'trigger') AND sql IS NOT NULL");
    SqlArguments arguments{std::move(table)};
    const SqlRows rows = co_await executor.select(query, std::move(arguments));
    TableSurroundings surroundings;
    for (const SqlRow& row : rows) {
        if (row.text(QStringLiteral("kind")) == QStringLiteral("legacy")) {
            surroundings.legacyRename = row.integer(QStringLiteral("value")) == 1;
        } else {
            surroundings.belonging << row.text(QStringLiteral("value")).value_or(QString());
        }
    }
    co_return surroundings;
}

// Copy, drop, rename and the remembered statements, run whole as one script.
QString copyScript(const Rebuild& rebuild, const TableSurroundings& surroundings) {
    const QString copy = kCopyPrefix + rebuild.table;
    QStringList columns;
    // The same list serves INSERT and SELECT, so values are matched by name even where the new
    // definition orders its columns differently.
    for (const QString& column : rebuild.copiedColumns) {
        columns << quotedIdentifier(column);
    }
    const QString list = columns.join(QStringLiteral(", "));
    QStringList statements{
        rebuild.createCopy,
        QStringLiteral("INSERT INTO ") + quotedIdentifier(copy) + QStringLiteral(" (") + list
            + QStringLiteral(") SELECT ") + list + QStringLiteral(" FROM ")
            + quotedIdentifier(rebuild.table),
        QStringLiteral("DROP TABLE ") + quotedIdentifier(rebuild.table),
    };
    // With the modern rename SQLite checks the whole schema, and fails if a view or another
    // table's trigger names the table just dropped. The setting is changed only if it was off, so
    // a connection that already had it on keeps it.
    if (!surroundings.legacyRename) {
        statements << QStringLiteral("PRAGMA legacy_alter_table = ON");
    }
    statements << QStringLiteral("ALTER TABLE ") + quotedIdentifier(copy)
                      + QStringLiteral(" RENAME TO ") + quotedIdentifier(rebuild.table);
    if (!surroundings.legacyRename) {
        statements << QStringLiteral("PRAGMA legacy_alter_table = OFF");
    }
    // These come last because they name the table by its final name, and because the old indexes
    // and triggers hold their own names until DROP TABLE removes them.
    statements << surroundings.belonging;
    return statements.join(QStringLiteral(";\n"));
}

[[nodiscard]] QCoro::Task<void> copyThroughNewTable(Rebuild rebuild, IQueryExecutor& transaction) {
    // Must be read before the script runs, since dropping the table also deletes its entries from
    // sqlite_master.
    const TableSurroundings surroundings = co_await surroundingsOf(transaction, rebuild.table);
    QString script = copyScript(rebuild, surroundings);
    co_await transaction.executeScript(std::move(script));
}

}  // namespace

const TableSnapshot& Migrator::tableOf(const QString& name) const {
    const TableSnapshot* table = schema_.table(name);
    // A missing table means that the step list and the snapshot disagree, which is a programming
    // error and not a state of the user's file.
    if (table == nullptr) {
        throw std::logic_error("The target snapshot has no table " + name.toStdString());
    }
    return *table;
}

QCoro::Task<void> Migrator::run(const MigrationOperation& operation) {
    switch (operation.kind) {
        case MigrationOperation::Kind::createTable:
            co_await createTable(tableOf(operation.table));
            break;
        case MigrationOperation::Kind::rebuildTable:
            co_await rebuildTable(tableOf(operation.table), operation.columns);
            break;
        case MigrationOperation::Kind::dropTable:
            co_await dropTable(operation.table);
            break;
        case MigrationOperation::Kind::dropColumn:
            co_await dropColumn(operation.table, operation.columns.at(0));
            break;
        case MigrationOperation::Kind::renameColumn:
            co_await renameColumn(operation.table, operation.columns.at(0),
                                  operation.columns.at(1));
            break;
    }
}

QCoro::Task<void> Migrator::createTable(const TableSnapshot& table) {
    QString statement = table.createStatement();
    co_await schema_.database().executeScript(std::move(statement));
}

QCoro::Task<void> Migrator::rebuildTable(const TableSnapshot& table, QStringList newColumns) {
    for (const QString& name : newColumns) {
        const ColumnDefinition& column = table.column(name);
        // Rows copied from the old table give no value for a new column, so a NOT NULL column
        // without a default would make the INSERT fail. The check comes before any statement is
        // run.
        if (!column.nullable && column.sqlDefault.isEmpty()) {
            throw InvalidArgumentException(QStringLiteral("The new column %1 of %2 has neither a "
                                                          "default nor null")
                                               .arg(name, table.entityName()));
        }
    }
    Rebuild rebuild{table.entityName(),
                    table.definition().createStatement(kCopyPrefix + table.entityName()),
                    {}};
    for (const ColumnDefinition& column : table.definition().columns) {
        // Starts from the target's columns, so a column that only the old table has is not copied
        // and its data goes with the old table. For register_schema in step 9, everything but
        // status is copied.
        if (!newColumns.contains(column.name)) {
            rebuild.copiedColumns << column.name;
        }
    }
    IQueryExecutor& executor = schema_.database();
    // With enforcement on, DROP TABLE first deletes the rows, which can cascade into tables that
    // refer to them or fail. SQLite ignores a change of this setting inside a transaction, so it
    // is made before one starts. During an upgrade enforcement is already off and both switches
    // are skipped.
    const bool enforced = co_await foreignKeysEnforced(executor);
    if (enforced) {
        const QString off = QStringLiteral("PRAGMA foreign_keys = OFF");
        co_await executor.executeScript(off);
    }
    IQueryExecutor::TransactionAction action =
        std::bind_front(&copyThroughNewTable, std::move(rebuild));
    co_await executor.transaction(std::move(action));
    if (enforced) {
        const QString on = QStringLiteral("PRAGMA foreign_keys = ON");
        co_await executor.executeScript(on);
    }
}

QCoro::Task<void> Migrator::dropTable(QString table) {
    QString statement = QStringLiteral("DROP TABLE IF EXISTS ") + table + QLatin1Char(';');
    co_await schema_.database().executeScript(std::move(statement));
}

QCoro::Task<void> Migrator::dropColumn(QString table, QString column) {
    // SQLite refuses this for a column that is a key, unique or still used by an index, so such a
    // column needs a rebuild instead.
    QString statement =
        QStringLiteral("ALTER TABLE ") + table + QStringLiteral(" DROP COLUMN ") + column;
    co_await schema_.database().executeScript(std::move(statement));
}

QCoro::Task<void> Migrator::renameColumn(QString table, QString from, QString to) {
    // SQLite also changes the name in the table's indexes and triggers, so the rows need no
    // copying.
    QString statement = QStringLiteral("ALTER TABLE ") + table + QStringLiteral(" RENAME COLUMN ")
                        + from + QStringLiteral(" TO ") + to + QLatin1Char(';');
    co_await schema_.database().executeScript(std::move(statement));
}

}  // namespace tarnwell
