#pragma once

#include "enterprise_job_type_dataset.h"
#include "features/enterprise_job_feature/data/enterprise_job_dataset_access.h"

namespace tarnwell {

// The enterprise job types tables in the application's database.
class EnterpriseJobTypeBusinessDataAccess final
    : public EnterpriseJobDatasetAccess<EnterpriseJobTypeDataset> {};

}  // namespace tarnwell
