#pragma once

#include "enterprise_job_sub_type_dataset.h"
#include "features/enterprise_job_feature/data/enterprise_job_dataset_access.h"

namespace tarnwell {

// The enterprise job sub types tables in the application's database.
class EnterpriseJobSubTypeBusinessDataAccess final
    : public EnterpriseJobDatasetAccess<EnterpriseJobSubTypeDataset> {};

}  // namespace tarnwell
