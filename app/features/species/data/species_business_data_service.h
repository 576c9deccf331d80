#pragma once

#include <memory>

#include "features/data_synchronisation_management/data/reference_business_data_service.h"
#include "features/species/data/model/species/species_model.h"
#include "features/species/data/species_business_data_access.h"
#include "features/species/services/i_species_lookup_service.h"
#include "generated/offline/species_tables.h"

namespace tarnwell {

// The species dataset on the download engine, at the path "species-library/species", and the
// species search of the forms' lookups on the same data access.
class SpeciesBusinessDataService final
    : public ReferenceBusinessDataService<SpeciesModel, DB_Species, DB_StagingSpecies>,
      public ISpeciesLookupService {
public:
    static inline const QString kPath = QStringLiteral("species-library/species");

    SpeciesBusinessDataService(std::shared_ptr<const SpeciesBusinessDataAccess> access,
                               std::shared_ptr<RestApiClient> restApi);

    // The ERP instance is the stored registration's; none stored throws std::logic_error.
    StagingValues toStagingUpdateCompanion(const SpeciesModel& model) const override;

    // One entry for each common and each Māori name among the rows of the species query, and
    // one named by the scientific name for each row of a species with neither; at most 50,
    // sorted by name regardless of case. A name whose type is neither "Common" nor "Maori"
    // counts as a name without a type, so it is skipped, and the lookup reports that once to
    // the crash reporter. A database error fails the task unchanged.
    [[nodiscard]] QCoro::Task<quillmere::ILocalLookup::Entries> lookupSpecies(
        QString text, std::int64_t erpInstanceId) override;

    // The same instance as the one the download uses.
    const std::shared_ptr<const SpeciesBusinessDataAccess>& speciesDataAccess() const {
        return speciesDataAccess_;
    }

private:
    std::shared_ptr<const SpeciesBusinessDataAccess> speciesDataAccess_;
};

}  // namespace tarnwell
