#pragma once

#include <QString>
#include <QStringList>

namespace tarnwell {

// One schema change of a migration step, on a table of the step's target snapshot.
struct MigrationOperation {
    enum class Kind { createTable, rebuildTable, dropTable, dropColumn, renameColumn };

    Kind kind;
    QString table;
    // rebuildTable: the columns new in the target version; dropColumn: the column;
    // renameColumn: the old name and the new.
    QStringList columns = {};

    bool operator==(const MigrationOperation&) const = default;
};

}  // namespace tarnwell
