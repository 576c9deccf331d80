#include "db.h"

#include "core/utils/service_locator.h"

namespace tarnwell {

std::shared_ptr<OfflineDatabase> DB::db() {
    // Kept once read: a failed read is tried again at the next one.
    static std::shared_ptr<OfflineDatabase> database;
    if (!database) {
        database = sl().get<OfflineDatabase>();
    }
    return database;
}

}  // namespace tarnwell
