/*
 * Registers the enterprise job objects with the service locator as lazy singletons: the data
 * access, the dataset service, the loader for tapped locations and the state manager of the
 * details. The factories run on first use, so one may look up another object through the locator
 * as long as that object is registered by then. This registration has to come before
 * loadEnterpriseJobData, which fetches the service by its class.
 */
#include <memory>

#include "core/presentation/widgets/details_widget/enterprise_job_details_state_manager.h"
#include "core/utils/service_locator.h"
#include "features/enterprise_job_feature/data/enterprise_job_dataset_registration.h"
#include "features/enterprise_job_feature/enterprise_job/data/enterprise_job_business_data_access.h"
#include "features/enterprise_job_feature/enterprise_job/data/enterprise_job_business_data_service.h"
#include "features/enterprise_job_feature/enterprise_job/domain/models/enterprise_job_map_location_model.h"
#include "features/location_feature/location/domain/i_linked_location_loader.h"
#include "service_locator_functions.h"

namespace tarnwell {

void injectEnterpriseJobServiceLocator() {
    ServiceLocator& locator = sl();
    locator.registerLazySingleton<EnterpriseJobBusinessDataAccess>(
        [] { return std::make_shared<EnterpriseJobBusinessDataAccess>(); });
    // Looks the access up instead of making one, so both keys lead to the same instance.
    locator.registerLazySingleton<BusinessDataAccess<DB_EnterpriseJob, DB_StagingEnterpriseJob>>(
        [] { return sl().get<EnterpriseJobBusinessDataAccess>(); });
    // Each service keeps a data access of its own.
    enterprise_job_dataset::registerServices<EnterpriseJobBusinessDataService,
                                             EnterpriseJobBusinessDataAccess>();
    // Tapped enterprise-job locations load their enterprise job through it.
    locator.registerLazySingleton<IEnterpriseJobLocationLoader>([] {
        // The last template argument is a pointer to the member function that loads the model,
        // which ties the generic loader to this model's own load. The load fetches its service
        // when it runs, not when the loader is made.
        return std::make_shared<
            LinkedLocationLoader<IEnterpriseJobLocationLoader, EnterpriseJobMapLocationModel,
                                 &EnterpriseJobMapLocationModel::loadEnterpriseJobData>>();
    });
    // Built with both flags cleared.
    locator.registerLazySingleton<EnterpriseJobDetailsStateManager>(
        [] { return std::make_shared<EnterpriseJobDetailsStateManager>(); });
}

}  // namespace tarnwell
