#pragma once

#include "enterprise_job_location_dataset.h"
#include "features/enterprise_job_feature/data/enterprise_job_dataset_access.h"

namespace tarnwell {

// The enterprise job locations tables in the application's database.
class EnterpriseJobLocationBusinessDataAccess final
    : public EnterpriseJobDatasetAccess<EnterpriseJobLocationDataset> {};

}  // namespace tarnwell
