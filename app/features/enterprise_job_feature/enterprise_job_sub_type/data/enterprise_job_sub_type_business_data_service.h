#pragma once

#include "enterprise_job_sub_type_dataset.h"
#include "features/enterprise_job_feature/data/enterprise_job_dataset_service.h"

namespace tarnwell {

// The enterprise job sub types dataset on the download engine.
class EnterpriseJobSubTypeBusinessDataService final
    : public EnterpriseJobDatasetService<EnterpriseJobSubTypeDataset> {
public:
    using EnterpriseJobDatasetService::EnterpriseJobDatasetService;
};

}  // namespace tarnwell
