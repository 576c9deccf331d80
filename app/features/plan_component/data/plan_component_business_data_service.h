#pragma once

#include <memory>

#include "features/data_synchronisation_management/data/reference_business_data_service.h"
#include "features/plan_component/data/plan_component_business_data_access.h"
#include "features/plan_component/domain/models/plan_component_model.h"
#include "features/plan_component/services/i_plan_component_lookup_service.h"
#include "generated/offline/enterprise_jobs_registers_properties_tables.h"

namespace tarnwell {

// The plan-components dataset on the download engine, at the path "plan-components", and the
// plan-component search of the forms' lookups on the same data access.
class PlanComponentBusinessDataService final
    : public ReferenceBusinessDataService<PlanComponentModel, DB_PlanComponent,
                                          DB_StagingPlanComponent>,
      public IPlanComponentLookupService {
public:
    static inline const QString kPath = QStringLiteral("plan-components");

    // A null access throws std::logic_error.
    PlanComponentBusinessDataService(std::shared_ptr<const PlanComponentBusinessDataAccess> access,
                                     std::shared_ptr<RestApiClient> restApi);

    // The ERP instance is the stored registration's; none stored throws.
    StagingValues toStagingUpdateCompanion(const PlanComponentModel& model) const override;

    // Every row of the plan-component query as a PlanComponentLookupEntry, in the entries' own
    // order. A database error fails the task unchanged.
    [[nodiscard]] QCoro::Task<quillmere::ILocalLookup::Entries> lookupPlanComponents(
        QString text, std::int64_t erpInstanceId) override;

private:
    std::shared_ptr<const PlanComponentBusinessDataAccess> planComponentDataAccess_;
};

}  // namespace tarnwell
