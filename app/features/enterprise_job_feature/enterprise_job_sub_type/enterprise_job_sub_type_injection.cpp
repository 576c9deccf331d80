/*
 * Registers the download service and the table access of the job sub types dataset. The shared
 * registration template takes the service first and the access second, so the order of the two
 * type arguments matters.
 */
#include "core/utils/service_locator.h"
#include "features/enterprise_job_feature/data/enterprise_job_dataset_registration.h"
#include "features/enterprise_job_feature/enterprise_job_sub_type/data/enterprise_job_sub_type_business_data_access.h"
#include "features/enterprise_job_feature/enterprise_job_sub_type/data/enterprise_job_sub_type_business_data_service.h"
#include "service_locator_functions.h"

namespace tarnwell {

void injectEnterpriseJobSubTypeServiceLocator() {
    enterprise_job_dataset::registerServices<EnterpriseJobSubTypeBusinessDataService,
                                             EnterpriseJobSubTypeBusinessDataAccess>();
}

}  // namespace tarnwell
