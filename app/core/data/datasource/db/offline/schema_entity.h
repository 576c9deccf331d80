#pragma once

#include <QString>

namespace tarnwell {

struct TableDefinition;

// A table or an index of a schema, made by its create statement.
class SchemaEntity {
public:
    virtual ~SchemaEntity() = default;

    virtual QString entityName() const = 0;
    virtual QString createStatement() const = 0;
    // The table's definition; null for an index.
    virtual const TableDefinition* tableDefinition() const { return nullptr; }
};

}  // namespace tarnwell
