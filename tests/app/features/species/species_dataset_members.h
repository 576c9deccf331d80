/*
 * Lists the species datasets with the names, table and sample record expected of each, and gives
 * tests one interface to run them through. In speciesMembers(), bindingOf() hides the concrete
 * types of a dataset behind SpeciesDatasetBinding, so a single loop can serve them all. Naming,
 * reading, staging and copying use data access and service objects made on the spot with a null
 * REST client. The request, path and download methods go through the service locator instead and
 * see what is registered there. stage() has to run before copyToLive(), because the staging table
 * is the only link between them.
 */
#pragma once

#include <cxxabi.h>

#include <QString>
#include <QStringList>
#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "core/data/datasource/remote/rest_api.h"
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
#include "quillmere/src/core/value.h"
#include "task_outcome.h"

namespace tarnwell::testing {

// The name of the object's most derived class, without its namespace.
template <typename T>
std::string classNameOf(const T& object) {
    int status = 0;
    // For a polymorphic object typeid gives the run-time type, so a service seen through a base
    // reference is still named by its own class. With a null buffer the function allocates the
    // result with malloc and the caller owns it. A null result means failure, and the raw type
    // name is used instead.
    char* demangled = abi::__cxa_demangle(typeid(object).name(), nullptr, nullptr, &status);
    std::string name = demangled != nullptr ? demangled : typeid(object).name();
    // Freed only after the text has been copied into name; free accepts the null of a failed call.
    std::free(demangled);
    // Only the part after the last separator is kept, so tarnwell::testing::Sample gives Sample.
    // The 2 added below steps over both colons.
    const auto scope = name.rfind("::");
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

// What the tests do with one species dataset, whatever its classes.
class SpeciesDatasetBinding {
public:
    virtual ~SpeciesDatasetBinding() = default;

    // Of instances made here, not through the locator.
    virtual std::string dataAccessClass() const = 0;
    // Names the class the binding was built with, while registeredServiceClass() names the one the
    // locator hands out.
    virtual std::string dataServiceClass() const = 0;
    virtual DatasetName datasetName() const = 0;
    // The record through the service's reader; a bad record throws.
    virtual void read(const Json& record) const = 0;
    // The record read, converted and written into the staging table.
    virtual void stage(const Json& record) const = 0;
    // Every staged row through the service's copy into the live table.
    virtual void copyToLive() const = 0;
    // The same table object on every read.
    virtual bool stagingTableIsShared() const = 0;

    // Through the locator, by the generic keys the species download uses.
    virtual bool isServiceCreated() const = 0;
    virtual bool isDataAccessCreated() const = 0;
    // The pointer is untyped because the concrete types differ between datasets. It serves to
    // compare identity, and it keeps the object alive while the caller holds it.
    virtual std::shared_ptr<const void> requestService() const = 0;
    virtual std::shared_ptr<const void> requestDataAccess() const = 0;
    // The data access inside the registered service, as a plain address without ownership, to be
    // compared with the result of requestDataAccess().
    virtual const void* heldDataAccess() const = 0;
    virtual const RestApiClient* restApi() const = 0;
    virtual QString path() const = 0;
    // Names the class found behind the generic key, so a registration with another class shows up.
    virtual std::string registeredServiceClass() const = 0;
    // Unlike stage(), which is handed a ready record, this runs the registered service's own
    // download.
    virtual SynchronisationOutcome download() const = 0;
};

// Carries out the interface for one set of types. Access and Service are built directly, while the
// generic Tables and Dataset serve as locator keys, so those requests do not name the concrete
// classes. The types must fit together: Service has to accept a shared Access and turn a record
// into a Model, the Model into staging values, and a Staging row into live values.
template <typename Model, typename Primary, typename Staging, typename Access, typename Service>
class SpeciesDatasetBindingOf final : public SpeciesDatasetBinding {
public:
    using Tables = BusinessDataAccess<Primary, Staging>;
    using Dataset = BusinessDataService<Model, Primary, Staging>;

    std::string dataAccessClass() const override { return classNameOf(Access()); }
    std::string dataServiceClass() const override { return classNameOf(service()); }
    DatasetName datasetName() const override { return Access().datasetName(); }
    // The model is dropped, since all that matters is whether the conversion throws. No insert is
    // made here.
    void read(const Json& record) const override { (void)service().toBusinessDataModel(record); }
    // Takes one record from JSON to model, from model to staging values, and hands those to the
    // insert as a list of one. A record the reader refuses throws before the insert is called.
    void stage(const Json& record) const override {
        const auto access = std::make_shared<Access>();
        const Service converter(access, nullptr);
        const auto staged = finish(access->insertStagingTable(
            {converter.toStagingUpdateCompanion(converter.toBusinessDataModel(record))}));
        // The insert can report failure as a left value, which is easy to overlook. Turning it
        // into an exception keeps a test from going on as if the record had been staged.
        if (staged.isLeft()) {
            throw std::runtime_error(staged.left().message().toStdString());
        }
    }
    // Reads whatever the staging table holds, not just what the last stage() wrote, so rows left
    // from earlier calls are copied too. With nothing staged the insert is still called, with an
    // empty list.
    void copyToLive() const override {
        const auto access = std::make_shared<Access>();
        const Service converter(access, nullptr);
        std::vector<typename Tables::PrimaryValues> live;
        for (const Staging& row : finish(access->getAllStagingTableObjects())) {
            // All rows are converted before the single insert below, so an exception from any
            // conversion means the insert is not reached.
            live.push_back(converter.toPrimaryUpdateCompanion(row));
        }
        finish(access->insertPrimaryTable(std::move(live)));
    }
    bool stagingTableIsShared() const override {
        // Compares the tables returned by two separate Access objects. Both temporaries live until
        // the comparison is done, so a table held as an ordinary member would show two different
        // addresses, and equal addresses mean that both objects refer to one table.
        return &Access().stagingTable() == &Access().stagingTable();
    }

    bool isServiceCreated() const override { return sl().isCreated<Dataset>(); }
    bool isDataAccessCreated() const override { return sl().isCreated<Tables>(); }
    std::shared_ptr<const void> requestService() const override {
        const auto held = sl().get<Dataset>();
        // The aliasing constructor shares ownership with held but stores the address of the most
        // derived object, which is what dynamic_cast to a void pointer yields. Two requests for
        // the same object therefore give equal pointers, whichever base it is seen through. The
        // cast needs a polymorphic type.
        return {held, dynamic_cast<const void*>(held.get())};
    }
    std::shared_ptr<const void> requestDataAccess() const override {
        const auto held = sl().get<Tables>();
        // Brought to the same form as in heldDataAccess(), so that the two addresses can be
        // compared directly.
        return {held, dynamic_cast<const void*>(held.get())};
    }
    const void* heldDataAccess() const override {
        // Cast to the most derived object, because the address of a base part may differ from that
        // of the whole. Nothing is kept alive for the caller, so the address is of use only while
        // its owner exists.
        return dynamic_cast<const void*>(&sl().get<Dataset>()->dataAccess());
    }
    const RestApiClient* restApi() const override { return sl().get<Dataset>()->restApi().get(); }
    QString path() const override { return sl().get<Dataset>()->path(); }
    std::string registeredServiceClass() const override {
        // The pointer is dereferenced so that typeid sees the service and not the smart pointer
        // around it.
        return classNameOf(*sl().get<Dataset>());
    }
    SynchronisationOutcome download() const override {
        return finish(sl().get<Dataset>()->attemptDownload());
    }

private:
    // Makes a new data access and service on each call, for methods that need only the service.
    // stage() and copyToLive() build their own pair because they also call the access themselves.
    // The REST client is null, so these services are only for work that stays off the network.
    static Service service() { return Service(std::make_shared<Access>(), nullptr); }
};

// One species dataset: its names, its identity in the seeded dataset table, where it comes from
// and goes, and a record that sets every key.
struct SpeciesMember {
    // Written without the namespace, as classNameOf() returns it. It has to be spelled out because
    // the names follow no single pattern: SpeciesGenusDataAccess lacks the word Business that
    // SpeciesFamilyBusinessDataAccess has.
    std::string dataAccessClass;
    std::string dataServiceClass;
    // Tests also use this name to single out speciesRegionalContext, whose live rows take their
    // instance at the copy and not at staging.
    std::string datasetName;
    QString displayName;
    // The id of the dataset's row in dataset_schema. The ids run from 150 to 171 but not in list
    // order: habitat, the seventh entry, has 150.
    std::int64_t datasetId;
    QString path;
    // The live table. The staging table has the same name with staging_ in front, so
    // species_schema goes with staging_species_schema.
    QString table;
    // Each live column other than erp_instance_id has to find its key here, so adding a column to
    // a table means adding a key to this record.
    Json full;
    // The keys without which a record is refused.
    std::vector<std::string> required;
    // Copies of a member share one binding, which holds no data of its own.
    std::shared_ptr<const SpeciesDatasetBinding> binding;
};

template <typename Model, typename Primary, typename Staging, typename Access, typename Service>
std::shared_ptr<const SpeciesDatasetBinding> bindingOf() {
    return std::make_shared<SpeciesDatasetBindingOf<Model, Primary, Staging, Access, Service>>();
}

// A record of the short lists' shape.
inline Json referenceRecord(std::int64_t id, const char* name) {
    // The braces make an object and not an array, because each element is a pair that starts with
    // a string. The keys must stay the same as in referenceKeys(), which lists them as required.
    return {{"id", id}, {"status", "Active"}, {"isActive", true}, {"name", name}};
}

// All four keys are required, so for the datasets that use this list a minimal record has the same
// content as the full one. The static list outlives the call, which the returned reference depends
// on.
inline const std::vector<std::string>& referenceKeys() {
    static const std::vector<std::string> keys{"id", "status", "isActive", "name"};
    return keys;
}

// The 22 datasets in the order they are registered and downloaded.
inline std::vector<SpeciesMember> speciesMembers() {
    // The twelve ids from classId to wetlandStatusId hold the different values 1 to 12, so two
    // columns filled the wrong way round would be noticed. For the same reason uniqueKey and code
    // differ in case. The five flags at the end include both true and false.
    const Json species = {{"id", 501},
                          {"isActive", true},
                          {"uniqueKey", "agaaus"},
                          {"classId", 1},
                          {"conservationStatusId", 2},
                          {"commonGroupNameId", 3},
                          {"familyId", 4},
                          {"genusId", 5},
                          {"iucnCategoryId", 6},
                          {"kingdomId", 7},
                          {"nationalCategoryId", 8},
                          {"nationalThreatCategoryId", 9},
                          {"orderId", 10},
                          {"phylumId", 11},
                          {"wetlandStatusId", 12},
                          {"code", "AGAAUS"},
                          {"nationalVegetationCode", "AGAAUS-NV"},
                          {"organismsRegisterId", "6b8a1d4e-2c1a"},
                          {"scientificName", "Agathis australis"},
                          {"threatClassificationSystemId", "NZTCS-2018"},
                          {"freshWaterDependent", true},
                          {"highlyMobileFauna", false},
                          {"nationalPestPlantAccord", true},
                          {"notifiableOrganism", false},
                          {"unwantedOrganism", true}};
    // Only nameType is missing from the required keys of this dataset, so a minimal record must
    // leave just that column null.
    const Json name = {{"id", 601},          {"speciesId", 501}, {"nameType", "Common"},
                       {"status", "Active"}, {"isActive", true}, {"name", "Kauri"}};
    // All five keys are required, so the minimal record loses nothing.
    const Json habitat = {{"id", 701},
                          {"isActive", true},
                          {"speciesId", 501},
                          {"speciesUniqueKey", "agaaus"},
                          {"habitatId", 1}};
    // The three regional ids are optional and differ from one another, 3, 2 and 1, so a swap
    // shows. The flag regionallyDistinctive is required, like the flags of a species.
    const Json regional = {{"id", 801},
                           {"isActive", true},
                           {"uniqueKey", "agaaus"},
                           {"regionalContextId", 3},
                           {"regionalThreatCategoryId", 2},
                           {"regionalThreatStatusId", 1},
                           {"regionallyDistinctive", true}};
    // Only id and isActive are required here, so the minimal record drops the species key and both
    // of the other ids.
    const Json pest = {{"id", 901},
                       {"isActive", true},
                       {"speciesUniqueKey", "trivul"},
                       {"regionalSpeciesId", 803},
                       {"regionalPestManagementStatusId", 1}};
    // A flag may not be left out: the reader has to refuse a record without it, whereas an id such
    // as classId may be absent.
    const std::vector<std::string> flags{"freshWaterDependent", "highlyMobileFauna",
                                         "nationalPestPlantAccord", "notifiableOrganism",
                                         "unwantedOrganism"};
    // Ends up with eight keys, these three and the five flags, out of the 25 in the record. The
    // columns of the other 17 must be null when a minimal record is stored.
    std::vector<std::string> speciesRequired{"id", "isActive", "uniqueKey"};
    speciesRequired.insert(speciesRequired.end(), flags.begin(), flags.end());
    // Each entry fills SpeciesMember by position, so its values must follow the order of the
    // fields there. The order of the entries matters too, since a test takes index 6 and expects
    // habitat. Adding a dataset also changes the count of 22 that is checked. The short-list
    // records carry the ids 1 to 17 in list order, and the five larger records have ids of their
    // own from 501 to 901.
    return {
        {"SpeciesBusinessDataAccess", "SpeciesBusinessDataService", "species", "Species", 155,
         "species-library/species", "species_schema", species, speciesRequired,
         bindingOf<SpeciesModel, DB_Species, DB_StagingSpecies, SpeciesBusinessDataAccess,
                   SpeciesBusinessDataService>()},
        {"SpeciesClassBusinessDataAccess", "SpeciesClassBusinessDataService", "speciesClass",
         "Species Class", 156, "species-library/class", "species_class_schema",
         referenceRecord(1, "Pinopsida"), referenceKeys(),
         bindingOf<SpeciesClassModel, DB_SpeciesClass, DB_StagingSpeciesClass,
                   SpeciesClassBusinessDataAccess, SpeciesClassBusinessDataService>()},
        {"SpeciesCommonGroupNameDataAccess", "SpeciesCommonGroupNameBusinessDataService",
         "speciesCommonGroupName", "Species Common Group Name", 157,
         "species-library/common-group-name", "species_common_group_name_schema",
         referenceRecord(2, "Conifers"), referenceKeys(),
         bindingOf<SpeciesCommonGroupNameModel, DB_SpeciesCommonGroupName,
                   DB_StagingSpeciesCommonGroupName, SpeciesCommonGroupNameDataAccess,
                   SpeciesCommonGroupNameBusinessDataService>()},
        {"SpeciesConservationStatusDataAccess", "SpeciesConservationStatusBusinessDataService",
         "speciesConservationStatus", "Species Conservation Status", 158,
         "species-library/conservation-status", "species_conservation_status_schema",
         referenceRecord(3, "At risk"), referenceKeys(),
         bindingOf<SpeciesConservationStatusModel, DB_SpeciesConservationStatus,
                   DB_StagingSpeciesConservationStatus, SpeciesConservationStatusDataAccess,
                   SpeciesConservationStatusBusinessDataService>()},
        {"SpeciesFamilyBusinessDataAccess", "SpeciesFamilyBusinessDataService", "speciesFamily",
         "Species Family", 159, "species-library/family", "species_family_schema",
         referenceRecord(4, "Araucariaceae"), referenceKeys(),
         bindingOf<SpeciesFamilyModel, DB_SpeciesFamily, DB_StagingSpeciesFamily,
                   SpeciesFamilyBusinessDataAccess, SpeciesFamilyBusinessDataService>()},
        {"SpeciesGenusDataAccess", "SpeciesGenusBusinessDataService", "speciesGenus",
         "Species Genus", 160, "species-library/genus", "species_genus_schema",
         referenceRecord(5, "Agathis"), referenceKeys(),
         bindingOf<SpeciesGenusModel, DB_SpeciesGenus, DB_StagingSpeciesGenus,
                   SpeciesGenusDataAccess, SpeciesGenusBusinessDataService>()},
        {"HabitatBusinessDataAccess", "HabitatBusinessDataService", "habitat", "Habitat", 150,
         "species-library/habitat", "habitat_schema", referenceRecord(6, "Forest"), referenceKeys(),
         bindingOf<HabitatModel, DB_Habitat, DB_StagingHabitat, HabitatBusinessDataAccess,
                   HabitatBusinessDataService>()},
        {"SpeciesIucnCategoryBusinessDataAccess", "SpeciesIucnCategoryBusinessDataService",
         "speciesIucnCategory", "Species IUCN Category", 162, "species-library/iucn-category",
         "species_iucn_category_schema", referenceRecord(7, "Least Concern"), referenceKeys(),
         bindingOf<SpeciesIucnCategoryModel, DB_SpeciesIucnCategory, DB_StagingSpeciesIucnCategory,
                   SpeciesIucnCategoryBusinessDataAccess,
                   SpeciesIucnCategoryBusinessDataService>()},
        {"SpeciesKingdomBusinessDataAccess", "SpeciesKingdomBusinessDataService", "speciesKingdom",
         "Species Kingdom", 163, "species-library/kingdom", "species_kingdom_schema",
         referenceRecord(8, "Plantae"), referenceKeys(),
         bindingOf<SpeciesKingdomModel, DB_SpeciesKingdom, DB_StagingSpeciesKingdom,
                   SpeciesKingdomBusinessDataAccess, SpeciesKingdomBusinessDataService>()},
        {"SpeciesNationalCategoryBusinessDataAccess", "SpeciesNationalCategoryBusinessDataService",
         "speciesNationalCategory", "Species National Category", 165,
         "species-library/national-category", "species_national_category_schema",
         referenceRecord(9, "Endemic"), referenceKeys(),
         bindingOf<SpeciesNationalCategoryModel, DB_SpeciesNationalCategory,
                   DB_StagingSpeciesNationalCategory, SpeciesNationalCategoryBusinessDataAccess,
                   SpeciesNationalCategoryBusinessDataService>()},
        {"SpeciesNationalThreatCategoryBusinessDataAccess",
         "SpeciesNationalThreatCategoryBusinessDataService", "speciesNationalThreatCategory",
         "Species National Threat Category", 166, "species-library/national-threat-category",
         "species_national_threat_category_schema", referenceRecord(10, "At Risk – Declining"),
         referenceKeys(),
         bindingOf<SpeciesNationalThreatCategoryModel, DB_SpeciesNationalThreatCategory,
                   DB_StagingSpeciesNationalThreatCategory,
                   SpeciesNationalThreatCategoryBusinessDataAccess,
                   SpeciesNationalThreatCategoryBusinessDataService>()},
        {"SpeciesOrderBusinessDataAccess", "SpeciesOrderBusinessDataService", "speciesOrder",
         "Species Order", 167, "species-library/order", "species_order_schema",
         referenceRecord(11, "Pinales"), referenceKeys(),
         bindingOf<SpeciesOrderModel, DB_SpeciesOrder, DB_StagingSpeciesOrder,
                   SpeciesOrderBusinessDataAccess, SpeciesOrderBusinessDataService>()},
        {"SpeciesPhylumBusinessDataAccess", "SpeciesPhylumBusinessDataService", "speciesPhylum",
         "Species Phylum", 168, "species-library/phylum", "species_phylum_schema",
         referenceRecord(12, "Tracheophyta"), referenceKeys(),
         bindingOf<SpeciesPhylumModel, DB_SpeciesPhylum, DB_StagingSpeciesPhylum,
                   SpeciesPhylumBusinessDataAccess, SpeciesPhylumBusinessDataService>()},
        {"SpeciesRegionalContextBusinessDataAccess", "RegionalSpeciesContextBusinessDataService",
         "speciesRegionalContext", "Species Regional Context", 169,
         "species-library/regional-context", "regional_species_context_schema",
         referenceRecord(13, "Waikato"), referenceKeys(),
         bindingOf<RegionalSpeciesContextModel, DB_RegionalSpeciesContext,
                   DB_StagingRegionalSpeciesContext, SpeciesRegionalContextBusinessDataAccess,
                   RegionalSpeciesContextBusinessDataService>()},
        {"RegionalPestManagementStatusBusinessDataAccess",
         "RegionalPestManagementStatusBusinessDataService", "regionalPestManagementStatus",
         "Regional Pest Management Status", 171, "species-library/regional-pest-management-status",
         "regional_pest_management_status_schema", referenceRecord(14, "Eradication"),
         referenceKeys(),
         bindingOf<RegionalPestManagementStatusModel, DB_RegionalPestManagementStatus,
                   DB_StagingRegionalPestManagementStatus,
                   RegionalPestManagementStatusBusinessDataAccess,
                   RegionalPestManagementStatusBusinessDataService>()},
        {"RegionalSpeciesBusinessDataAccess",
         "RegionalSpeciesBusinessDataService",
         "regionalSpecies",
         "Regional Species",
         151,
         "species-library/regional-species",
         "regional_species_schema",
         regional,
         {"id", "isActive", "uniqueKey", "regionallyDistinctive"},
         bindingOf<RegionalSpeciesModel, DB_RegionalSpecies, DB_StagingRegionalSpecies,
                   RegionalSpeciesBusinessDataAccess, RegionalSpeciesBusinessDataService>()},
        {"RegionalSpeciesPestManagementStatusBusinessDataAccess",
         "RegionalSpeciesPestManagementStatusBusinessDataService",
         "regionalSpeciesPestManagementStatus",
         "Regional Species Pest Management Status",
         152,
         "species-library/regional-species-pest-management-status",
         "regional_species_pest_management_status_schema",
         pest,
         {"id", "isActive"},
         bindingOf<RegionalSpeciesPestManagementStatusModel, DB_RegionalSpeciesPestManagementStatus,
                   DB_StagingRegionalSpeciesPestManagementStatus,
                   RegionalSpeciesPestManagementStatusBusinessDataAccess,
                   RegionalSpeciesPestManagementStatusBusinessDataService>()},
        {"RegionalSpeciesThreatCategoryBusinessDataAccess",
         "RegionalSpeciesThreatCategoryBusinessDataService", "regionalSpeciesThreatCategory",
         "Regional Species Threat Category", 153, "species-library/regional-threat-category",
         "regional_species_threat_category_schema", referenceRecord(15, "Regionally at risk"),
         referenceKeys(),
         bindingOf<RegionalSpeciesThreatCategoryModel, DB_RegionalSpeciesThreatCategory,
                   DB_StagingRegionalSpeciesThreatCategory,
                   RegionalSpeciesThreatCategoryBusinessDataAccess,
                   RegionalSpeciesThreatCategoryBusinessDataService>()},
        {"RegionalSpeciesThreatStatusBusinessDataAccess",
         "RegionalSpeciesThreatStatusBusinessDataService", "regionalSpeciesThreatStatus",
         "Regional Species Threat Status", 154, "species-library/regional-threat-status",
         "regional_species_threat_status_schema", referenceRecord(16, "Declining"), referenceKeys(),
         bindingOf<RegionalSpeciesThreatStatusModel, DB_RegionalSpeciesThreatStatus,
                   DB_StagingRegionalSpeciesThreatStatus,
                   RegionalSpeciesThreatStatusBusinessDataAccess,
                   RegionalSpeciesThreatStatusBusinessDataService>()},
        {"SpeciesHabitatBusinessDataAccess",
         "SpeciesHabitatBusinessDataService",
         "speciesHabitat",
         "Species Habitat",
         161,
         "species-library/species-habitat",
         "species_habitat_schema",
         habitat,
         {"id", "isActive", "speciesId", "speciesUniqueKey", "habitatId"},
         bindingOf<SpeciesHabitatModel, DB_SpeciesHabitat, DB_StagingSpeciesHabitat,
                   SpeciesHabitatBusinessDataAccess, SpeciesHabitatBusinessDataService>()},
        {"SpeciesNameBusinessDataAccess",
         "SpeciesNameBusinessDataService",
         "speciesName",
         "Species Name",
         164,
         "species-library/species-name",
         "species_name_schema",
         name,
         {"id", "speciesId", "status", "isActive", "name"},
         bindingOf<SpeciesNameModel, DB_SpeciesName, DB_StagingSpeciesName,
                   SpeciesNameBusinessDataAccess, SpeciesNameBusinessDataService>()},
        {"SpeciesWetlandStatusDataAccess", "SpeciesWetlandStatusBusinessDataService",
         "speciesWetlandStatus", "Species Wetland Status", 170,
         "species-library/wetland-indicator-status", "species_wetland_status_schema",
         referenceRecord(17, "Obligate wetland"), referenceKeys(),
         bindingOf<SpeciesWetlandStatusModel, DB_SpeciesWetlandStatus,
                   DB_StagingSpeciesWetlandStatus, SpeciesWetlandStatusDataAccess,
                   SpeciesWetlandStatusBusinessDataService>()},
    };
}

// Their paths, in the same order.
inline QStringList speciesPaths() {
    // Built from the member list on each call, so a dataset added or moved there changes the paths
    // with it and no second list has to be kept in step.
    QStringList paths;
    for (const SpeciesMember& member : speciesMembers()) {
        paths << member.path;
    }
    return paths;
}

}  // namespace tarnwell::testing
