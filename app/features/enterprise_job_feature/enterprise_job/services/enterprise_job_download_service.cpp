#include "enterprise_job_download_service.h"

#include <memory>

#include "core/utils/service_locator.h"
#include "features/enterprise_job_feature/enterprise_job/data/enterprise_job_business_data_service.h"
#include "features/enterprise_job_feature/enterprise_job_contact/data/enterprise_job_contact_business_data_service.h"
#include "features/enterprise_job_feature/enterprise_job_group/data/enterprise_job_group_business_data_service.h"
#include "features/enterprise_job_feature/enterprise_job_location/data/enterprise_job_location_business_data_service.h"
#include "features/enterprise_job_feature/enterprise_job_sub_type/data/enterprise_job_sub_type_business_data_service.h"
#include "features/enterprise_job_feature/enterprise_job_type/data/enterprise_job_type_business_data_service.h"

namespace tarnwell {

namespace {

// The service is held until its download has ended.
template <typename Service>
QCoro::Task<SynchronisationOutcome> downloadWith() {
    const std::shared_ptr<Service> service = sl().get<Service>();
    SynchronisationOutcome outcome = co_await service->attemptDownload();
    co_return outcome;
}

}  // namespace

QCoro::Task<std::vector<SynchronisationOutcome>> EnterpriseJobDownloadService::attemptDownload() {
    std::vector<SynchronisationOutcome> outcomes;
    outcomes.reserve(6);
    outcomes.push_back(co_await downloadWith<EnterpriseJobBusinessDataService>());
    outcomes.push_back(co_await downloadWith<EnterpriseJobTypeBusinessDataService>());
    outcomes.push_back(co_await downloadWith<EnterpriseJobSubTypeBusinessDataService>());
    outcomes.push_back(co_await downloadWith<EnterpriseJobContactBusinessDataService>());
    outcomes.push_back(co_await downloadWith<EnterpriseJobGroupBusinessDataService>());
    outcomes.push_back(co_await downloadWith<EnterpriseJobLocationBusinessDataService>());
    co_return outcomes;
}

}  // namespace tarnwell
