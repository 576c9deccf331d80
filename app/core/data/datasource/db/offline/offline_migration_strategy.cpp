/*
 * Decides at opening, from the version stored in the file, whether to create the schema, upgrade
 * it, leave it or refuse it. Creation and upgrade each bind their arguments to a free coroutine
 * and hand it to the executor as one transaction. Inside it the version is written through the
 * same executor as the tables, so the stored number and the schema change together. The upgrade
 * also switches foreign keys off before its transaction and on again after it.
 */
#include "offline_migration_strategy.h"

#include <QStringList>
#include <functional>

#include "dataset_seed.h"
#include "migration_steps.h"
#include "offline_database.h"
#include "unsupported_operation_exception.h"
#include "upgrade_data_fixes.h"

namespace tarnwell {

namespace {

[[nodiscard]] QCoro::Task<void> writeVersion(IQueryExecutor& executor, int version) {
    QString statement = QStringLiteral("pragma user_version = %1").arg(version);
    co_await executor.executeScript(std::move(statement));
}

// The entities are made one after another, in one script: one trip to the database worker.
[[nodiscard]] QCoro::Task<void> createSchema(QString entities, IQueryExecutor& transaction) {
    co_await transaction.executeScript(std::move(entities));
    co_await DatasetSeed::populateAppFeatureTable(transaction);
    co_await writeVersion(transaction, OfflineDatabase::kSchemaVersion);
}

// The steps, the fixes after them and the seed, with the version written after each step: all
// of it commits together or not at all.
[[nodiscard]] QCoro::Task<void> upgradeTogether(int from, int to, IQueryExecutor& transaction) {
    int current = from;
    // From 17 this runs step 17, writes 18, runs step 18, writes 19 and stops.
    while (current < to) {
        current = co_await MigrationSteps::upgrade(current, transaction);
        co_await writeVersion(transaction, current);
    }
    // Runs once after the last step, so these fixes see the tables of version to, however many
    // steps were made.
    co_await UpgradeDataFixes::runAfterUpgrade(transaction, from, to);
    co_await DatasetSeed::populateAppFeatureTable(transaction);
}

UnsupportedOperationException tooNew(int stored) {
    return UnsupportedOperationException(
        QStringLiteral("The database file has schema version %1, newer than the version %2 of "
                       "this application; it was left unchanged.")
            .arg(stored)
            .arg(OfflineDatabase::kSchemaVersion));
}

}  // namespace

QCoro::Task<int> OfflineMigrationStrategy::storedVersion(IQueryExecutor& executor) {
    const QString query = QStringLiteral("PRAGMA user_version");
    const SqlRows rows = co_await executor.select(query);
    // SQLite reports 0 for a file whose version was never set, which migrate takes as a new file.
    const int version =
        rows.empty()
            ? 0
            : static_cast<int>(rows.front().integer(QStringLiteral("user_version")).value_or(0));
    co_return version;
}

QCoro::Task<void> OfflineMigrationStrategy::migrate(IQueryExecutor& executor) {
    const int stored = co_await storedVersion(executor);
    if (stored == OfflineDatabase::kSchemaVersion) {
        co_return;
    }
    if (stored == 0) {
        co_await applyOnCreateMigration(executor);
    } else if (stored > OfflineDatabase::kSchemaVersion) {
        throw tooNew(stored);
    } else {
        co_await upgrade(executor, stored, OfflineDatabase::kSchemaVersion);
    }
}

QCoro::Task<void> OfflineMigrationStrategy::applyOnCreateMigration(IQueryExecutor& executor) {
    QStringList statements;
    for (const SchemaEntity* entity : database_.allSchemaEntities()) {
        statements << entity->createStatement();
    }
    // Index statements carry no semicolon of their own.
    QString entities = statements.join(QStringLiteral(";\n"));
    IQueryExecutor::TransactionAction action = std::bind_front(&createSchema, std::move(entities));
    co_await executor.transaction(std::move(action));
}

QCoro::Task<void> OfflineMigrationStrategy::upgrade(IQueryExecutor& executor, int from, int to) {
    const QString foreignKeysOff = QStringLiteral("PRAGMA foreign_keys = OFF");
    co_await executor.executeScript(foreignKeysOff);
    // The tables still have the shape of version from here.
    co_await UpgradeDataFixes::runBeforeUpgrade(executor, from, to);
    IQueryExecutor::TransactionAction action = std::bind_front(&upgradeTogether, from, to);
    co_await executor.transaction(std::move(action));
    const QString foreignKeysOn = QStringLiteral("PRAGMA foreign_keys = ON");
    co_await executor.executeScript(foreignKeysOn);
}

}  // namespace tarnwell
