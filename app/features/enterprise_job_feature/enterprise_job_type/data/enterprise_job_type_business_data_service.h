#pragma once

#include "enterprise_job_type_dataset.h"
#include "features/enterprise_job_feature/data/enterprise_job_dataset_service.h"
#include "features/enterprise_job_feature/enterprise_job_type/domain/i_enterprise_job_type_business_data_service.h"

namespace tarnwell {

// The enterprise job types dataset on the download engine.
class EnterpriseJobTypeBusinessDataService final
    : public EnterpriseJobDatasetService<EnterpriseJobTypeDataset>,
      public IEnterpriseJobTypeBusinessDataService {
public:
    using EnterpriseJobDatasetService::EnterpriseJobDatasetService;
};

}  // namespace tarnwell
