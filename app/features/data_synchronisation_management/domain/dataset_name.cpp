/*
 * Gives each DatasetName its two texts and finds a value again from its display name. One
 * constexpr table, indexed by the enum value, holds the texts; name and displayName read it
 * directly, and the reverse look-up walks values() and compares display names. The enum, kCount
 * and the table therefore have to change together.
 */
#include "dataset_name.h"

#include <utility>

namespace tarnwell {

namespace {

// A row's position must equal the enum value: register_ is 35, so row 35 holds "register" and
// "Register". A row put in the wrong place compiles and shifts the texts of its neighbours. With
// kCount raised but a row missing, the last entry holds null pointers; a row too many does not
// compile.
struct DatasetNameTexts {
    const char* name;
    // This text is matched against stored rows, since SyncDataAccess passes it as a query
    // argument. The spelling counts, down to the underscore in "Contact_Property".
    const char* displayName;
};

// By index.
constexpr std::array<DatasetNameTexts, DatasetName::kCount> kDatasetNameTexts{{
    {"healthAndSafety", "Health And Safety"},
    {"property", "Property"},
    {"job", "Job"},
    {"contact", "Contact"},
    {"recordClassification", "Record Classification"},
    {"location", "Location"},
    {"locationType", "Location Type"},
    {"locationTypeAttribute", "Location Type Attribute"},
    {"locationExternalRenderer", "Location External Renderer"},
    {"locationAttribute", "Location Attribute"},
    {"contactProperty", "Contact_Property"},
    {"file", "File"},
    {"habitat", "Habitat"},
    {"regionalSpecies", "Regional Species"},
    {"regionalSpeciesPestManagementStatus", "Regional Species Pest Management Status"},
    {"regionalSpeciesThreatCategory", "Regional Species Threat Category"},
    {"regionalSpeciesThreatStatus", "Regional Species Threat Status"},
    {"species", "Species"},
    {"speciesClass", "Species Class"},
    {"speciesCommonGroupName", "Species Common Group Name"},
    {"speciesConservationStatus", "Species Conservation Status"},
    {"speciesFamily", "Species Family"},
    {"speciesGenus", "Species Genus"},
    {"speciesHabitat", "Species Habitat"},
    {"speciesIucnCategory", "Species IUCN Category"},
    {"speciesKingdom", "Species Kingdom"},
    {"speciesName", "Species Name"},
    {"speciesNationalCategory", "Species National Category"},
    {"speciesNationalThreatCategory", "Species National Threat Category"},
    {"speciesOrder", "Species Order"},
    {"speciesPhylum", "Species Phylum"},
    {"speciesRegionalContext", "Species Regional Context"},
    {"speciesWetlandStatus", "Species Wetland Status"},
    {"regionalPestManagementStatus", "Regional Pest Management Status"},
    {"adhocForm", "Adhoc Form"},
    {"register", "Register"},
    {"registerContact", "Register Contact"},
    {"registerGroup", "Register Group"},
    {"registerLocation", "Register Location"},
    {"registerSubType", "Register Sub Type"},
    {"registerType", "Register Type"},
    {"enterpriseJob", "Enterprise Job"},
    {"enterpriseJobContact", "Enterprise Job Contact"},
    {"enterpriseJobGroup", "Enterprise Job Group"},
    {"enterpriseJobLocation", "Enterprise Job Location"},
    {"enterpriseJobSubType", "Enterprise Job Sub Type"},
    {"enterpriseJobType", "Enterprise Job Type"},
    {"controlRefresh", "Control Refresh"},
    {"planComponent", "Plan Component"},
    {"planComponentType", "Plan Component Type"},
    {"jobResourceBooking", "Job Resource Booking"},
}};

// Turns the positions 0 to kCount - 1 into values, so that no second list of the datasets has to
// be kept. This relies on enumerators without gaps or explicit numbers: 0 becomes healthAndSafety
// and 50 becomes jobResourceBooking.
template <std::size_t... Index>
constexpr std::array<DatasetName, DatasetName::kCount> datasetNamesInOrder(
    std::index_sequence<Index...>) {
    return {DatasetName(static_cast<DatasetName::Value>(Index))...};
}

}  // namespace

// The index is not checked, so a value cast from an int outside 0 to 50 would read past the table.
QString DatasetName::name() const {
    return QString::fromLatin1(kDatasetNameTexts[static_cast<std::size_t>(value_)].name);
}

QString DatasetName::displayName() const {
    return QString::fromLatin1(kDatasetNameTexts[static_cast<std::size_t>(value_)].displayName);
}

const std::array<DatasetName, DatasetName::kCount>& DatasetName::values() {
    // Built at compile time with static storage, so the returned reference stays valid for the
    // whole run of the program.
    static constexpr std::array<DatasetName, kCount> all =
        datasetNamesInOrder(std::make_index_sequence<kCount>());
    return all;
}

// "Location Type" yields locationType, while "location type" and the gate's "First Run", which has
// no row in the table, yield none. Each comparison builds a new QString, up to 51 for a text that
// is not found.
std::optional<DatasetName> DatasetName::getDatasetNameFromDisplayName(const QString& text) {
    for (const DatasetName value : values()) {
        if (value.displayName() == text) {
            return value;
        }
    }
    return std::nullopt;
}

}  // namespace tarnwell
