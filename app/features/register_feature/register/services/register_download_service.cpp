/*
 * Names the register datasets' services to a shared download template, which does the looking up
 * and the downloading.
 */
#include "register_download_service.h"

#include "features/data_synchronisation_management/services/located_dataset_download.h"
#include "features/register_feature/register/data/register_business_data_service.h"
#include "features/register_feature/register_contact/data/register_contact_business_data_service.h"
#include "features/register_feature/register_group/data/register_group_business_data_service.h"
#include "features/register_feature/register_location/data/register_location_business_data_service.h"
#include "features/register_feature/register_sub_type/data/register_sub_type_business_data_service.h"
#include "features/register_feature/register_type/data/register_type_business_data_service.h"

namespace tarnwell {

// Not a coroutine itself: it hands on the task that the template returns. The order of the
// template arguments is the order of the downloads and of the outcomes, so moving one changes
// which outcome belongs to which dataset.
QCoro::Task<SynchronisationOutcomes> RegisterDownloadService::attemptDownload() {
    return downloadLocatedDatasets<
        RegisterBusinessDataService, RegisterTypeBusinessDataService,
        RegisterSubTypeBusinessDataService, RegisterContactBusinessDataService,
        RegisterGroupBusinessDataService, RegisterLocationBusinessDataService>();
}

}  // namespace tarnwell
