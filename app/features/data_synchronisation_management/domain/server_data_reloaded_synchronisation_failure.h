#pragma once

#include "core/error/i_failure.h"
#include "dataset_name.h"

namespace tarnwell {

// The server reloaded a dataset since its last download, so an incremental download cannot
// continue; the drivers turn this one failure into a correction that forces a full download.
// The dataset it names takes no part in equality, like every other addition to a failure.
class ServerDataReloadedSynchronisationFailure final
    : public FailureBase<ServerDataReloadedSynchronisationFailure> {
public:
    static constexpr const char* kClassName = "ServerDataReloadedSynchronisationFailure";
    ServerDataReloadedSynchronisationFailure(DatasetName datasetName, QString message,
                                             QString detail = {})
        : FailureBase(std::move(message), std::move(detail)), datasetName_(datasetName) {}

    DatasetName datasetName() const { return datasetName_; }

private:
    DatasetName datasetName_;
};

}  // namespace tarnwell
