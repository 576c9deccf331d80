#pragma once

#include <QCoroTask>

#include "migration_operation.h"
#include "versioned_schema.h"

namespace tarnwell {

// Runs migration operations on the database of a snapshot, taking every table it creates or
// rebuilds from that snapshot.
class Migrator {
public:
    explicit Migrator(const VersionedSchema& schema) : schema_(schema) {}

    [[nodiscard]] QCoro::Task<void> run(const MigrationOperation& operation);

    // "CREATE TABLE IF NOT EXISTS" with the snapshot's definition.
    [[nodiscard]] QCoro::Task<void> createTable(const TableSnapshot& table);
    // Brings the table to the snapshot's definition by copying: a new table, the columns that
    // are not new copied by name, the old one dropped, the new one renamed, and the table's
    // indexes and triggers made again. The new columns take their defaults, so each must be
    // nullable or have one.
    [[nodiscard]] QCoro::Task<void> rebuildTable(const TableSnapshot& table,
                                                 QStringList newColumns);
    [[nodiscard]] QCoro::Task<void> dropTable(QString table);
    [[nodiscard]] QCoro::Task<void> dropColumn(QString table, QString column);
    [[nodiscard]] QCoro::Task<void> renameColumn(QString table, QString from, QString to);

private:
    const TableSnapshot& tableOf(const QString& name) const;

    const VersionedSchema& schema_;
};

}  // namespace tarnwell
