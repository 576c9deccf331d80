#pragma once

#include <memory>

#include "i_query_executor.h"
#include "schema_entity.h"
#include "table_definition.h"

namespace tarnwell {

// A table as one schema version had it: its SQL name, its columns in order and its table
// constraints, bound to the database of one migration step. The steps create and rebuild
// tables from it, never from the live tables.
class TableSnapshot : public SchemaEntity {
public:
    TableSnapshot(IQueryExecutor& database, TableDefinition definition)
        : database_(database), definition_(std::move(definition)) {}

    QString entityName() const override { return definition_.name; }
    QString createStatement() const override { return definition_.createStatement(); }
    const TableDefinition* tableDefinition() const override { return &definition_; }

    // The name of the layout class, one per distinct set of columns (name and type).
    virtual const char* layout() const = 0;

    const TableDefinition& definition() const { return definition_; }
    IQueryExecutor& database() const { return database_; }
    // The column of that SQL name; a name the table lacks is a programming error
    // (std::logic_error).
    const ColumnDefinition& column(const QString& name) const;

private:
    IQueryExecutor& database_;
    TableDefinition definition_;
};

}  // namespace tarnwell
