#pragma once

#include <QString>
#include <optional>

#include "sql_value.h"

namespace tarnwell {

// The row of an outer-joined table, read under its table prefix, or none where the join found
// nothing: the table's id, never null in a stored row, is null then.
template <typename Row>
std::optional<Row> readJoinedRow(const SqlRow& row, const QString& table) {
    if (!row.integer(table + QStringLiteral(".id"))) {
        return std::nullopt;
    }
    return Row::read(row, table);
}

}  // namespace tarnwell
