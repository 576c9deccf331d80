#pragma once

#include <QString>

namespace tarnwell {

// Where the map's job layer is: reloading its jobs, or selecting one. onTapClose and
// onReSelectJob are reacted to by the job layer but emitted by nothing here.
enum class JobSelectionStatus {
    initial,
    loading,
    onMapLoadedSuccess,
    onTap,
    onTapLoadedSuccess,
    onTapObjectNotFound,
    onTapClose,
    onReSelectJob,
};

// "JobSelectionStatus." and the value's name.
QString toString(JobSelectionStatus status);

// The state of JobSelectionCubit; equal when the statuses are.
struct JobSelectionState {
    JobSelectionStatus status = JobSelectionStatus::initial;

    JobSelectionState copyWith(JobSelectionStatus next) const { return {next}; }
    bool operator==(const JobSelectionState&) const = default;
};

}  // namespace tarnwell
