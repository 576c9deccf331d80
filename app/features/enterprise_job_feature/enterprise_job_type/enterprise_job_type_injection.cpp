/*
 * Registers the job types dataset's download service and table access, then adds an entry for the
 * domain interface. That entry's factory looks the concrete service up when it runs and returns it
 * as the interface, which works because the service class also derives from it. Code asking for
 * either type therefore shares one service.
 */
#include "core/utils/service_locator.h"
#include "features/enterprise_job_feature/data/enterprise_job_dataset_registration.h"
#include "features/enterprise_job_feature/enterprise_job_type/data/enterprise_job_type_business_data_access.h"
#include "features/enterprise_job_feature/enterprise_job_type/data/enterprise_job_type_business_data_service.h"
#include "features/enterprise_job_feature/enterprise_job_type/domain/i_enterprise_job_type_business_data_service.h"
#include "service_locator_functions.h"

namespace tarnwell {

void injectEnterpriseJobTypeServiceLocator() {
    enterprise_job_dataset::registerServices<EnterpriseJobTypeBusinessDataService,
                                             EnterpriseJobTypeBusinessDataAccess>();
    // The interface gives the instance registered under the class.
    sl().registerLazySingleton<IEnterpriseJobTypeBusinessDataService>(
        [] { return sl().get<EnterpriseJobTypeBusinessDataService>(); });
}

}  // namespace tarnwell
