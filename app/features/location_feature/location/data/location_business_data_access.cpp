#include "location_business_data_access.h"

namespace tarnwell {

QCoro::Task<std::optional<DB_Location>> LocationBusinessDataAccess::getLocationById(
    std::int64_t locationId, std::int64_t erpInstanceId) const {
    SqlArguments arguments{SqlValue(locationId), SqlValue(erpInstanceId)};
    std::vector<DB_Location> rows = co_await primaryTable().select(
        database(), QStringLiteral("\"id\" = ? AND \"erp_instance_id\" = ? AND \"is_active\" = 1"),
        std::move(arguments));
    if (rows.empty()) {
        co_return std::nullopt;
    }
    co_return std::move(rows.front());
}

}  // namespace tarnwell
