#pragma once

#include "core/presentation/state/state_holder.h"
#include "job_location_map_filter_state.h"

namespace tarnwell {

// Which groups of a job's locations the job location maps show; one for the whole run, so a
// choice carries over from one job's map to the next until it is set again. Not stored.
class JobLocationMapFilterCubit : public StateHolder<JobLocationMapFilterState> {
public:
    JobLocationMapFilterCubit();

    // "Layer Selection Changed", then "Layer Selection", both with these very entries: readers
    // that rebuild on each state rebuild twice per call, also for an unchanged choice.
    void setLayerSelection(JobLocationMapFilterState::LayerSelection layerSelection);
};

}  // namespace tarnwell
