#pragma once

#include <QString>
#include <memory>
#include <span>
#include <vector>

#include "i_query_executor.h"
#include "schema_index.h"
#include "table_snapshot.h"

namespace tarnwell {

// How one table stands in one schema version: name, columns (shared definitions), table
// constraint and the layout class that its snapshot is an instance of.
struct SnapshotTableLayout {
    const char* name;
    std::span<const ColumnDefinition* const> columns;
    const char* constraint;  // empty for none
    std::unique_ptr<TableSnapshot> (*make)(IQueryExecutor& database, TableDefinition definition);
};

struct SnapshotIndexLayout {
    const char* name;
    const char* sql;
};

// The whole schema as it stood at one version. Table snapshots are built at their first read
// and kept; the index definitions exist from construction.
class VersionedSchema {
public:
    virtual ~VersionedSchema() = default;
    VersionedSchema(const VersionedSchema&) = delete;
    VersionedSchema& operator=(const VersionedSchema&) = delete;

    IQueryExecutor& database() const { return database_; }
    // The tables in entity order, then the indexes; the very objects of the table fields.
    const std::vector<const SchemaEntity*>& entities() const;
    // The table of that SQL name, or null when the version has none.
    const TableSnapshot* table(const QString& sqlName) const;
    // How many table snapshots have been built so far.
    int builtTableCount() const;

protected:
    VersionedSchema(IQueryExecutor& database, std::span<const SnapshotTableLayout> tables,
                    std::span<const SnapshotIndexLayout> indexes);

    const TableSnapshot& tableAt(size_t position) const;

private:
    IQueryExecutor& database_;
    std::span<const SnapshotTableLayout> layouts_;
    mutable std::vector<std::unique_ptr<TableSnapshot>> tables_;
    std::vector<SchemaIndex> indexes_;
    mutable std::vector<const SchemaEntity*> entities_;
};

}  // namespace tarnwell
