/*
 * Binds each short list of the species library to its row types, tables, dataset name and REST
 * path, with hardly any logic of its own. A list has a pair of classes: a data access with an
 * empty body, set up wholly by its template arguments, and a service that inherits its staging
 * step from SpeciesReferenceBusinessDataService. An entry becomes a staging row through
 * toStagingUpdateCompanion and then a live row; only the regional context changes that second
 * step. The two classes of a pair do not name each other: they share a row pair, and
 * injectSpeciesServiceLocator joins them.
 */
#pragma once

#include "features/species/data/model/species_reference_models.h"
#include "features/species/data/species_dataset_business_data_access.h"
#include "features/species/data/species_reference_business_data_service.h"
#include "generated/offline/species_tables.h"

namespace tarnwell {

// The seventeen short lists of the species library, in the order the species download runs
// them: for each its data access and its data service, named as the server's datasets are.

class SpeciesClassBusinessDataAccess final
    : public SpeciesDatasetBusinessDataAccess<DB_SpeciesClass, DB_StagingSpeciesClass,
                                              DatasetName::speciesClass, &DB::species_class,
                                              &DB::staging_species_class> {};

// The class passes itself as the first template argument so that the base constructor can read its
// kPath. When a list is added by copying a pair, a first argument left unchanged would make the
// new service use the old list's path.
class SpeciesClassBusinessDataService final
    : public SpeciesReferenceBusinessDataService<SpeciesClassBusinessDataService, SpeciesClassModel,
                                                 DB_SpeciesClass, DB_StagingSpeciesClass> {
public:
    // Has to stay public, because the base template reads it as Service::kPath and is not a
    // friend. The base converts it with QString::fromLatin1, so the text must be Latin-1. The
    // inherited constructor below takes just the data access and the REST client; the path is not
    // a parameter.
    static constexpr const char* kPath = "species-library/class";
    using SpeciesReferenceBusinessDataService::SpeciesReferenceBusinessDataService;
};

// The template arguments go live row, staging row, dataset name, live table, staging table. Keep
// live before staging in both pairs.
class SpeciesCommonGroupNameDataAccess final
    : public SpeciesDatasetBusinessDataAccess<
          DB_SpeciesCommonGroupName, DB_StagingSpeciesCommonGroupName,
          DatasetName::speciesCommonGroupName, &DB::species_common_group_name,
          &DB::staging_species_common_group_name> {};

// The two row types must be the same as in the data access above, since the locator hands this
// service the access registered for exactly that pair.
class SpeciesCommonGroupNameBusinessDataService final
    : public SpeciesReferenceBusinessDataService<
          SpeciesCommonGroupNameBusinessDataService, SpeciesCommonGroupNameModel,
          DB_SpeciesCommonGroupName, DB_StagingSpeciesCommonGroupName> {
public:
    // The path has no species prefix, though the class, row and table names do, so it cannot be
    // derived from them.
    static constexpr const char* kPath = "species-library/common-group-name";
    using SpeciesReferenceBusinessDataService::SpeciesReferenceBusinessDataService;
};

// Named without "Business", like the common group name, genus and wetland status accesses. Only
// the name differs: the base template is the same as for the other lists.
class SpeciesConservationStatusDataAccess final
    : public SpeciesDatasetBusinessDataAccess<
          DB_SpeciesConservationStatus, DB_StagingSpeciesConservationStatus,
          DatasetName::speciesConservationStatus, &DB::species_conservation_status,
          &DB::staging_species_conservation_status> {};

// With ERP instance 3 stored, an active entry named "Vulnerable" is staged as its id, that name,
// true and erpInstanceId 3; whatever else the model holds is not staged.
class SpeciesConservationStatusBusinessDataService final
    : public SpeciesReferenceBusinessDataService<
          SpeciesConservationStatusBusinessDataService, SpeciesConservationStatusModel,
          DB_SpeciesConservationStatus, DB_StagingSpeciesConservationStatus> {
public:
    static constexpr const char* kPath = "species-library/conservation-status";
    using SpeciesReferenceBusinessDataService::SpeciesReferenceBusinessDataService;
};

// With nothing declared in the body, behaviour can be changed for this list alone only by adding
// an override here; a change in the base template reaches the other lists too.
class SpeciesFamilyBusinessDataAccess final
    : public SpeciesDatasetBusinessDataAccess<DB_SpeciesFamily, DB_StagingSpeciesFamily,
                                              DatasetName::speciesFamily, &DB::species_family,
                                              &DB::staging_species_family> {};

// The inherited staging step asks for the ERP instance before it returns, so without a stored one
// it throws and gives no half-filled values for a family.
class SpeciesFamilyBusinessDataService final
    : public SpeciesReferenceBusinessDataService<SpeciesFamilyBusinessDataService,
                                                 SpeciesFamilyModel, DB_SpeciesFamily,
                                                 DB_StagingSpeciesFamily> {
public:
    static constexpr const char* kPath = "species-library/family";
    using SpeciesReferenceBusinessDataService::SpeciesReferenceBusinessDataService;
};

class SpeciesGenusDataAccess final
    : public SpeciesDatasetBusinessDataAccess<DB_SpeciesGenus, DB_StagingSpeciesGenus,
                                              DatasetName::speciesGenus, &DB::species_genus,
                                              &DB::staging_species_genus> {};

// The ERP instance is read again for each entry that is staged and is not kept in the service, so
// a service built earlier still follows the registration stored at that moment.
class SpeciesGenusBusinessDataService final
    : public SpeciesReferenceBusinessDataService<SpeciesGenusBusinessDataService, SpeciesGenusModel,
                                                 DB_SpeciesGenus, DB_StagingSpeciesGenus> {
public:
    static constexpr const char* kPath = "species-library/genus";
    using SpeciesReferenceBusinessDataService::SpeciesReferenceBusinessDataService;
};

// The habitats themselves. Row types and tables carry no species prefix here, which sets them
// apart from the species_habitat ones.
class HabitatBusinessDataAccess final
    : public SpeciesDatasetBusinessDataAccess<DB_Habitat, DB_StagingHabitat, DatasetName::habitat,
                                              &DB::habitat, &DB::staging_habitat> {};

// Stages a habitat's id, name and active flag only. Which species live in which habitat is a
// separate dataset, staged by SpeciesHabitatBusinessDataService with a speciesId and a habitatId.
class HabitatBusinessDataService final
    : public SpeciesReferenceBusinessDataService<HabitatBusinessDataService, HabitatModel,
                                                 DB_Habitat, DB_StagingHabitat> {
public:
    // Differs from the link dataset's "species-library/species-habitat" in the last segment only;
    // the two return different models and must not be swapped.
    static constexpr const char* kPath = "species-library/habitat";
    using SpeciesReferenceBusinessDataService::SpeciesReferenceBusinessDataService;
};

class SpeciesIucnCategoryBusinessDataAccess final
    : public SpeciesDatasetBusinessDataAccess<
          DB_SpeciesIucnCategory, DB_StagingSpeciesIucnCategory, DatasetName::speciesIucnCategory,
          &DB::species_iucn_category, &DB::staging_species_iucn_category> {};

// Separate from the national category and national threat category lists below, with rows, tables
// and a path of its own.
class SpeciesIucnCategoryBusinessDataService final
    : public SpeciesReferenceBusinessDataService<SpeciesIucnCategoryBusinessDataService,
                                                 SpeciesIucnCategoryModel, DB_SpeciesIucnCategory,
                                                 DB_StagingSpeciesIucnCategory> {
public:
    static constexpr const char* kPath = "species-library/iucn-category";
    using SpeciesReferenceBusinessDataService::SpeciesReferenceBusinessDataService;
};

class SpeciesKingdomBusinessDataAccess final
    : public SpeciesDatasetBusinessDataAccess<DB_SpeciesKingdom, DB_StagingSpeciesKingdom,
                                              DatasetName::speciesKingdom, &DB::species_kingdom,
                                              &DB::staging_species_kingdom> {};

// Kingdom, phylum, class, order, family and genus are staged as independent flat lists: the shared
// staging step sets no parent id, so a staged genus does not say which family it belongs to.
class SpeciesKingdomBusinessDataService final
    : public SpeciesReferenceBusinessDataService<SpeciesKingdomBusinessDataService,
                                                 SpeciesKingdomModel, DB_SpeciesKingdom,
                                                 DB_StagingSpeciesKingdom> {
public:
    static constexpr const char* kPath = "species-library/kingdom";
    using SpeciesReferenceBusinessDataService::SpeciesReferenceBusinessDataService;
};

// Its tables differ from those of the next pair only by the missing "threat", so check all five
// arguments together when editing either one.
class SpeciesNationalCategoryBusinessDataAccess final
    : public SpeciesDatasetBusinessDataAccess<
          DB_SpeciesNationalCategory, DB_StagingSpeciesNationalCategory,
          DatasetName::speciesNationalCategory, &DB::species_national_category,
          &DB::staging_species_national_category> {};

// The model type is part of the key the service is registered and downloaded under, so replacing
// it means changing species_injection.cpp and species_download_service.cpp as well.
class SpeciesNationalCategoryBusinessDataService final
    : public SpeciesReferenceBusinessDataService<
          SpeciesNationalCategoryBusinessDataService, SpeciesNationalCategoryModel,
          DB_SpeciesNationalCategory, DB_StagingSpeciesNationalCategory> {
public:
    static constexpr const char* kPath = "species-library/national-category";
    using SpeciesReferenceBusinessDataService::SpeciesReferenceBusinessDataService;
};

class SpeciesNationalThreatCategoryBusinessDataAccess final
    : public SpeciesDatasetBusinessDataAccess<
          DB_SpeciesNationalThreatCategory, DB_StagingSpeciesNationalThreatCategory,
          DatasetName::speciesNationalThreatCategory, &DB::species_national_threat_category,
          &DB::staging_species_national_threat_category> {};

class SpeciesNationalThreatCategoryBusinessDataService final
    : public SpeciesReferenceBusinessDataService<
          SpeciesNationalThreatCategoryBusinessDataService, SpeciesNationalThreatCategoryModel,
          DB_SpeciesNationalThreatCategory, DB_StagingSpeciesNationalThreatCategory> {
public:
    // The longer of two similar paths: "national-category" belongs to the list before this one.
    static constexpr const char* kPath = "species-library/national-threat-category";
    using SpeciesReferenceBusinessDataService::SpeciesReferenceBusinessDataService;
};

class SpeciesOrderBusinessDataAccess final
    : public SpeciesDatasetBusinessDataAccess<DB_SpeciesOrder, DB_StagingSpeciesOrder,
                                              DatasetName::speciesOrder, &DB::species_order,
                                              &DB::staging_species_order> {};

// Runs after the national lists and before phylum. The download's order comes from the argument
// list in SpeciesDownloadService, so moving this class does not change it.
class SpeciesOrderBusinessDataService final
    : public SpeciesReferenceBusinessDataService<SpeciesOrderBusinessDataService, SpeciesOrderModel,
                                                 DB_SpeciesOrder, DB_StagingSpeciesOrder> {
public:
    static constexpr const char* kPath = "species-library/order";
    using SpeciesReferenceBusinessDataService::SpeciesReferenceBusinessDataService;
};

class SpeciesPhylumBusinessDataAccess final
    : public SpeciesDatasetBusinessDataAccess<DB_SpeciesPhylum, DB_StagingSpeciesPhylum,
                                              DatasetName::speciesPhylum, &DB::species_phylum,
                                              &DB::staging_species_phylum> {};

class SpeciesPhylumBusinessDataService final
    : public SpeciesReferenceBusinessDataService<SpeciesPhylumBusinessDataService,
                                                 SpeciesPhylumModel, DB_SpeciesPhylum,
                                                 DB_StagingSpeciesPhylum> {
public:
    static constexpr const char* kPath = "species-library/phylum";
    using SpeciesReferenceBusinessDataService::SpeciesReferenceBusinessDataService;
};

// The word order varies within this one dataset: the access class and the DatasetName say species
// regional context, while the rows, tables, model and service say regional species context. Search
// for both when changing it.
class SpeciesRegionalContextBusinessDataAccess final
    : public SpeciesDatasetBusinessDataAccess<
          DB_RegionalSpeciesContext, DB_StagingRegionalSpeciesContext,
          DatasetName::speciesRegionalContext, &DB::regional_species_context,
          &DB::staging_regional_species_context> {};

// Its live rows take the ERP instance from the stored registration at the copy, not from the
// staging row.
class RegionalSpeciesContextBusinessDataService final
    : public SpeciesReferenceBusinessDataService<
          RegionalSpeciesContextBusinessDataService, RegionalSpeciesContextModel,
          DB_RegionalSpeciesContext, DB_StagingRegionalSpeciesContext> {
public:
    // A third spelling of the same dataset, with no "species" in the last segment.
    static constexpr const char* kPath = "species-library/regional-context";
    using SpeciesReferenceBusinessDataService::SpeciesReferenceBusinessDataService;

    // No ERP instance stored throws std::logic_error.
    PrimaryValues toPrimaryUpdateCompanion(
        const DB_StagingRegionalSpeciesContext& row) const override;
    // Must stay false while toPrimaryUpdateCompanion changes a field. A plain copy of the staged
    // row would carry over its erpInstanceId and miss the stored registration's.
    bool convertsStagedRowsByCopy() const override { return false; }
};

// The statuses to choose from, as a short list. The statuses given to regional species are another
// dataset, with the rows DB_RegionalSpeciesPestManagementStatus.
class RegionalPestManagementStatusBusinessDataAccess final
    : public SpeciesDatasetBusinessDataAccess<
          DB_RegionalPestManagementStatus, DB_StagingRegionalPestManagementStatus,
          DatasetName::regionalPestManagementStatus, &DB::regional_pest_management_status,
          &DB::staging_regional_pest_management_status> {};

// Does not override toPrimaryUpdateCompanion, so unlike the regional context it keeps the engine's
// own conversion from staging to live rows.
class RegionalPestManagementStatusBusinessDataService final
    : public SpeciesReferenceBusinessDataService<
          RegionalPestManagementStatusBusinessDataService, RegionalPestManagementStatusModel,
          DB_RegionalPestManagementStatus, DB_StagingRegionalPestManagementStatus> {
public:
    static constexpr const char* kPath = "species-library/regional-pest-management-status";
    using SpeciesReferenceBusinessDataService::SpeciesReferenceBusinessDataService;
};

// The download runs two other datasets between the previous list and this one: regional species
// and their pest management statuses, which have services of their own.
class RegionalSpeciesThreatCategoryBusinessDataAccess final
    : public SpeciesDatasetBusinessDataAccess<
          DB_RegionalSpeciesThreatCategory, DB_StagingRegionalSpeciesThreatCategory,
          DatasetName::regionalSpeciesThreatCategory, &DB::regional_species_threat_category,
          &DB::staging_regional_species_threat_category> {};

class RegionalSpeciesThreatCategoryBusinessDataService final
    : public SpeciesReferenceBusinessDataService<
          RegionalSpeciesThreatCategoryBusinessDataService, RegionalSpeciesThreatCategoryModel,
          DB_RegionalSpeciesThreatCategory, DB_StagingRegionalSpeciesThreatCategory> {
public:
    // Drops the "species" of the class and table names, whereas the pest management status path
    // above matches its names word for word.
    static constexpr const char* kPath = "species-library/regional-threat-category";
    using SpeciesReferenceBusinessDataService::SpeciesReferenceBusinessDataService;
};

// Threat status and threat category are two lists with separate tables; their names differ in the
// last word only.
class RegionalSpeciesThreatStatusBusinessDataAccess final
    : public SpeciesDatasetBusinessDataAccess<
          DB_RegionalSpeciesThreatStatus, DB_StagingRegionalSpeciesThreatStatus,
          DatasetName::regionalSpeciesThreatStatus, &DB::regional_species_threat_status,
          &DB::staging_regional_species_threat_status> {};

class RegionalSpeciesThreatStatusBusinessDataService final
    : public SpeciesReferenceBusinessDataService<
          RegionalSpeciesThreatStatusBusinessDataService, RegionalSpeciesThreatStatusModel,
          DB_RegionalSpeciesThreatStatus, DB_StagingRegionalSpeciesThreatStatus> {
public:
    static constexpr const char* kPath = "species-library/regional-threat-status";
    using SpeciesReferenceBusinessDataService::SpeciesReferenceBusinessDataService;
};

// Last in the download, after the species habitat and species name datasets, which are not short
// lists and so are not declared here.
class SpeciesWetlandStatusDataAccess final
    : public SpeciesDatasetBusinessDataAccess<
          DB_SpeciesWetlandStatus, DB_StagingSpeciesWetlandStatus,
          DatasetName::speciesWetlandStatus, &DB::species_wetland_status,
          &DB::staging_species_wetland_status> {};

class SpeciesWetlandStatusBusinessDataService final
    : public SpeciesReferenceBusinessDataService<SpeciesWetlandStatusBusinessDataService,
                                                 SpeciesWetlandStatusModel, DB_SpeciesWetlandStatus,
                                                 DB_StagingSpeciesWetlandStatus> {
public:
    // The path adds "indicator", a word that the class, row and table names do not have.
    static constexpr const char* kPath = "species-library/wetland-indicator-status";
    using SpeciesReferenceBusinessDataService::SpeciesReferenceBusinessDataService;
};

}  // namespace tarnwell
