/*
 * Names the two services as template arguments of the shared located-dataset download; their order
 * here is the order of the runs and of the two outcomes.
 */
#include "property_download_service.h"

#include "features/contact/data/contact_property_business_data_service.h"
#include "features/data_synchronisation_management/services/located_dataset_download.h"
#include "features/property/data/property_business_data_service.h"

namespace tarnwell {

QCoro::Task<SynchronisationOutcomes> PropertyDownloadService::attemptDownload() {
    return downloadLocatedDatasets<PropertyBusinessDataService,
                                   ContactPropertyBusinessDataService>();
}

}  // namespace tarnwell
