/*
 * Wires the species feature into the service locator: data accesses, data services, the species
 * list use case and the drop-down's cubit. Registration only stores factories, and each looks up
 * what it needs when it runs, so a cubit pulls in the use case, then the species service, then its
 * data access and REST client. RestApi<Entity> is not registered here and must be in the locator
 * before the first service is built. The dataset keys have to match those that
 * SpeciesDownloadService lists.
 */
#include <memory>

#include "core/data/datasource/remote/rest_api.h"
#include "core/domain/entities/entity.h"
#include "core/utils/service_locator.h"
#include "features/species/data/regional_species_business_data_access.h"
#include "features/species/data/regional_species_business_data_service.h"
#include "features/species/data/regional_species_pest_management_status_business_data_access.h"
#include "features/species/data/regional_species_pest_management_status_business_data_service.h"
#include "features/species/data/species_business_data_access.h"
#include "features/species/data/species_business_data_service.h"
#include "features/species/data/species_habitat_business_data_access.h"
#include "features/species/data/species_habitat_business_data_service.h"
#include "features/species/data/species_name_business_data_access.h"
#include "features/species/data/species_name_business_data_service.h"
#include "features/species/data/species_reference_datasets.h"
#include "features/species/domain/usecases/get_species_list_use_case.h"
#include "features/species/presentation/cubit/species_dropdown_cubit.h"
#include "service_locator_functions.h"

namespace tarnwell {

namespace {

using SpeciesDataset = BusinessDataService<SpeciesModel, DB_Species, DB_StagingSpecies>;

// A species service of its own, on the one species data access.
std::shared_ptr<SpeciesBusinessDataService> newSpeciesService() {
    // Both lookups happen at the call, not at registration, so the data access only has to be
    // registered by the time a service is first asked for.
    return std::make_shared<SpeciesBusinessDataService>(sl().get<SpeciesBusinessDataAccess>(),
                                                        sl().get<RestApi<Entity>>());
}

// A dataset under its generic keys: the data access, then the service built on it.
template <typename Model, typename Primary, typename Staging, typename Access, typename Service>
void registerSpeciesDataset(ServiceLocator& locator) {
    using Tables = BusinessDataAccess<Primary, Staging>;
    // The locator knows Access only by its base type, keyed on the row pair. Two datasets with the
    // same Primary and Staging would claim one key, so each dataset needs a pair of its own.
    locator.registerLazySingleton<Tables>([] { return std::make_shared<Access>(); });
    // Service is built from the base-typed access that get<Tables>() returns, and is itself
    // reachable only under its generic base. The lambdas capture nothing and go through sl()
    // instead of the locator parameter, so they keep no reference to it once this function has
    // returned.
    locator.registerLazySingleton<BusinessDataService<Model, Primary, Staging>>(
        [] { return std::make_shared<Service>(sl().get<Tables>(), sl().get<RestApi<Entity>>()); });
}

}  // namespace

// Has to run before SpeciesDownloadService::attemptDownload and before the first request for the
// cubit, as both depend on keys set here.
void injectSpeciesServiceLocator() {
    ServiceLocator& locator = sl();
    // Each run of this lambda makes a new cubit, while the use case it is given is a shared
    // singleton. It may be registered ahead of that use case because the lookup waits until a
    // cubit is requested.
    locator.registerFactory<SpeciesDropdownCubit>(
        [] { return std::make_shared<SpeciesDropdownCubit>(sl().get<GetSpeciesListUseCase>()); });
    // Takes the service registered under its concrete class, so the use case does not work on the
    // download's instance.
    locator.registerLazySingleton<GetSpeciesListUseCase>([] {
        return std::make_shared<GetSpeciesListUseCase>(sl().get<SpeciesBusinessDataService>());
    });
    // The download's service and the lookups' service are two instances on one data access.
    locator.registerLazySingleton<SpeciesBusinessDataAccess>(
        [] { return std::make_shared<SpeciesBusinessDataAccess>(); });
    // registerSpeciesDataset would not fit here: it keys the data access on BusinessDataAccess of
    // the row pair, while newSpeciesService asks for SpeciesBusinessDataAccess by its concrete
    // class.
    locator.registerLazySingleton<SpeciesDataset>(&newSpeciesService);
    locator.registerLazySingleton<SpeciesBusinessDataService>(&newSpeciesService);
    // The other 21 datasets, in the order the species download runs them.
    registerSpeciesDataset<SpeciesClassModel, DB_SpeciesClass, DB_StagingSpeciesClass,
                           SpeciesClassBusinessDataAccess, SpeciesClassBusinessDataService>(
        locator);
    // The arguments go model, live row, staging row, data access, service. The rows must be the
    // ones both classes were declared with, or their pointers do not convert to the registered
    // base types.
    registerSpeciesDataset<SpeciesCommonGroupNameModel, DB_SpeciesCommonGroupName,
                           DB_StagingSpeciesCommonGroupName, SpeciesCommonGroupNameDataAccess,
                           SpeciesCommonGroupNameBusinessDataService>(locator);
    registerSpeciesDataset<SpeciesConservationStatusModel, DB_SpeciesConservationStatus,
                           DB_StagingSpeciesConservationStatus, SpeciesConservationStatusDataAccess,
                           SpeciesConservationStatusBusinessDataService>(locator);
    registerSpeciesDataset<SpeciesFamilyModel, DB_SpeciesFamily, DB_StagingSpeciesFamily,
                           SpeciesFamilyBusinessDataAccess, SpeciesFamilyBusinessDataService>(
        locator);
    registerSpeciesDataset<SpeciesGenusModel, DB_SpeciesGenus, DB_StagingSpeciesGenus,
                           SpeciesGenusDataAccess, SpeciesGenusBusinessDataService>(locator);
    registerSpeciesDataset<HabitatModel, DB_Habitat, DB_StagingHabitat, HabitatBusinessDataAccess,
                           HabitatBusinessDataService>(locator);
    registerSpeciesDataset<SpeciesIucnCategoryModel, DB_SpeciesIucnCategory,
                           DB_StagingSpeciesIucnCategory, SpeciesIucnCategoryBusinessDataAccess,
                           SpeciesIucnCategoryBusinessDataService>(locator);
    registerSpeciesDataset<SpeciesKingdomModel, DB_SpeciesKingdom, DB_StagingSpeciesKingdom,
                           SpeciesKingdomBusinessDataAccess, SpeciesKingdomBusinessDataService>(
        locator);
    registerSpeciesDataset<
        SpeciesNationalCategoryModel, DB_SpeciesNationalCategory, DB_StagingSpeciesNationalCategory,
        SpeciesNationalCategoryBusinessDataAccess, SpeciesNationalCategoryBusinessDataService>(
        locator);
    registerSpeciesDataset<SpeciesNationalThreatCategoryModel, DB_SpeciesNationalThreatCategory,
                           DB_StagingSpeciesNationalThreatCategory,
                           SpeciesNationalThreatCategoryBusinessDataAccess,
                           SpeciesNationalThreatCategoryBusinessDataService>(locator);
    registerSpeciesDataset<SpeciesOrderModel, DB_SpeciesOrder, DB_StagingSpeciesOrder,
                           SpeciesOrderBusinessDataAccess, SpeciesOrderBusinessDataService>(
        locator);
    registerSpeciesDataset<SpeciesPhylumModel, DB_SpeciesPhylum, DB_StagingSpeciesPhylum,
                           SpeciesPhylumBusinessDataAccess, SpeciesPhylumBusinessDataService>(
        locator);
    // The access class puts "Species" before "Regional" and the other four types the reverse; they
    // still belong to one dataset, tied by the same row pair.
    registerSpeciesDataset<
        RegionalSpeciesContextModel, DB_RegionalSpeciesContext, DB_StagingRegionalSpeciesContext,
        SpeciesRegionalContextBusinessDataAccess, RegionalSpeciesContextBusinessDataService>(
        locator);
    registerSpeciesDataset<RegionalPestManagementStatusModel, DB_RegionalPestManagementStatus,
                           DB_StagingRegionalPestManagementStatus,
                           RegionalPestManagementStatusBusinessDataAccess,
                           RegionalPestManagementStatusBusinessDataService>(locator);
    // This dataset and the next take their classes from headers of their own, not from
    // species_reference_datasets.h; the short lists resume with the threat category.
    registerSpeciesDataset<RegionalSpeciesModel, DB_RegionalSpecies, DB_StagingRegionalSpecies,
                           RegionalSpeciesBusinessDataAccess, RegionalSpeciesBusinessDataService>(
        locator);
    registerSpeciesDataset<RegionalSpeciesPestManagementStatusModel,
                           DB_RegionalSpeciesPestManagementStatus,
                           DB_StagingRegionalSpeciesPestManagementStatus,
                           RegionalSpeciesPestManagementStatusBusinessDataAccess,
                           RegionalSpeciesPestManagementStatusBusinessDataService>(locator);
    registerSpeciesDataset<RegionalSpeciesThreatCategoryModel, DB_RegionalSpeciesThreatCategory,
                           DB_StagingRegionalSpeciesThreatCategory,
                           RegionalSpeciesThreatCategoryBusinessDataAccess,
                           RegionalSpeciesThreatCategoryBusinessDataService>(locator);
    registerSpeciesDataset<RegionalSpeciesThreatStatusModel, DB_RegionalSpeciesThreatStatus,
                           DB_StagingRegionalSpeciesThreatStatus,
                           RegionalSpeciesThreatStatusBusinessDataAccess,
                           RegionalSpeciesThreatStatusBusinessDataService>(locator);
    // The links between species and habitats, on other rows and keys than the HabitatModel
    // registration above, which holds the habitats themselves.
    registerSpeciesDataset<SpeciesHabitatModel, DB_SpeciesHabitat, DB_StagingSpeciesHabitat,
                           SpeciesHabitatBusinessDataAccess, SpeciesHabitatBusinessDataService>(
        locator);
    registerSpeciesDataset<SpeciesNameModel, DB_SpeciesName, DB_StagingSpeciesName,
                           SpeciesNameBusinessDataAccess, SpeciesNameBusinessDataService>(locator);
    // Completes the 22 keys of the download together with SpeciesDataset. The compiler does not
    // compare this function with the download's list, so a key left out here shows up only at run
    // time, when the download looks for it.
    registerSpeciesDataset<SpeciesWetlandStatusModel, DB_SpeciesWetlandStatus,
                           DB_StagingSpeciesWetlandStatus, SpeciesWetlandStatusDataAccess,
                           SpeciesWetlandStatusBusinessDataService>(locator);
}

}  // namespace tarnwell
