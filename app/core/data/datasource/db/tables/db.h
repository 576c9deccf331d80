#pragma once

#include <memory>

#include "core/data/datasource/db/offline/offline_database.h"
#include "generated/offline/db_table_accessors.h"

namespace tarnwell {

// Reaches the one database and its tables without passing them around. The table accessors
// (generated from the table descriptions) are of two kinds: getters look the database up at
// every read, fields keep what their first read found.
class DB : public DBTableAccessors {
public:
    // The database, taken from the service locator at the first read and kept.
    static std::shared_ptr<OfflineDatabase> db();
};

}  // namespace tarnwell
