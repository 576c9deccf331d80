#pragma once

#include <QCoroTask>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

#include "features/species/data/species_dataset_business_data_access.h"
#include "generated/offline/species_tables.h"

namespace tarnwell {

// One row of the species lookup: a species with the active name, family and kingdom of its ERP
// instance joined to it, each absent where none was found.
struct SpeciesLookupRow {
    DB_Species species;
    std::optional<DB_SpeciesName> name;
    std::optional<DB_SpeciesFamily> family;
    std::optional<DB_SpeciesKingdom> kingdom;
};

// The species dataset's tables, and the species query of the forms' lookups.
class SpeciesBusinessDataAccess final
    : public SpeciesDatasetBusinessDataAccess<DB_Species, DB_StagingSpecies, DatasetName::species,
                                              &DB::species, &DB::staging_species> {
public:
    static constexpr int kLookupLimit = 50;

    // Species of the ERP instance, inactive ones included, whose name, scientific name, family
    // or kingdom is LIKE the text: at its start for a text of one character or none, anywhere
    // for a longer one. The text is bound as it stands, so "%" and "_" act as wildcards and
    // only ASCII letters match regardless of case. At most 50 rows, in code-point order of the
    // name, rows without one first. A database error fails the task.
    [[nodiscard]] QCoro::Task<std::vector<SpeciesLookupRow>> lookupSpecies(
        QString text, std::int64_t erpInstanceId) const;

    // The LIKE pattern of a search text.
    static QString searchPattern(const QString& text);
};

}  // namespace tarnwell
