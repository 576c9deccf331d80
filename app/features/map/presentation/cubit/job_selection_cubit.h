#pragma once

#include <QCoroTask>
#include <cstdint>
#include <memory>

#include "core/domain/models/geometry_extent.h"
#include "core/presentation/state/state_holder.h"
#include "job_selection_state.h"

namespace tarnwell {

class IJobService;
class JobMapLayerViewModel;

// The map's job layer: its jobs and the selection of one, by a tap or by id. One for the
// process; the jobs and the selection live in the JobMapLayerViewModel. Every operation starts
// with loading or onTap, so its final state reaches the listeners even when it repeats the last
// one. What the job service throws leaves the state at loading or onTap and fails the task.
class JobSelectionCubit : public StateHolder<JobSelectionState> {
public:
    JobSelectionCubit(std::shared_ptr<IJobService> jobService,
                      std::shared_ptr<JobMapLayerViewModel> jobMapLayer);

    // All the user's live jobs onto the layer, not only those in view: loading, then
    // onMapLoadedSuccess. Of reloads that overlap, the last to finish sets the list.
    [[nodiscard]] QCoro::Task<void> refreshJobLayer();
    // Selects the stored job of the current user and instance with that id, its position as the
    // selection's extent, without an analytics event: onTap, then onTapLoadedSuccess. No such
    // job clears the selection and ends in onTapObjectNotFound.
    [[nodiscard]] QCoro::Task<void> tapOnJobById(std::int64_t jobId);
    // Selects the first stored job in the box (edges included), the box as the selection's
    // extent, through the job service, which logs the drill-down: onTap, then
    // onTapLoadedSuccess or onTapObjectNotFound. True when a job was found.
    [[nodiscard]] QCoro::Task<bool> tapOnJob(GeometryExtent extent);

private:
    std::shared_ptr<IJobService> jobService_;
    std::shared_ptr<JobMapLayerViewModel> jobMapLayer_;
};

}  // namespace tarnwell
