/*
 * Defines the page of an enterprise job by giving the shared LinkedRecordRootContainer template
 * its model class, its label and the model's group, type and sub type fields.
 */
#pragma once

#include "features/enterprise_job_feature/enterprise_job/domain/models/enterprise_job_map_location_model.h"
#include "features/location_feature/location/presentation/widgets/linked_record_root_container.h"

namespace tarnwell {

// The page of a map location that stands for an enterprise job.
class EnterpriseJobDetailsRootContainer final
    : public LinkedRecordRootContainer<EnterpriseJobDetailsRootContainer,
                                       EnterpriseJobMapLocationModel> {
public:
    static inline const QString kDataLabel = QStringLiteral("Job Data");

    // Pointers to members, not values: each names a field and needs a model object to be read
    // from. Renaming the field in the model stops the build here.
    static constexpr auto kGroup = &EnterpriseJobMapLocationModel::enterpriseJobGroup;
    static constexpr auto kType = &EnterpriseJobMapLocationModel::enterpriseJobType;
    static constexpr auto kSubType = &EnterpriseJobMapLocationModel::enterpriseJobSubType;

    using LinkedRecordRootContainer::LinkedRecordRootContainer;
};

}  // namespace tarnwell
