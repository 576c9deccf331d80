#include "versioned_schema.h"

#include <algorithm>

namespace tarnwell {

VersionedSchema::VersionedSchema(IQueryExecutor& database,
                                 std::span<const SnapshotTableSpec> tables,
                                 std::span<const SnapshotIndexSpec> indexes)
    : database_(database), specs_(tables), tables_(tables.size()) {
    for (const SnapshotIndexSpec& index : indexes) {
        indexes_.emplace_back(QString::fromLatin1(index.name), QString::fromLatin1(index.sql));
    }
}

const TableSnapshot& VersionedSchema::tableAt(size_t position) const {
    std::unique_ptr<TableSnapshot>& table = tables_[position];
    if (!table) {
        const SnapshotTableSpec& spec = specs_[position];
        std::vector<ColumnDefinition> columns;
        columns.reserve(spec.columns.size());
        for (const ColumnDefinition* column : spec.columns) {
            columns.push_back(*column);
        }
        std::vector<QString> constraints;
        if (*spec.constraint != '\0') {
            constraints.push_back(QString::fromLatin1(spec.constraint));
        }
        TableDefinition definition(QString::fromLatin1(spec.name), std::move(columns), {}, {},
                                   std::move(constraints));
        table = spec.make(database_, std::move(definition));
    }
    return *table;
}

const std::vector<const SchemaEntity*>& VersionedSchema::entities() const {
    if (entities_.empty()) {
        for (size_t i = 0; i < specs_.size(); ++i) {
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
        specs_.begin(), specs_.end(),
        [&](const SnapshotTableSpec& spec) { return sqlName == QLatin1String(spec.name); });
    return found == specs_.end() ? nullptr : &tableAt(static_cast<size_t>(found - specs_.begin()));
}

int VersionedSchema::builtTableCount() const {
    return static_cast<int>(std::count_if(tables_.begin(), tables_.end(),
                                          [](const auto& table) { return table != nullptr; }));
}

}  // namespace tarnwell
