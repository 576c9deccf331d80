#include "data_synchronisation_management_cubit.h"

#include <exception>
#include <optional>
#include <vector>

#include "core/analytics/trace_factory.h"
#include "core/platform/platform.h"
#include "core/utils/timer_delay.h"
#include "features/data_synchronisation_management/domain/server_data_reloaded_synchronisation_failure.h"
#include "features/data_synchronisation_management/presentation/synchronisation_log.h"
#include "features/data_synchronisation_management/services/synchronisation_task_runner.h"

namespace tarnwell {

namespace {

// The failure's own message and detail; a reloaded dataset of a step that corrects gets the
// correction that forces its next download to be a full one.
SynchronisationFailureDetailsModel failureLineOf(const AnyFailure& failure,
                                                 bool correctsReloadedDatasets) {
    std::optional<DataSynchronisationCorrection> correction;
    if (correctsReloadedDatasets) {
        if (const auto* reloaded = failure.as<ServerDataReloadedSynchronisationFailure>()) {
            correction = DataSynchronisationCorrection{
                reloaded->datasetName(),
                DataSynchronisationCorrectionOperation::
                    serverReloadData416DeleteDatasetDownloadRecordToSyncDatasetFromServerAgain};
        }
    }
    return {failure.message(), failure.detail(), correction};
}

std::vector<SynchronisationResult> rightValuesOf(const SynchronisationOutcomes& outcomes) {
    std::vector<SynchronisationResult> results;
    for (const SynchronisationOutcome& outcome : outcomes) {
        if (outcome.isRight()) {
            results.push_back(outcome.right());
        }
    }
    return results;
}

// The states that end a step of the run as the user sees it; none for the progress.
QString manualRunShownEndOf(DataSynchronisationManagementState::Kind kind) {
    using Kind = DataSynchronisationManagementState::Kind;
    switch (kind) {
        case Kind::dataSynchronisationSuccessResult:
            return QStringLiteral("completed");
        case Kind::dataSyncingFailureDetected:
            return QStringLiteral("failure detected");
        case Kind::dataSynchronisationFailureResult:
            return QStringLiteral("failed");
        case Kind::dataSynchronisationFailureResultIgnore:
            return QStringLiteral("failure ignored");
        case Kind::initial:
        case Kind::dataSyncing:
            break;
    }
    return {};
}

SynchronisationTask::Operation tasksInOrder(SynchronisationTaskList tasks) {
    return [tasks = std::move(tasks)] {
        return SynchronisationTaskRunner::runAll(tasks);
    };
}

}  // namespace

// What the holder and its runs share: a run keeps it, and the operations' services, alive.
struct DataSynchronisationManagementCubit::Shared {
    ManualSynchronisationOperations operations;
    std::shared_ptr<IDelay> delay;
    bool running = false;
};

// One run: its groups, the holder while it lives, and the failure lines collected so far.
struct DataSynchronisationManagementCubit::Run {
    std::shared_ptr<Shared> shared;
    QPointer<DataSynchronisationManagementCubit> self;
    DataSynchronisationGroups groups;
    std::vector<SynchronisationFailureDetailsModel> failureLines;

    bool stopped() const { return self.isNull(); }
    void emitState(DataSynchronisationManagementState state) const {
        if (self) {
            self->emitState(std::move(state));
        }
    }
};

DataSynchronisationManagementCubit::DataSynchronisationManagementCubit(
    ManualSynchronisationOperations operations, std::shared_ptr<IDelay> delay)
    : StateHolder<DataSynchronisationManagementState>(DataSynchronisationManagementInitial()),
      shared_(std::make_shared<Shared>(Shared{
          std::move(operations), delay ? std::move(delay) : std::make_shared<TimerDelay>()})) {
    // Before any view hears of the state.
    connect(this, &StateHolderBase::stateChanged, this, [this] {
        if (const QString shown = manualRunShownEndOf(state().kind()); !shown.isEmpty()) {
            logSynchronisationShown(QStringLiteral("Data"), shown);
        }
    });
}

DataSynchronisationManagementCubit::~DataSynchronisationManagementCubit() = default;

QCoro::Task<void> DataSynchronisationManagementCubit::synchroniseData(bool syncJobAttachments,
                                                                      bool syncJobData,
                                                                      bool syncOfflineData) {
    return run(shared_, QPointer<DataSynchronisationManagementCubit>(this),
               DataSynchronisationGroups{syncJobData, syncJobAttachments, syncOfflineData});
}

void DataSynchronisationManagementCubit::ignoreFailure() {
    emitState(DataSynchronisationManagementDataSynchronisationFailureResultIgnore());
}

bool DataSynchronisationManagementCubit::isRunning() const {
    return shared_->running;
}

QCoro::Task<void> DataSynchronisationManagementCubit::run(
    std::shared_ptr<Shared> shared, QPointer<DataSynchronisationManagementCubit> self,
    DataSynchronisationGroups groups) {
    // A second run would share the first one's staging tables.
    if (shared->running) {
        co_return;
    }
    shared->running = true;
    auto current = std::make_shared<Run>(Run{shared, std::move(self), groups, {}});
    static_cast<void>(co_await Platform::current().setKeepScreenAwake(true));
    std::exception_ptr escaped;
    try {
        co_await runSteps(current);
    } catch (...) {
        escaped = std::current_exception();
    }
    // Its last state is out: a retry may start while the display is let go.
    shared->running = false;
    static_cast<void>(co_await Platform::current().setKeepScreenAwake(false));
    if (escaped) {
        std::rethrow_exception(escaped);
    }
}

QCoro::Task<void> DataSynchronisationManagementCubit::runSteps(std::shared_ptr<Run> run) {
    const DataSynchronisationGroups groups = run->groups;
    IDelay& delay = *run->shared->delay;
    run->emitState(DataSynchronisationManagementDataSyncing(groups, 0.0));
    co_await delay.wait(kStartPause);
    if (run->stopped()) {
        co_return;
    }
    run->emitState(DataSynchronisationManagementDataSyncing(groups, 0.1));
    SynchronisationTask::Operation selected = [run] {
        return runSelectedTasks(run);
    };
    const SynchronisationOutcomes outcomes =
        co_await TraceFactory::traceSynchronisationDuration<SynchronisationResult>(
            kTotalTrace, std::move(selected));
    if (run->stopped()) {
        co_return;
    }
    std::vector<SynchronisationResult> results = rightValuesOf(outcomes);
    // The lines decide, not the results.
    if (run->failureLines.empty()) {
        run->emitState(DataSynchronisationManagementDataSynchronisationSuccessResult(
            groups, std::move(results)));
        co_return;
    }
    co_await delay.wait(kFailureDetectedPause);
    if (run->stopped()) {
        co_return;
    }
    run->emitState(DataSynchronisationManagementDataSyncingFailureDetected(groups));
    co_await delay.wait(kFailureResultPause);
    run->emitState(DataSynchronisationManagementDataSynchronisationFailureResult(
        groups, std::move(results), run->failureLines));
}

QCoro::Task<SynchronisationOutcomes> DataSynchronisationManagementCubit::runSelectedTasks(
    std::shared_ptr<Run> run) {
    struct Step {
        SynchronisationTask::Operation tasks;
        double progressAfter;
        bool correctsReloadedDatasets;
    };
    const ManualSynchronisationOperations& operations = run->shared->operations;
    std::vector<Step> steps;
    steps.push_back({tasksInOrder({SynchronisationTask::ofOne(kControlRefreshTrace,
                                                              operations.attemptControlRefresh)}),
                     0.1, false});
    if (run->groups.syncOfflineData) {
        // Its own tasks are traced one by one.
        steps.push_back(
            {[service = operations.offlineDataService] { return service->downloadOfflineData(); },
             0.3, true});
    }
    if (run->groups.syncJobData) {
        steps.push_back(
            {tasksInOrder(
                 {SynchronisationTask::ofOne(kJobUploadTrace, operations.attemptJobUpload),
                  SynchronisationTask::ofOne(kJobDownloadTrace, operations.attemptJobDownload)}),
             0.6, false});
        steps.push_back({tasksInOrder({SynchronisationTask::ofOne(
                             kResourceBookingTrace, operations.attemptResourceBookingDownload)}),
                         0.7, true});
    }
    if (run->groups.syncJobAttachments) {
        steps.push_back({tasksInOrder({SynchronisationTask::ofOne(kAttachmentTrace,
                                                                  operations.attemptFileDownload)}),
                         0.9, false});
    }
    SynchronisationOutcomes all;
    for (Step& step : steps) {
        SynchronisationOutcomes outcomes = co_await runStep(
            run, std::move(step.tasks), step.progressAfter, step.correctsReloadedDatasets);
        for (SynchronisationOutcome& outcome : outcomes) {
            all.push_back(std::move(outcome));
        }
        if (run->stopped()) {
            break;
        }
    }
    co_return all;
}

QCoro::Task<SynchronisationOutcomes> DataSynchronisationManagementCubit::runStep(
    std::shared_ptr<Run> run, SynchronisationTask::Operation tasks, double progressAfter,
    bool correctsReloadedDatasets) {
    SynchronisationOutcomes outcomes = co_await tasks();
    for (const SynchronisationOutcome& outcome : outcomes) {
        if (outcome.isLeft()) {
            run->failureLines.push_back(failureLineOf(outcome.left(), correctsReloadedDatasets));
        }
    }
    run->emitState(DataSynchronisationManagementDataSyncing(run->groups, progressAfter));
    co_return outcomes;
}

}  // namespace tarnwell
