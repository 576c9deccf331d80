#pragma once

#include "features/data_synchronisation_management/data/reference_business_data_service.h"
#include "features/plan_component/domain/models/plan_component_model.h"
#include "generated/offline/enterprise_jobs_registers_properties_tables.h"

namespace tarnwell {

// The plan-components dataset on the download engine, at the path "plan-components".
class PlanComponentBusinessDataService
    : public ReferenceBusinessDataService<PlanComponentModel, DB_PlanComponent,
                                          DB_StagingPlanComponent> {
public:
    static inline const QString kPath = QStringLiteral("plan-components");

    PlanComponentBusinessDataService(std::shared_ptr<const DataAccess> access,
                                     std::shared_ptr<RestApiClient> restApi)
        : ReferenceBusinessDataService(std::move(access), std::move(restApi), kPath) {}

    // The ERP instance is the stored registration's; none stored throws.
    StagingValues toStagingUpdateCompanion(const PlanComponentModel& model) const override;
};

}  // namespace tarnwell
