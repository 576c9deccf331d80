#pragma once

#include "enterprise_job_group_dataset.h"
#include "features/enterprise_job_feature/data/enterprise_job_dataset_access.h"

namespace tarnwell {

// The enterprise job groups tables in the application's database.
class EnterpriseJobGroupBusinessDataAccess final
    : public EnterpriseJobDatasetAccess<EnterpriseJobGroupDataset> {};

}  // namespace tarnwell
