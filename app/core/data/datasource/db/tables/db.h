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

    // Closes the kept database and the locator's now, and forgets the kept one and the tables
    // the fields keep, so that the next read asks the locator again. Called when the
    // application shuts down: a database still kept at the exit of the process would be closed
    // after the SQLite library has shut down. Tests call it where they end a database.
    static void close();
};

}  // namespace tarnwell
