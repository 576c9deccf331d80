/*
 * Registers the data accesses and services of plan components and their types with the service
 * locator. The services are built by two functions that fetch their access and REST API from the
 * locator when they run, so those registrations must be in place before a service is requested.
 * Each service is registered under its own class and under its BusinessDataService base, with the
 * same builder behind both.
 */
#include <memory>

#include "core/data/datasource/remote/rest_api.h"
#include "core/domain/entities/entity.h"
#include "core/utils/service_locator.h"
#include "features/plan_component/data/plan_component_business_data_access.h"
#include "features/plan_component/data/plan_component_business_data_service.h"
#include "features/plan_component/data/plan_component_type_business_data_access.h"
#include "features/plan_component/data/plan_component_type_business_data_service.h"
#include "quillmere/src/core/value.h"
#include "service_locator_functions.h"

namespace tarnwell {

namespace {

using PlanComponentTables = BusinessDataAccess<DB_PlanComponent, DB_StagingPlanComponent>;
using PlanComponentTypeTables =
    BusinessDataAccess<DB_PlanComponentType, DB_StagingPlanComponentType>;

// Every request gets a new service with a new data access; the lookups need that access as the
// plan-component one it is.
std::shared_ptr<PlanComponentBusinessDataService> newPlanComponentService() {
    // The cast gives null if the access registered for these tables is of another class, and the
    // service's constructor rejects null.
    return std::make_shared<PlanComponentBusinessDataService>(
        std::dynamic_pointer_cast<const PlanComponentBusinessDataAccess>(
            sl().get<PlanComponentTables>()),
        sl().get<RestApi<Entity>>());
}

// No cast is needed here: the type service takes its access as the base class.
std::shared_ptr<PlanComponentTypeBusinessDataService> newPlanComponentTypeService() {
    return std::make_shared<PlanComponentTypeBusinessDataService>(
        sl().get<PlanComponentTypeTables>(), sl().get<RestApi<Entity>>());
}

}  // namespace

void injectPlanComponentServiceLocator() {
    ServiceLocator& locator = sl();
    // The key is the base class but the object must stay a PlanComponentBusinessDataAccess, or the
    // cast in newPlanComponentService fails.
    locator.registerFactory<PlanComponentTables>(
        [] { return std::make_shared<PlanComponentBusinessDataAccess>(); });
    locator.registerFactory<PlanComponentTypeTables>(
        [] { return std::make_shared<PlanComponentTypeBusinessDataAccess>(); });
    locator.registerFactory<PlanComponentBusinessDataService>(&newPlanComponentService);
    locator.registerFactory<PlanComponentTypeBusinessDataService>(&newPlanComponentTypeService);
    // The same class under its own name gives a separate instance, which is harmless because the
    // accesses hold no state.
    locator.registerFactory<PlanComponentBusinessDataAccess>(
        [] { return std::make_shared<PlanComponentBusinessDataAccess>(); });
    locator.registerFactory<PlanComponentTypeBusinessDataAccess>(
        [] { return std::make_shared<PlanComponentTypeBusinessDataAccess>(); });
    locator.registerFactory<
        BusinessDataService<PlanComponentModel, DB_PlanComponent, DB_StagingPlanComponent>>(
        &newPlanComponentService);
    locator.registerFactory<BusinessDataService<PlanComponentTypeModel, DB_PlanComponentType,
                                                DB_StagingPlanComponentType>>(
        &newPlanComponentTypeService);
}

}  // namespace tarnwell
