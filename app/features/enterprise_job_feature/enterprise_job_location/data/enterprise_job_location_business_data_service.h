#pragma once

#include "enterprise_job_location_dataset.h"
#include "features/enterprise_job_feature/data/enterprise_job_dataset_service.h"

namespace tarnwell {

// The enterprise job locations dataset on the download engine.
class EnterpriseJobLocationBusinessDataService final
    : public EnterpriseJobDatasetService<EnterpriseJobLocationDataset> {
public:
    using EnterpriseJobDatasetService::EnterpriseJobDatasetService;
};

}  // namespace tarnwell
