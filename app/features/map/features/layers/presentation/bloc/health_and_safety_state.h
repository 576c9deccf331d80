#pragma once

#include <QString>

namespace tarnwell {

// Where the map's health-and-safety layer is. The records themselves stay in the dataset
// service; the layer views read them there when the status tells them to.
enum class HealthAndSafetyStatus {
    initial,
    loading,
    onMapLoadedSuccess,
    onTap,
    onTapLoadedSuccess,
    onTapObjectNotFound,
    onItemDeselected,
    failure,
};

// "HealthAndSafetyStatus." and the value's name.
QString toString(HealthAndSafetyStatus status);

// The state of HealthAndSafetyBloc; equal when the statuses are.
struct HealthAndSafetyState {
    HealthAndSafetyStatus status = HealthAndSafetyStatus::initial;

    HealthAndSafetyState copyWith(HealthAndSafetyStatus next) const { return {next}; }
    bool operator==(const HealthAndSafetyState&) const = default;
};

}  // namespace tarnwell
