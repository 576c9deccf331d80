#pragma once

#include "features/data_synchronisation_management/data/reference_business_data_service.h"
#include "features/plan_component/domain/models/plan_component_type_model.h"
#include "generated/offline/enterprise_jobs_registers_properties_tables.h"

namespace tarnwell {

// The plan-component-types dataset on the download engine, at the path "plan-component-types".
class PlanComponentTypeBusinessDataService
    : public ReferenceBusinessDataService<PlanComponentTypeModel, DB_PlanComponentType,
                                          DB_StagingPlanComponentType> {
public:
    static inline const QString kPath = QStringLiteral("plan-component-types");

    PlanComponentTypeBusinessDataService(std::shared_ptr<const DataAccess> access,
                                         std::shared_ptr<RestApiClient> restApi)
        : ReferenceBusinessDataService(std::move(access), std::move(restApi), kPath) {}

    // The ERP instance is the stored registration's; none stored throws.
    StagingValues toStagingUpdateCompanion(const PlanComponentTypeModel& model) const override;
};

}  // namespace tarnwell
