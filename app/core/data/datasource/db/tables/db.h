#pragma once

#include <memory>

#include "core/data/datasource/db/offline/offline_database.h"

namespace tarnwell {

// Reaches the one database without passing it around.
class DB {
public:
    // The database, taken from the service locator at the first read and kept.
    static std::shared_ptr<OfflineDatabase> db();
};

}  // namespace tarnwell
