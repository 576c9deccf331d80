/*
 * Reads active location types from the live table, limited in both queries to the ERP instance of
 * the stored registration.
 */
#include "location_type_business_data_access.h"

#include "core/error/state_error.h"
#include "features/data_synchronisation_management/data/business_data_service.h"

namespace tarnwell {

QCoro::Task<std::vector<DB_LocationType>> LocationTypeBusinessDataAccess::getActiveLocationTypes()
    const {
    SqlArguments arguments{SqlValue(business_data_service::currentErpInstanceId())};
    co_return co_await primaryTable().select(
        database(), QStringLiteral("\"is_active\" = 1 AND \"erp_instance_id\" = ?"),
        std::move(arguments));
}

QCoro::Task<bool> LocationTypeBusinessDataAccess::supportRequestForChange(
    std::int64_t locationTypeId) const {
    // Values bind to the question marks by position, so the id has to come before the ERP
    // instance.
    SqlArguments arguments{SqlValue(locationTypeId),
                           SqlValue(business_data_service::currentErpInstanceId())};
    const std::vector<DB_LocationType> rows = co_await primaryTable().select(
        database(), QStringLiteral("\"id\" = ? AND \"erp_instance_id\" = ? AND \"is_active\" = 1"),
        std::move(arguments));
    // The read of the first row below depends on this check, since front() on an empty vector is
    // undefined behaviour.
    if (rows.size() != 1) {
        throw StateError();
    }
    co_return rows.front().supportsRequestForChange;
}

}  // namespace tarnwell
