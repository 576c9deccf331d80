/*
 * Downloads the enterprise job family by handing its six service classes to the shared
 * downloadLocatedDatasets template.
 */
#include "enterprise_job_download_service.h"

#include "features/data_synchronisation_management/services/located_dataset_download.h"
#include "features/enterprise_job_feature/enterprise_job/data/enterprise_job_business_data_service.h"
#include "features/enterprise_job_feature/enterprise_job_contact/data/enterprise_job_contact_business_data_service.h"
#include "features/enterprise_job_feature/enterprise_job_group/data/enterprise_job_group_business_data_service.h"
#include "features/enterprise_job_feature/enterprise_job_location/data/enterprise_job_location_business_data_service.h"
#include "features/enterprise_job_feature/enterprise_job_sub_type/data/enterprise_job_sub_type_business_data_service.h"
#include "features/enterprise_job_feature/enterprise_job_type/data/enterprise_job_type_business_data_service.h"

namespace tarnwell {

// The order of the type arguments sets the order of the outcomes, so code that reads them by
// position depends on it: index 0 is the enterprise jobs and index 5 the locations. A dataset
// added in the middle shifts those after it. The method is no coroutine itself and returns the
// template's task.
QCoro::Task<std::vector<SynchronisationOutcome>> EnterpriseJobDownloadService::attemptDownload() {
    return downloadLocatedDatasets<
        EnterpriseJobBusinessDataService, EnterpriseJobTypeBusinessDataService,
        EnterpriseJobSubTypeBusinessDataService, EnterpriseJobContactBusinessDataService,
        EnterpriseJobGroupBusinessDataService, EnterpriseJobLocationBusinessDataService>();
}

}  // namespace tarnwell
