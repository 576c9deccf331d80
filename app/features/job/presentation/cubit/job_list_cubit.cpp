/*
 * Loads the jobs through the service and keeps the list and its selection in a single current
 * state. Loading methods first emit a loading state, then one result state made from loadJobs,
 * while the selection methods reuse the jobs of the current state. As the loading state carries
 * neither jobs nor a selection, what must survive a reload has to be read before it is emitted.
 */
#include "job_list_cubit.h"

#include <exception>

#include "core/presentation/app/top_level_blocs.h"
#include "core/utils/crash_reporter.h"
#include "features/job/services/i_job_service.h"

namespace tarnwell {

JobListCubit::JobListCubit(std::shared_ptr<IJobService> jobService)
    : StateHolder<JobListState>(JobListState::initial()), jobService_(std::move(jobService)) {
}

// The empty result means that the error state has already been emitted, so callers simply stop and
// must not emit another state.
QCoro::Task<std::optional<JobList>> JobListCubit::loadJobs() {
    QString failure;
    try {
        std::vector<JobModel> jobs = co_await jobService_->getJobs();
        std::optional<JobList> loaded =
            std::make_shared<const std::vector<JobModel>>(std::move(jobs));
        co_return loaded;
    } catch (const std::exception& error) {
        CrashReporter::recordException(error);
        failure = QString::fromUtf8(error.what());
    }
    emitState(JobListDataErrorState(failure));
    co_return std::nullopt;
}

QCoro::Task<void> JobListCubit::getJobData() {
    emitState(JobListGettingDataState());
    const std::optional<JobList> jobs = co_await loadJobs();
    if (jobs) {
        emitState(JobListDataReadyState(*jobs));
    }
}

QCoro::Task<void> JobListCubit::refreshJobData() {
    // Read before the loading state replaces the current one, after which selectedJob() would give
    // nothing.
    const std::optional<std::int64_t> selected = state().selectedJob();
    emitState(JobListGettingDataState());
    const std::optional<JobList> jobs = co_await loadJobs();
    if (jobs) {
        emitState(JobListItemRefreshState(*jobs, selected));
    }
}

QCoro::Task<void> JobListCubit::selectCard(std::int64_t jobId, DrawerView drawerView) {
    co_await refreshJobData();
    // refreshJobData returns no result, so its failure is recognised by the state it leaves
    // behind.
    if (state().kind() == JobListState::Kind::dataError) {
        co_return;
    }
    // Uses the jobs just reloaded. The id isn't checked against them, so a listener must cope with
    // a job that is gone.
    emitState(JobListItemSelectedState(state().jobs(), jobId, drawerView));
}

void JobListCubit::unSelectCard() {
    emitState(JobListItemUnSelectedState(state().jobs()));
}

void JobListCubit::toggleJobCardSelection(std::int64_t jobId) {
    // An empty selection equals no id. A refresh state that kept job 7 counts as selected, so
    // toggling 7 then deselects it.
    if (state().selectedJob() == jobId) {
        unSelectCard();
        return;
    }
    emitState(JobListItemSelectedState(state().jobs(), jobId, DrawerView::defaultView));
}

void JobListCubit::resetJobListState() {
    emitState(JobListState::initial());
}

std::shared_ptr<JobListCubit> JobListCubit::of(const QWidget* context) {
    return TopLevelBlocs::find<JobListCubit>(context);
}

}  // namespace tarnwell
