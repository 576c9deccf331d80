/*
 * Carries out map actions for a new job by looking up the holder concerned from the view on each
 * call, so no holder is kept between calls. The reloads and the selection run as detached tasks,
 * so these methods do not wait for them to finish.
 */
#include "adhoc_job_map_jobs.h"

#include "core/presentation/app/top_level_blocs.h"
#include "core/presentation/utils/detached_task.h"
#include "features/job/presentation/cubit/job_list_cubit.h"
#include "features/layer_selection/presentation/cubit/layer_selection_cubit.h"
#include "features/map/presentation/cubit/job_selection_cubit.h"
#include "map_layer_helper.h"

namespace tarnwell {

AdhocJobMapJobs::AdhocJobMapJobs(QWidget* context) : context_(context) {
}

void AdhocJobMapJobs::switchJobLayerOn() {
    // The QPointer turns null once the view is destroyed, so a late call does nothing.
    if (!context_) {
        return;
    }
    MapLayerHelper::switchJobLayerOn(TopLevelBlocs::find<LayerSelectionCubit>(context_));
}

void AdhocJobMapJobs::refreshJobList() {
    if (!context_) {
        return;
    }
    // A null result means there is no job list to reload, and the call ends quietly.
    if (const std::shared_ptr<JobListCubit> jobs = TopLevelBlocs::find<JobListCubit>(context_)) {
        runDetached(jobs->refreshJobData());
    }
}

void AdhocJobMapJobs::refreshJobLayer() {
    if (!context_) {
        return;
    }
    if (const std::shared_ptr<JobSelectionCubit> layer =
            TopLevelBlocs::find<JobSelectionCubit>(context_)) {
        runDetached(layer->refreshJobLayer());
    }
}

void AdhocJobMapJobs::selectJob(std::int64_t jobId) {
    if (!context_) {
        return;
    }
    if (const std::shared_ptr<JobSelectionCubit> layer =
            TopLevelBlocs::find<JobSelectionCubit>(context_)) {
        runDetached(layer->tapOnJobById(jobId));
    }
}

}  // namespace tarnwell
