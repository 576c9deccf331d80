#pragma once

#include <QString>
#include <cstdint>
#include <optional>

#include "core/utils/json.h"
#include "features/data_synchronisation_management/data/models/business_data_model.h"

namespace tarnwell {

// One species of the species library as the server sends it. The twelve ids name rows of the
// library's short lists; nothing checks that those rows exist.
struct SpeciesModel : BusinessDataModel {
    bool isActive = false;
    QString uniqueKey;
    std::optional<std::int64_t> classId;
    std::optional<std::int64_t> conservationStatusId;
    std::optional<std::int64_t> commonGroupNameId;
    std::optional<std::int64_t> familyId;
    std::optional<std::int64_t> genusId;
    std::optional<std::int64_t> iucnCategoryId;
    std::optional<std::int64_t> kingdomId;
    std::optional<std::int64_t> nationalCategoryId;
    std::optional<std::int64_t> nationalThreatCategoryId;
    std::optional<std::int64_t> orderId;
    std::optional<std::int64_t> phylumId;
    std::optional<std::int64_t> wetlandStatusId;
    std::optional<QString> code;
    std::optional<QString> nationalVegetationCode;
    // Text identifiers, not numbers.
    std::optional<QString> organismsRegisterId;
    std::optional<QString> scientificName;
    std::optional<QString> threatClassificationSystemId;
    bool freshWaterDependent = false;
    bool highlyMobileFauna = false;
    bool nationalPestPlantAccord = false;
    bool notifiableOrganism = false;
    bool unwantedOrganism = false;

    // Required: "id", "isActive", "uniqueKey" and the five flags (JSON keys without "is").
    // Required keys missing or null, or any value of another JSON kind, throw JsonTypeError
    // naming the first such key; keys it does not know are ignored.
    static SpeciesModel fromJson(const Json& json);
};

}  // namespace tarnwell
