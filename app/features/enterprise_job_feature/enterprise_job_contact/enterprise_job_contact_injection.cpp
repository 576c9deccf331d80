/*
 * Registers the contact links service under its own class and the engine's. The access is not
 * registered, because each service instance makes its own; attemptDownload needs this to have run
 * first.
 */
#include "core/utils/service_locator.h"
#include "features/enterprise_job_feature/data/enterprise_job_dataset_registration.h"
#include "features/enterprise_job_feature/enterprise_job_contact/data/enterprise_job_contact_business_data_access.h"
#include "features/enterprise_job_feature/enterprise_job_contact/data/enterprise_job_contact_business_data_service.h"
#include "service_locator_functions.h"

namespace tarnwell {

void injectEnterpriseJobContactServiceLocator() {
    enterprise_job_dataset::registerServices<EnterpriseJobContactBusinessDataService,
                                             EnterpriseJobContactBusinessDataAccess>();
}

}  // namespace tarnwell
