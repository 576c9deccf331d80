/*
 * Runs the species library's download by listing its datasets as template arguments; the work
 * itself is done by downloadLocatedDatasets. Each argument is the generic data-service type under
 * which injectSpeciesServiceLocator registers a concrete service, so that function must have run
 * first. Only models and row types are included here: putting another service behind a key needs
 * no change in this list, while changing a model or row type needs the same change in both places.
 */
#include "species_download_service.h"

#include "features/data_synchronisation_management/data/business_data_service.h"
#include "features/data_synchronisation_management/services/located_dataset_download.h"
#include "features/species/data/model/regional_species/regional_species_model.h"
#include "features/species/data/model/regional_species_pest_management_status/regional_species_pest_management_status_model.h"
#include "features/species/data/model/species/species_model.h"
#include "features/species/data/model/species_habitat/species_habitat_model.h"
#include "features/species/data/model/species_name/species_name_model.h"
#include "features/species/data/model/species_reference_models.h"
#include "generated/offline/species_tables.h"

namespace tarnwell {

// Not a coroutine itself: it hands back the task that downloadLocatedDatasets makes. It is static
// and takes no argument, so the services can come only from the locator.
QCoro::Task<SynchronisationOutcomes> SpeciesDownloadService::attemptDownload() {
    // The order of the arguments sets the order of the outcomes: species comes first, habitat
    // seventh, wetland status twenty-second. A new dataset needs an entry here and a registration
    // with exactly the same model, live row and staging row, because a type that differs in one of
    // them is a different key. Seventeen entries are the short lists of
    // species_reference_datasets.h; the other five have services of their own.
    return downloadLocatedDatasets<
        BusinessDataService<SpeciesModel, DB_Species, DB_StagingSpecies>,
        BusinessDataService<SpeciesClassModel, DB_SpeciesClass, DB_StagingSpeciesClass>,
        BusinessDataService<SpeciesCommonGroupNameModel, DB_SpeciesCommonGroupName,
                            DB_StagingSpeciesCommonGroupName>,
        BusinessDataService<SpeciesConservationStatusModel, DB_SpeciesConservationStatus,
                            DB_StagingSpeciesConservationStatus>,
        BusinessDataService<SpeciesFamilyModel, DB_SpeciesFamily, DB_StagingSpeciesFamily>,
        BusinessDataService<SpeciesGenusModel, DB_SpeciesGenus, DB_StagingSpeciesGenus>,
        BusinessDataService<HabitatModel, DB_Habitat, DB_StagingHabitat>,
        BusinessDataService<SpeciesIucnCategoryModel, DB_SpeciesIucnCategory,
                            DB_StagingSpeciesIucnCategory>,
        BusinessDataService<SpeciesKingdomModel, DB_SpeciesKingdom, DB_StagingSpeciesKingdom>,
        BusinessDataService<SpeciesNationalCategoryModel, DB_SpeciesNationalCategory,
                            DB_StagingSpeciesNationalCategory>,
        BusinessDataService<SpeciesNationalThreatCategoryModel, DB_SpeciesNationalThreatCategory,
                            DB_StagingSpeciesNationalThreatCategory>,
        BusinessDataService<SpeciesOrderModel, DB_SpeciesOrder, DB_StagingSpeciesOrder>,
        BusinessDataService<SpeciesPhylumModel, DB_SpeciesPhylum, DB_StagingSpeciesPhylum>,
        BusinessDataService<RegionalSpeciesContextModel, DB_RegionalSpeciesContext,
                            DB_StagingRegionalSpeciesContext>,
        BusinessDataService<RegionalPestManagementStatusModel, DB_RegionalPestManagementStatus,
                            DB_StagingRegionalPestManagementStatus>,
        BusinessDataService<RegionalSpeciesModel, DB_RegionalSpecies, DB_StagingRegionalSpecies>,
        BusinessDataService<RegionalSpeciesPestManagementStatusModel,
                            DB_RegionalSpeciesPestManagementStatus,
                            DB_StagingRegionalSpeciesPestManagementStatus>,
        BusinessDataService<RegionalSpeciesThreatCategoryModel, DB_RegionalSpeciesThreatCategory,
                            DB_StagingRegionalSpeciesThreatCategory>,
        BusinessDataService<RegionalSpeciesThreatStatusModel, DB_RegionalSpeciesThreatStatus,
                            DB_StagingRegionalSpeciesThreatStatus>,
        BusinessDataService<SpeciesHabitatModel, DB_SpeciesHabitat, DB_StagingSpeciesHabitat>,
        BusinessDataService<SpeciesNameModel, DB_SpeciesName, DB_StagingSpeciesName>,
        BusinessDataService<SpeciesWetlandStatusModel, DB_SpeciesWetlandStatus,
                            DB_StagingSpeciesWetlandStatus>>();
}

}  // namespace tarnwell
