#pragma once

#include <vector>

#include "features/data_synchronisation_management/domain/synchronisation_failure_details_model.h"
#include "features/data_synchronisation_management/domain/synchronisation_result.h"

namespace tarnwell {

// The groups a manual synchronisation runs: jobs, job attachments, offline data.
struct DataSynchronisationGroups {
    bool syncJobData = true;
    bool syncJobAttachments = true;
    bool syncOfflineData = true;

    bool operator==(const DataSynchronisationGroups&) const = default;
};

// A state of the data management tab's synchronisation. Two states are equal when they are of
// the same kind with the same groups and progress; results and failure lines take no part.
class DataSynchronisationManagementState {
public:
    enum class Kind {
        initial,
        dataSyncing,
        dataSyncingFailureDetected,
        dataSynchronisationSuccessResult,
        dataSynchronisationFailureResult,
        dataSynchronisationFailureResultIgnore,
    };

    Kind kind() const { return kind_; }
    const DataSynchronisationGroups& groups() const { return groups_; }
    bool syncJobData() const { return groups_.syncJobData; }
    bool syncJobAttachments() const { return groups_.syncJobAttachments; }
    bool syncOfflineData() const { return groups_.syncOfflineData; }
    // From 0.0 to 1.0.
    double progress() const { return progress_; }
    // The successful tasks' results; empty except in the two result states.
    const std::vector<SynchronisationResult>& results() const { return results_; }
    // The failure lines in the order they arose; empty except in the failure result.
    const std::vector<SynchronisationFailureDetailsModel>& failureDetails() const {
        return failureDetails_;
    }

    bool operator==(const DataSynchronisationManagementState& other) const {
        return kind_ == other.kind_ && groups_ == other.groups_ && progress_ == other.progress_;
    }

protected:
    DataSynchronisationManagementState(
        Kind kind, DataSynchronisationGroups groups, double progress,
        std::vector<SynchronisationResult> results = {},
        std::vector<SynchronisationFailureDetailsModel> failureDetails = {})
        : kind_(kind),
          groups_(groups),
          progress_(progress),
          results_(std::move(results)),
          failureDetails_(std::move(failureDetails)) {}

private:
    Kind kind_;
    DataSynchronisationGroups groups_;
    double progress_;
    std::vector<SynchronisationResult> results_;
    std::vector<SynchronisationFailureDetailsModel> failureDetails_;
};

// A new driver's state: every group ticked, nothing done.
struct DataSynchronisationManagementInitial : DataSynchronisationManagementState {
    DataSynchronisationManagementInitial()
        : DataSynchronisationManagementState(Kind::initial, {}, 0.0) {}
};

struct DataSynchronisationManagementDataSyncing : DataSynchronisationManagementState {
    DataSynchronisationManagementDataSyncing(DataSynchronisationGroups groups, double progress)
        : DataSynchronisationManagementState(Kind::dataSyncing, groups, progress) {}
};

struct DataSynchronisationManagementDataSyncingFailureDetected
    : DataSynchronisationManagementState {
    explicit DataSynchronisationManagementDataSyncingFailureDetected(
        DataSynchronisationGroups groups)
        : DataSynchronisationManagementState(Kind::dataSyncingFailureDetected, groups, 1.0) {}
};

struct DataSynchronisationManagementDataSynchronisationSuccessResult
    : DataSynchronisationManagementState {
    DataSynchronisationManagementDataSynchronisationSuccessResult(
        DataSynchronisationGroups groups, std::vector<SynchronisationResult> results)
        : DataSynchronisationManagementState(Kind::dataSynchronisationSuccessResult, groups, 1.0,
                                             std::move(results)) {}
};

struct DataSynchronisationManagementDataSynchronisationFailureResult
    : DataSynchronisationManagementState {
    DataSynchronisationManagementDataSynchronisationFailureResult(
        DataSynchronisationGroups groups, std::vector<SynchronisationResult> results,
        std::vector<SynchronisationFailureDetailsModel> failureDetails)
        : DataSynchronisationManagementState(Kind::dataSynchronisationFailureResult, groups, 0.0,
                                             std::move(results), std::move(failureDetails)) {}
};

// After a failure was ignored: as a new driver's state, though of its own kind.
struct DataSynchronisationManagementDataSynchronisationFailureResultIgnore
    : DataSynchronisationManagementState {
    DataSynchronisationManagementDataSynchronisationFailureResultIgnore()
        : DataSynchronisationManagementState(Kind::dataSynchronisationFailureResultIgnore, {},
                                             0.0) {}
};

}  // namespace tarnwell
