/*
 * Downloads the plan components and their types by naming both service classes to the shared
 * dataset download; the order of the template arguments is the order of the outcomes.
 */
#include "plan_component_download_service.h"

#include "features/data_synchronisation_management/services/located_dataset_download.h"
#include "features/plan_component/data/plan_component_business_data_service.h"
#include "features/plan_component/data/plan_component_type_business_data_service.h"
#include "quillmere/src/core/value.h"

namespace tarnwell {

QCoro::Task<SynchronisationOutcomes> PlanComponentDownloadService::attemptDownload() {
    return downloadLocatedDatasets<PlanComponentBusinessDataService,
                                   PlanComponentTypeBusinessDataService>();
}

}  // namespace tarnwell
