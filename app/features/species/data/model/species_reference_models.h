#pragma once

#include "species_reference_model.h"

namespace tarnwell {

// The records of the seventeen short lists of the species library, each its own class.
struct HabitatModel final : SpeciesReferenceRecord<HabitatModel> {};
struct RegionalPestManagementStatusModel final
    : SpeciesReferenceRecord<RegionalPestManagementStatusModel> {};
struct RegionalSpeciesThreatCategoryModel final
    : SpeciesReferenceRecord<RegionalSpeciesThreatCategoryModel> {};
struct RegionalSpeciesThreatStatusModel final
    : SpeciesReferenceRecord<RegionalSpeciesThreatStatusModel> {};
struct SpeciesClassModel final : SpeciesReferenceRecord<SpeciesClassModel> {};
struct SpeciesCommonGroupNameModel final : SpeciesReferenceRecord<SpeciesCommonGroupNameModel> {};
struct SpeciesConservationStatusModel final
    : SpeciesReferenceRecord<SpeciesConservationStatusModel> {};
struct SpeciesFamilyModel final : SpeciesReferenceRecord<SpeciesFamilyModel> {};
struct SpeciesGenusModel final : SpeciesReferenceRecord<SpeciesGenusModel> {};
struct SpeciesIucnCategoryModel final : SpeciesReferenceRecord<SpeciesIucnCategoryModel> {};
struct SpeciesKingdomModel final : SpeciesReferenceRecord<SpeciesKingdomModel> {};
struct SpeciesNationalCategoryModel final : SpeciesReferenceRecord<SpeciesNationalCategoryModel> {};
struct SpeciesNationalThreatCategoryModel final
    : SpeciesReferenceRecord<SpeciesNationalThreatCategoryModel> {};
struct SpeciesOrderModel final : SpeciesReferenceRecord<SpeciesOrderModel> {};
struct SpeciesPhylumModel final : SpeciesReferenceRecord<SpeciesPhylumModel> {};
struct SpeciesWetlandStatusModel final : SpeciesReferenceRecord<SpeciesWetlandStatusModel> {};

// The one list record that also writes itself as JSON.
struct RegionalSpeciesContextModel final : SpeciesReferenceRecord<RegionalSpeciesContextModel> {
    // "id", "status", "isActive", "name", in this order: what fromJson reads.
    Json toJson() const;
};

}  // namespace tarnwell
