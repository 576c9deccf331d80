#pragma once

#include <optional>
#include <stdexcept>

#include "core/data/datasource/db/offline/sql_value.h"

namespace tarnwell {

// The one row of a look-up by a unique key, or none; more than one row is an error, for the
// account record managers that read rows by their natural keys.
template <typename Row>
std::optional<Row> singleRowOrNone(const SqlRows& rows) {
    if (rows.size() > 1) {
        throw std::logic_error("Too many elements: a look-up for one row found several");
    }
    if (rows.empty()) {
        return std::nullopt;
    }
    return Row::read(rows.front());
}

// The one row of a look-up that must find exactly one.
template <typename Row>
Row singleRow(const SqlRows& rows) {
    std::optional<Row> row = singleRowOrNone<Row>(rows);
    if (!row) {
        throw std::logic_error("No element: a look-up for one row found none");
    }
    return *row;
}

}  // namespace tarnwell
