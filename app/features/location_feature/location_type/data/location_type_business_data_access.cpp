#include "location_type_business_data_access.h"

#include <memory>

#include "core/domain/i_registration_context.h"
#include "core/error/state_error.h"
#include "core/utils/service_locator.h"
#include "features/data_synchronisation_management/data/business_data_service.h"
#include "features/layer_selection/data/i_layer_selection_data_access.h"
#include "features/location_feature/location_type/domain/location_type_map_layer.h"

namespace tarnwell {

namespace {

// Every read and write on the transaction: a statement on the database itself would wait for
// the transaction to end, which never comes.
[[nodiscard]] QCoro::Task<void> syncTypeLayersIn(
    IQueryExecutor& transaction, const LocationTypeBusinessDataAccess* types,
    std::shared_ptr<ILayerSelectionDataAccess> layers) {
    std::vector<DB_LocationType> offered = co_await types->getActiveLocationTypes(transaction);
    std::erase_if(offered, [](const DB_LocationType& type) {
        return !LocationTypeMapLayer::isOffered(type);
    });
    std::vector<MapLayerModel> typeLayers;
    typeLayers.reserve(offered.size());
    for (const DB_LocationType& type : offered) {
        typeLayers.push_back(LocationTypeMapLayer::mapLayerOf(type));
    }
    co_await layers->addNewLayers(transaction, std::move(typeLayers));

    const IRegistrationContext& registration = IRegistrationContext::current();
    const std::int64_t userId = registration.userId();
    const std::int64_t erpInstanceId = registration.erpInstanceId();
    LayerSelections choices;
    choices.reserve(offered.size());
    for (const DB_LocationType& type : offered) {
        choices.push_back(LocationTypeMapLayer::firstChoiceOf(type, userId, erpInstanceId));
    }
    co_await layers->syncUserLayerSelection(transaction, std::move(choices));

    // Read again rather than taken from the active list: the table decides what is inactive.
    std::vector<std::int64_t> retired = co_await types->getInactiveLocationTypeIds(transaction);
    for (std::int64_t& id : retired) {
        id = LocationTypeMapLayer::layerIdOf(id);
    }
    co_await layers->removeLayers(transaction, std::move(retired));
}

}  // namespace

QCoro::Task<void> LocationTypeBusinessDataAccess::syncLocationTypesWithMapLayerSchema() const {
    std::shared_ptr<ILayerSelectionDataAccess> layers = sl().get<ILayerSelectionDataAccess>();
    IQueryExecutor::TransactionAction sync = [this, layers](IQueryExecutor& transaction) {
        return syncTypeLayersIn(transaction, this, layers);
    };
    co_await executeInTransaction(std::move(sync));
}

QCoro::Task<std::vector<DB_LocationType>> LocationTypeBusinessDataAccess::getActiveLocationTypes(
    IQueryExecutor& executor) const {
    SqlArguments arguments{SqlValue(business_data_service::currentErpInstanceId())};
    co_return co_await primaryTable().select(
        executor, QStringLiteral("\"is_active\" = 1 AND \"erp_instance_id\" = ?"),
        std::move(arguments));
}

QCoro::Task<std::vector<std::int64_t>> LocationTypeBusinessDataAccess::getInactiveLocationTypeIds(
    IQueryExecutor& executor) const {
    SqlArguments arguments{SqlValue(business_data_service::currentErpInstanceId())};
    const std::vector<DB_LocationType> rows = co_await primaryTable().select(
        executor, QStringLiteral("\"is_active\" = 0 AND \"erp_instance_id\" = ?"),
        std::move(arguments));
    std::vector<std::int64_t> ids;
    ids.reserve(rows.size());
    for (const DB_LocationType& row : rows) {
        ids.push_back(row.id);
    }
    co_return ids;
}

QCoro::Task<std::vector<DB_LocationType>> LocationTypeBusinessDataAccess::getActiveLocationTypes()
    const {
    return getActiveLocationTypes(database());
}

QCoro::Task<bool> LocationTypeBusinessDataAccess::supportRequestForChange(
    std::int64_t locationTypeId) const {
    SqlArguments arguments{SqlValue(locationTypeId),
                           SqlValue(business_data_service::currentErpInstanceId())};
    const std::vector<DB_LocationType> rows = co_await primaryTable().select(
        database(), QStringLiteral("\"id\" = ? AND \"erp_instance_id\" = ? AND \"is_active\" = 1"),
        std::move(arguments));
    if (rows.size() != 1) {
        throw StateError();
    }
    co_return rows.front().supportsRequestForChange;
}

}  // namespace tarnwell
