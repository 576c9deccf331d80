#pragma once

#include "core/data/datasource/db/offline/table_column.h"

namespace tarnwell {

// A table of server records, keyed by ERP instance and record id: shared data access finds a
// record of the current ERP instance through these two columns without knowing the table.
class CompositeKeyTable {
public:
    virtual ~CompositeKeyTable() = default;

    virtual TableColumn erpInstanceId() const = 0;
    virtual TableColumn id() const = 0;
};

}  // namespace tarnwell
