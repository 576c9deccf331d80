#pragma once

#include "enterprise_job_contact_dataset.h"
#include "features/enterprise_job_feature/data/enterprise_job_dataset_service.h"

namespace tarnwell {

// The enterprise job contacts dataset on the download engine.
class EnterpriseJobContactBusinessDataService final
    : public EnterpriseJobDatasetService<EnterpriseJobContactDataset> {
public:
    using EnterpriseJobDatasetService::EnterpriseJobDatasetService;
};

}  // namespace tarnwell
