/*
 * Builds the live regional-context values from the staging row; erpInstanceId is set after
 * fromStaging, so the stored registration's instance wins.
 */
#include "species_reference_datasets.h"

namespace tarnwell {

RegionalSpeciesContextBusinessDataService::PrimaryValues
RegionalSpeciesContextBusinessDataService::toPrimaryUpdateCompanion(
    const DB_StagingRegionalSpeciesContext& row) const {
    PrimaryValues values = PrimaryValues::fromStaging(row);
    values.erpInstanceId = business_data_service::currentErpInstanceId();
    return values;
}

}  // namespace tarnwell
