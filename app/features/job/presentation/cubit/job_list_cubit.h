#pragma once

#include <QCoroTask>
#include <cstdint>
#include <memory>
#include <optional>

#include "core/features/app_menu_bar/domain/i_resettable_job_list.h"
#include "core/presentation/state/state_holder.h"
#include "job_list_state.h"

class QWidget;

namespace tarnwell {

class IJobService;

// The job list's jobs and its selected job, one for the application. A state equal to the
// current one is not emitted. A load that fails, also a reload, ends in the error state with
// the failure's text; nothing throws to the caller. Loads are not serialised: the result that
// arrives last stands.
class JobListCubit : public StateHolder<JobListState>, public IResettableJobList {
public:
    explicit JobListCubit(std::shared_ptr<IJobService> jobService);

    [[nodiscard]] QCoro::Task<void> getJobData();
    // Reloads, keeping the job selected before.
    [[nodiscard]] QCoro::Task<void> refreshJobData();
    // Reloads, then selects; after a failed reload nothing is selected.
    [[nodiscard]] QCoro::Task<void> selectCard(std::int64_t jobId,
                                               DrawerView drawerView = DrawerView::defaultView);
    void unSelectCard();
    // Deselects the selected job, or selects another one; never reloads.
    void toggleJobCardSelection(std::int64_t jobId);
    void resetJobListState() override;

    // The holder provided above the view; nothing when no provider is there or none can be had.
    static std::shared_ptr<JobListCubit> of(const QWidget* context);

private:
    // The jobs, or none after emitting the error state.
    [[nodiscard]] QCoro::Task<std::optional<JobList>> loadJobs();

    std::shared_ptr<IJobService> jobService_;
};

}  // namespace tarnwell
