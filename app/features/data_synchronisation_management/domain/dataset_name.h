#pragma once

#include <QString>
#include <array>
#include <optional>

namespace tarnwell {

// The things a synchronisation handles: the reference datasets, the jobs, the file information
// and the registration's control refresh. A value's text form is its display name, which is
// also the display_name of its dataset_schema row (controlRefresh has none).
class DatasetName {
public:
    // In declaration order: a value's position is its index. A name that is a C++ keyword has a
    // trailing underscore here only.
    enum Value : int {
        healthAndSafety,
        property,
        job,
        contact,
        recordClassification,
        location,
        locationType,
        locationTypeAttribute,
        locationExternalRenderer,
        locationAttribute,
        contactProperty,
        file,
        habitat,
        regionalSpecies,
        regionalSpeciesPestManagementStatus,
        regionalSpeciesThreatCategory,
        regionalSpeciesThreatStatus,
        species,
        speciesClass,
        speciesCommonGroupName,
        speciesConservationStatus,
        speciesFamily,
        speciesGenus,
        speciesHabitat,
        speciesIucnCategory,
        speciesKingdom,
        speciesName,
        speciesNationalCategory,
        speciesNationalThreatCategory,
        speciesOrder,
        speciesPhylum,
        speciesRegionalContext,
        speciesWetlandStatus,
        regionalPestManagementStatus,
        adhocForm,
        register_,
        registerContact,
        registerGroup,
        registerLocation,
        registerSubType,
        registerType,
        enterpriseJob,
        enterpriseJobContact,
        enterpriseJobGroup,
        enterpriseJobLocation,
        enterpriseJobSubType,
        enterpriseJobType,
        controlRefresh,
        planComponent,
        planComponentType,
        jobResourceBooking,
    };
    static constexpr int kCount = 51;

    constexpr DatasetName(Value value) : value_(value) {}  // NOLINT: implicit by design

    constexpr operator Value() const { return value_; }  // NOLINT: for switch statements
    constexpr int index() const { return value_; }
    // The value's own name ("register" for register_).
    QString name() const;
    QString displayName() const;
    QString toString() const { return displayName(); }

    static const std::array<DatasetName, kCount>& values();
    // The first value whose display name is exactly the text (case-sensitive), or none.
    static std::optional<DatasetName> getDatasetNameFromDisplayName(const QString& text);

private:
    Value value_;
};

}  // namespace tarnwell
