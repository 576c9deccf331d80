#pragma once

#include "enterprise_job_contact_dataset.h"
#include "features/enterprise_job_feature/data/enterprise_job_dataset_access.h"

namespace tarnwell {

// The enterprise job contacts tables in the application's database.
class EnterpriseJobContactBusinessDataAccess final
    : public EnterpriseJobDatasetAccess<EnterpriseJobContactDataset> {};

}  // namespace tarnwell
