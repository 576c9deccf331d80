#pragma once

#include "enterprise_job_group_dataset.h"
#include "features/enterprise_job_feature/data/enterprise_job_dataset_service.h"

namespace tarnwell {

// The enterprise job groups dataset on the download engine.
class EnterpriseJobGroupBusinessDataService final
    : public EnterpriseJobDatasetService<EnterpriseJobGroupDataset> {
public:
    using EnterpriseJobDatasetService::EnterpriseJobDatasetService;
};

}  // namespace tarnwell
