/*
 * Registers the download service and the table access of the job groups dataset. Both go through
 * the registration template shared with other job datasets, so a change to that template reaches
 * this one too.
 */
#include "core/utils/service_locator.h"
#include "features/enterprise_job_feature/data/enterprise_job_dataset_registration.h"
#include "features/enterprise_job_feature/enterprise_job_group/data/enterprise_job_group_business_data_access.h"
#include "features/enterprise_job_feature/enterprise_job_group/data/enterprise_job_group_business_data_service.h"
#include "service_locator_functions.h"

namespace tarnwell {

void injectEnterpriseJobGroupServiceLocator() {
    enterprise_job_dataset::registerServices<EnterpriseJobGroupBusinessDataService,
                                             EnterpriseJobGroupBusinessDataAccess>();
}

}  // namespace tarnwell
