#include "location_type_business_data_access.h"

#include "features/data_synchronisation_management/data/business_data_service.h"

namespace tarnwell {

QCoro::Task<std::vector<DB_LocationType>> LocationTypeBusinessDataAccess::getActiveLocationTypes()
    const {
    SqlArguments arguments{SqlValue(business_data_service::currentErpInstanceId())};
    co_return co_await primaryTable().select(
        database(), QStringLiteral("\"is_active\" = 1 AND \"erp_instance_id\" = ?"),
        std::move(arguments));
}

}  // namespace tarnwell
