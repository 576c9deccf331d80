#pragma once

#include <vector>

#include "features/data_synchronisation_management/domain/synchronisation_failure_details_model.h"
#include "features/data_synchronisation_management/domain/synchronisation_result.h"

namespace tarnwell {

// A state of the first-run synchronisation. Two states are equal when they are of the same kind
// with the same progress; the failure result's lists take no part.
class OnboardingDataSynchronisationState {
public:
    enum class Kind {
        initial,
        syncing,
        successDetected,
        syncSuccessResult,
        syncFailureDetected,
        syncFailureResult,
    };

    Kind kind() const { return kind_; }
    // From 0.0 to 1.0.
    double progress() const { return progress_; }
    // The successful tasks' results; empty except in the failure result.
    const std::vector<SynchronisationResult>& results() const { return results_; }
    // One entry per failed task in the run's order; empty except in the failure result.
    const std::vector<SynchronisationFailureDetailsModel>& failureDetails() const {
        return failureDetails_;
    }

    bool operator==(const OnboardingDataSynchronisationState& other) const {
        return kind_ == other.kind_ && progress_ == other.progress_;
    }

protected:
    OnboardingDataSynchronisationState(
        Kind kind, double progress, std::vector<SynchronisationResult> results = {},
        std::vector<SynchronisationFailureDetailsModel> failureDetails = {})
        : kind_(kind),
          progress_(progress),
          results_(std::move(results)),
          failureDetails_(std::move(failureDetails)) {}

private:
    Kind kind_;
    double progress_;
    std::vector<SynchronisationResult> results_;
    std::vector<SynchronisationFailureDetailsModel> failureDetails_;
};

// Nothing started yet.
struct OnboardingDataSynchronisationInitial : OnboardingDataSynchronisationState {
    OnboardingDataSynchronisationInitial()
        : OnboardingDataSynchronisationState(Kind::initial, 0.0) {}
};

struct OnboardingDataSynchronisationSyncing : OnboardingDataSynchronisationState {
    explicit OnboardingDataSynchronisationSyncing(double progress)
        : OnboardingDataSynchronisationState(Kind::syncing, progress) {}
};

// Every task succeeded; shown for a second.
struct OnboardingDataSynchronisationSuccessDetected : OnboardingDataSynchronisationState {
    OnboardingDataSynchronisationSuccessDetected()
        : OnboardingDataSynchronisationState(Kind::successDetected, 1.0) {}
};

struct OnboardingDataSynchronisationSyncSuccessResult : OnboardingDataSynchronisationState {
    OnboardingDataSynchronisationSyncSuccessResult()
        : OnboardingDataSynchronisationState(Kind::syncSuccessResult, 1.0) {}
};

// At least one task failed; shown for a second.
struct OnboardingDataSynchronisationSyncFailureDetected : OnboardingDataSynchronisationState {
    OnboardingDataSynchronisationSyncFailureDetected()
        : OnboardingDataSynchronisationState(Kind::syncFailureDetected, 1.0) {}
};

struct OnboardingDataSynchronisationSyncFailureResult : OnboardingDataSynchronisationState {
    OnboardingDataSynchronisationSyncFailureResult(
        std::vector<SynchronisationResult> results,
        std::vector<SynchronisationFailureDetailsModel> failureDetails)
        : OnboardingDataSynchronisationState(Kind::syncFailureResult, 1.0, std::move(results),
                                             std::move(failureDetails)) {}
};

}  // namespace tarnwell
