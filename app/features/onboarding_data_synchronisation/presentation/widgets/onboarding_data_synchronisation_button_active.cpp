/*
 * Runs the whole first synchronisation from one press. press gives a detached coroutine a weak
 * pointer to the cubit and a copy of the operations; that coroutine keeps the screen awake and the
 * trace open around runSteps. runSteps takes the layers, the non-file tasks and the file download
 * in turn, gathers their outcomes in one list and splits it into failures and results. Without a
 * failure the end is recorded and the success shown; otherwise the cubit receives both lists. The
 * cubit can vanish while a step is awaited, so it is checked again before its next use.
 */
#include "onboarding_data_synchronisation_button_active.h"

#include <QStringList>
#include <exception>
#include <vector>

#include "core/error/exception.h"
#include "core/platform/platform.h"
#include "core/presentation/utils/detached_task.h"
#include "core/utils/service_locator.h"
#include "features/data_synchronisation_management/dataset_synchronisation_tasks_injection.h"
#include "features/data_synchronisation_management/presentation/widgets/data_synchronisation_button_look.h"
#include "features/data_synchronisation_management/services/synchronisation_task_runner.h"
#include "features/job/services/i_job_service.h"
#include "features/job_resource_booking/domain/i_job_resource_booking_business_data_service.h"
#include "features/onboarding_data_synchronisation/presentation/onboarding_texts.h"

namespace tarnwell {

namespace {

void appendOnboardingOutcomes(SynchronisationOutcomes& all, SynchronisationOutcomes more) {
    for (SynchronisationOutcome& outcome : more) {
        all.push_back(std::move(outcome));
    }
}

// A function and not a coroutine lambda, because its parameter lives in the coroutine's frame
// until the end, while a lambda's captures go with the lambda object.
QCoro::Task<SynchronisationOutcomes> onboardingLayersWithoutOutcome(
    std::function<QCoro::Task<void>()> syncLayerSelection) {
    co_await syncLayerSelection();
    co_return SynchronisationOutcomes{};
}

}  // namespace

OnboardingDataSynchronisationButtonActive::OnboardingDataSynchronisationButtonActive(
    std::shared_ptr<OnboardingDataSynchronisationCubit> cubit, QWidget* parent)
    : OnboardingDataSynchronisationButtonActive(std::move(cubit), kSyncData, parent) {
    setObjectName(QStringLiteral("OnboardingDataSynchronisationButtonActive"));
}

// The operations are fetched here and not at the press. The lambda given to the base captures this
// before the members exist, which works because it runs only on a press.
OnboardingDataSynchronisationButtonActive::OnboardingDataSynchronisationButtonActive(
    std::shared_ptr<OnboardingDataSynchronisationCubit> cubit, const QString& label,
    QWidget* parent)
    : FigmaRoundButtonLarge(
        parent, label, [this] { press(); }, DataSynchronisationButtonLook::labelOnly()),
      cubit_(std::move(cubit)),
      operations_(sl().get<OnboardingDataSynchronisationOperations>()) {
}

void OnboardingDataSynchronisationButtonActive::press() {
    if (!isEnabled() || !cubit_) {
        return;
    }
    // Blocks a second press while the run goes on; press does not enable the button again.
    setEnabled(false);
    // The run must not depend on the button, which the page replaces as soon as the state is
    // syncing. Hence the copy of the operations, and a QPointer that does not keep the cubit
    // alive.
    runDetached(startOnboardingDataSynchronisation(
        QPointer<OnboardingDataSynchronisationCubit>(cubit_.get()), *operations_));
}

QCoro::Task<void> OnboardingDataSynchronisationButtonActive::startOnboardingDataSynchronisation(
    QPointer<OnboardingDataSynchronisationCubit> cubit,
    OnboardingDataSynchronisationOperations operations) {
    if (cubit.isNull()) {
        co_return;
    }
    // The result is dropped, as the run goes ahead with or without it.
    static_cast<void>(co_await Platform::current().setKeepScreenAwake(true));
    const std::shared_ptr<NoOpTrace> trace = operations.newTrace();
    trace->start();
    // C++ allows no co_await inside a catch block, so the exception is kept, the clean-up below
    // runs for success and failure alike, and only then is it thrown on.
    std::exception_ptr escaped;
    try {
        co_await runSteps(cubit, std::move(operations), trace);
    } catch (...) {
        escaped = std::current_exception();
    }
    static_cast<void>(co_await Platform::current().setKeepScreenAwake(false));
    trace->stop();
    if (escaped) {
        std::rethrow_exception(escaped);
    }
}

QCoro::Task<void> OnboardingDataSynchronisationButtonActive::runSteps(
    QPointer<OnboardingDataSynchronisationCubit> cubit,
    OnboardingDataSynchronisationOperations operations, std::shared_ptr<NoOpTrace> trace) {
    if (cubit.isNull()) {
        co_return;
    }
    cubit->startDataSynchronisation();
    // The layers exist before any dataset that refers to them arrives.
    SynchronisationOutcomes all = co_await syncLayers(operations.syncLayerSelection);
    if (cubit.isNull()) {
        co_return;
    }
    co_await cubit->finishOneItemDataSynchronisation(0.2);
    // The tasks run one after another, and a failed outcome does not stop those that follow.
    // Moving them out uses up only this run's copy, so the button's own operations stay whole.
    for (SynchronisationTask& task : operations.nonFileSynchronisationTasks) {
        if (cubit.isNull()) {
            co_return;
        }
        appendOnboardingOutcomes(all, co_await SynchronisationTaskRunner::run(std::move(task)));
    }
    if (cubit.isNull()) {
        co_return;
    }
    // Reported once for the whole list, not for each task.
    co_await cubit->finishOneItemDataSynchronisation(0.5);
    if (cubit.isNull()) {
        co_return;
    }
    appendOnboardingOutcomes(
        all, co_await SynchronisationTaskRunner::run(
                 SynchronisationTask::ofOne(kFileTrace, operations.attemptFileDownload)));
    if (cubit.isNull()) {
        co_return;
    }
    co_await cubit->finishOneItemDataSynchronisation(0.8);

    std::vector<SynchronisationFailureDetailsModel> failureDetails;
    std::vector<SynchronisationResult> results;
    // With 14 outcomes of which one is a left, failureDetails gets 1 entry and results 13, and the
    // run counts as failed.
    for (const SynchronisationOutcome& outcome : all) {
        if (outcome.isLeft()) {
            failureDetails.push_back({outcome.left().message(), outcome.left().detail(), {}});
        } else {
            results.push_back(outcome.right());
        }
    }
    if (failureDetails.empty()) {
        // Stored before the success is shown: a run stopped before this point is run again at
        // the next start.
        std::optional<SynchronisationFailureDetailsModel> unrecorded =
            co_await recordCompletion(operations.recordEnd);
        // A run whose end could not be stored is shown as failed although its tasks succeeded;
        // their results are still passed on.
        if (unrecorded) {
            failureDetails.push_back(std::move(*unrecorded));
        }
    }
    // If the cubit went in the meantime, the end stays stored and only the display is left out.
    if (cubit.isNull()) {
        co_return;
    }
    if (failureDetails.empty()) {
        trace->putAttribute(TraceFactory::kDownloadResult, kSuccess);
        co_await cubit->dataSynchronisationCompleteSuccess();
        co_return;
    }
    QStringList messages;
    for (const SynchronisationFailureDetailsModel& failure : failureDetails) {
        messages << failure.message;
    }
    // The messages A and B are joined to "A,B" before the call; the prefix is added outside it.
    trace->putAttribute(
        TraceFactory::kDownloadResult,
        QStringLiteral("fail: ") + TraceFactory::getTraceMaximumErrorMessage(messages.join(',')));
    // Awaited, so the detected state comes before the result state that brings the failure page.
    co_await cubit->dataSynchronisationFailureDetected();
    if (cubit.isNull()) {
        co_return;
    }
    // Its short pause is not waited for.
    runDetached(
        cubit->dataSynchronisationIncompleteFailure(std::move(failureDetails), std::move(results)));
}

QCoro::Task<SynchronisationOutcomes> OnboardingDataSynchronisationButtonActive::syncLayers(
    std::function<QCoro::Task<void>()> syncLayerSelection) {
    // Through the runner, so that a throw becomes one failure entry like a task's.
    return SynchronisationTaskRunner::run({kLayerSelectionTrace, [syncLayerSelection] {
                                               return onboardingLayersWithoutOutcome(
                                                   syncLayerSelection);
                                           }});
}

// Returns nothing when the end was stored and a failure entry when storing threw a std::exception.
// Anything else thrown passes on to startOnboardingDataSynchronisation, which cleans up first.
QCoro::Task<std::optional<SynchronisationFailureDetailsModel>>
OnboardingDataSynchronisationButtonActive::recordCompletion(
    std::function<QCoro::Task<void>(DatasetDBManager::FirstRunEnd)> recordEnd) {
    std::optional<SynchronisationFailureDetailsModel> unrecorded;
    // Without a function to record with, the run counts as a success.
    if (!recordEnd) {
        co_return unrecorded;
    }
    try {
        co_await recordEnd(DatasetDBManager::FirstRunEnd::completed);
    } catch (const std::exception& error) {
        unrecorded = SynchronisationFailureDetailsModel{OnboardingTexts::kNotRecorded,
                                                        exceptionText(error), std::nullopt};
    }
    co_return unrecorded;
}

// Builds the list of twelve entries in a fixed order, with the reference data groups spread
// between the single tasks. The service lambdas hold shared pointers, so both services live as
// long as their tasks.
SynchronisationTaskList OnboardingDataSynchronisationButtonActive::getNonFileSynchronisationTasks(
    std::shared_ptr<IJobService> jobService,
    std::shared_ptr<IJobResourceBookingBusinessDataService> bookingService) {
    namespace tasks = dataset_synchronisation_tasks;
    // Property, species, location, register, plan component.
    SynchronisationTaskList groups = tasks::firstRunReferenceDataGroups();
    SynchronisationTaskList all;
    all.push_back(tasks::recordClassification(
        QStringLiteral("record-classification-first-time-download-duration")));
    all.push_back(
        tasks::healthAndSafety(QStringLiteral("health-safety-first-time-download-duration")));
    // The groups are picked by position, so the indexes here depend on the order named above. Each
    // is moved out and can be used only once; with fewer than five groups, at throws.
    all.push_back(std::move(groups.at(0)));
    all.push_back(
        SynchronisationTask::ofOne(QStringLiteral("job-first-time-download-duration"),
                                   [jobService] { return jobService->attemptDownload(); }));
    all.push_back(tasks::contact(QStringLiteral("contact-first-time-download-duration")));
    all.push_back(std::move(groups.at(1)));
    all.push_back(tasks::adhocForm(QStringLiteral("adhoc-form-first-time-download-duration")));
    all.push_back(std::move(groups.at(2)));
    all.push_back(std::move(groups.at(3)));
    all.push_back(
        tasks::enterpriseJob(QStringLiteral("enterpriseJob-first-time-download-duration")));
    all.push_back(std::move(groups.at(4)));
    all.push_back(SynchronisationTask::ofOne(
        QStringLiteral("job-resource-booking-first-time-download-duration"),
        [bookingService] { return bookingService->attemptDownload(); }));
    return all;
}

}  // namespace tarnwell
