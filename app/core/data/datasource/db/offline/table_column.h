#pragma once

#include <QString>

#include "table_definition.h"

namespace tarnwell {

// A column of one table object: its definition and the name it is qualified with, the table's
// alias where it has one.
struct TableColumn {
    const ColumnDefinition* definition;
    QString tableName;

    const QString& name() const { return definition->name; }
    // "table"."column", for conditions and joins.
    QString qualifiedName() const {
        return QLatin1Char('"') + tableName + QStringLiteral("\".\"") + definition->name
               + QLatin1Char('"');
    }
};

}  // namespace tarnwell
