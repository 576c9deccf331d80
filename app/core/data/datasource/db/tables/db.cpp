#include "db.h"

#include <utility>

#include "core/utils/service_locator.h"

namespace tarnwell {

namespace {

std::shared_ptr<OfflineDatabase>& keptDatabaseOfDB() {
    static std::shared_ptr<OfflineDatabase> database;
    return database;
}

}  // namespace

std::shared_ptr<OfflineDatabase> DB::db() {
    // Kept once read: a failed read is tried again at the next one.
    std::shared_ptr<OfflineDatabase>& database = keptDatabaseOfDB();
    if (!database) {
        database = sl().get<OfflineDatabase>();
    }
    return database;
}

void DB::close() {
    forgetKeptTables();
    if (std::shared_ptr<OfflineDatabase> kept = std::exchange(keptDatabaseOfDB(), nullptr)) {
        kept->close();
    }
    // The locator's one may be another object, or one that was never kept here.
    if (sl().isCreated<OfflineDatabase>()) {
        sl().get<OfflineDatabase>()->close();
    }
}

}  // namespace tarnwell
