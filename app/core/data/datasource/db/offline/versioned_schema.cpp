/*
 * Gives access to the tables and indexes of one schema version, as described by layout arrays that
 * it refers to without copying, so the arrays must outlive it. Lookup by name and the full entity
 * list both go through one function that builds a table on demand and keeps it, so callers get the
 * same object each time.
 */
#include "versioned_schema.h"

#include <algorithm>

namespace tarnwell {

VersionedSchema::VersionedSchema(IQueryExecutor& database,
                                 std::span<const SnapshotTableLayout> tables,
                                 std::span<const SnapshotIndexLayout> indexes)
    : database_(database), layouts_(tables), tables_(tables.size()) {
    // The indexes are all added here and none later, so the pointers that entities() takes to them
    // stay valid.
    for (const SnapshotIndexLayout& index : indexes) {
        indexes_.emplace_back(QString::fromLatin1(index.name), QString::fromLatin1(index.sql));
    }
}

const TableSnapshot& VersionedSchema::tableAt(size_t position) const {
    // A null slot means not built yet. The position is not checked and must be below the number of
    // layouts.
    std::unique_ptr<TableSnapshot>& table = tables_[position];
    if (!table) {
        const SnapshotTableLayout& layout = layouts_[position];
        std::vector<ColumnDefinition> columns;
        columns.reserve(layout.columns.size());
        for (const ColumnDefinition* column : layout.columns) {
            columns.push_back(*column);
        }
        std::vector<QString> constraints;
        if (*layout.constraint != '\0') {
            constraints.push_back(QString::fromLatin1(layout.constraint));
        }
        TableDefinition definition(QString::fromLatin1(layout.name), std::move(columns), {}, {},
                                   std::move(constraints));
        table = layout.make(database_, std::move(definition));
    }
    return *table;
}

const std::vector<const SchemaEntity*>& VersionedSchema::entities() const {
    // The first call builds every table that is still missing; later calls return the kept list.
    if (entities_.empty()) {
        for (size_t i = 0; i < layouts_.size(); ++i) {
            entities_.push_back(&tableAt(i));
        }
        for (const SchemaIndex& index : indexes_) {
            entities_.push_back(&index);
        }
    }
    return entities_;
}

const TableSnapshot* VersionedSchema::table(const QString& sqlName) const {
    const auto found = std::find_if(
        layouts_.begin(), layouts_.end(),
        [&](const SnapshotTableLayout& layout) { return sqlName == QLatin1String(layout.name); });
    return found == layouts_.end() ? nullptr
                                   : &tableAt(static_cast<size_t>(found - layouts_.begin()));
}

int VersionedSchema::builtTableCount() const {
    return static_cast<int>(std::count_if(tables_.begin(), tables_.end(),
                                          [](const auto& table) { return table != nullptr; }));
}

}  // namespace tarnwell
