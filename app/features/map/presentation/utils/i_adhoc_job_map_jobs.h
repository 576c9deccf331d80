#pragma once

#include <cstdint>

namespace tarnwell {

// What the map does with its jobs while an adhoc job is made: each call starts its work and
// returns without waiting for it.
class IAdhocJobMapJobs {
public:
    virtual ~IAdhocJobMapJobs() = default;

    // Selects and shows the job layer.
    virtual void switchJobLayerOn() = 0;
    virtual void refreshJobList() = 0;
    virtual void refreshJobLayer() = 0;
    // Selects the job on the job layer as a tap on its marker does.
    virtual void selectJob(std::int64_t jobId) = 0;
};

}  // namespace tarnwell
