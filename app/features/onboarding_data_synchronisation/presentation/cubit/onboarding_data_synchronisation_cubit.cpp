/*
 * Moves the first-run state from syncing to a detected end and then to its result, with pauses
 * that keep a state on show. The methods that return a task emit their state at once and leave the
 * waiting to one shared static coroutine. After success the result follows by itself; after
 * failure the caller has to pass the lists to dataSynchronisationIncompleteFailure. The state
 * changes that end a step are also written to the synchronisation log.
 */
#include "onboarding_data_synchronisation_cubit.h"

#include "core/utils/timer_delay.h"
#include "features/data_synchronisation_management/presentation/synchronisation_log.h"

namespace tarnwell {

namespace {

// The states that end a step of the run as the user sees it; none for the progress.
QString firstRunShownEndOf(OnboardingDataSynchronisationState::Kind kind) {
    using Kind = OnboardingDataSynchronisationState::Kind;
    // No default case, so a compiler that checks enum switches can point out a kind added later.
    switch (kind) {
        case Kind::successDetected:
            return QStringLiteral("success detected");
        case Kind::syncSuccessResult:
            return QStringLiteral("completed");
        case Kind::syncFailureDetected:
            return QStringLiteral("failure detected");
        case Kind::syncFailureResult:
            return QStringLiteral("incomplete");
        case Kind::initial:
        case Kind::syncing:
            break;
    }
    return {};
}

}  // namespace

// Qt runs directly connected slots in the order of their connection, so the one made here comes
// before those of views, which can connect only once the object exists.
OnboardingDataSynchronisationCubit::OnboardingDataSynchronisationCubit(
    std::shared_ptr<IDelay> delay)
    : StateHolder<OnboardingDataSynchronisationState>(OnboardingDataSynchronisationInitial()),
      delay_(delay ? std::move(delay) : std::make_shared<TimerDelay>()) {
    // Before any view hears of the state.
    connect(this, &StateHolderBase::stateChanged, this, [this] {
        if (const QString shown = firstRunShownEndOf(state().kind()); !shown.isEmpty()) {
            logSynchronisationShown(QStringLiteral("First-run"), shown);
        }
    });
}

void OnboardingDataSynchronisationCubit::startDataSynchronisation() {
    emitState(OnboardingDataSynchronisationSyncing(0.1));
}

QCoro::Task<void> OnboardingDataSynchronisationCubit::finishOneItemDataSynchronisation(
    double progress) {
    // This is not a coroutine, so the state is emitted during the call, before the task is
    // awaited. A progress of 0.5 shows at once, and the task completes 500 ms later.
    emitState(OnboardingDataSynchronisationSyncing(progress));
    // Without a holder there is just the pause: the state stays syncing, even at 1.0, until
    // another method moves it.
    return pauseThenShowSuccess(delay_, kItemPause, nullptr);
}

QCoro::Task<void> OnboardingDataSynchronisationCubit::dataSynchronisationCompleteSuccess() {
    emitState(OnboardingDataSynchronisationSuccessDetected());
    return pauseThenShowSuccess(delay_, kSuccessDetectedPause,
                                QPointer<OnboardingDataSynchronisationCubit>(this));
}

QCoro::Task<void> OnboardingDataSynchronisationCubit::dataSynchronisationFailureDetected() {
    // The state rests here after the pause too, as no success result may follow a failure.
    emitState(OnboardingDataSynchronisationSyncFailureDetected());
    return pauseThenShowSuccess(delay_, kFailureDetectedPause, nullptr);
}

QCoro::Task<void> OnboardingDataSynchronisationCubit::dataSynchronisationIncompleteFailure(
    std::vector<SynchronisationFailureDetailsModel> failureDetails,
    std::vector<SynchronisationResult> results) {
    // The state takes the results first, the reverse of this method's parameters. Equality ignores
    // both lists, so a second failure result straight after the first is not emitted, even with
    // other lists.
    emitState(OnboardingDataSynchronisationSyncFailureResult(std::move(results),
                                                             std::move(failureDetails)));
    return pauseThenShowSuccess(delay_, kFailureResultPause, nullptr);
}

// The pause, then the success result when a holder is given and still there. Static, so that
// nothing of a holder that went during the pause is touched.
QCoro::Task<void> OnboardingDataSynchronisationCubit::pauseThenShowSuccess(
    std::shared_ptr<IDelay> delay, std::chrono::milliseconds pause,
    QPointer<OnboardingDataSynchronisationCubit> self) {
    const bool emitsSuccess = !self.isNull();
    // The delay is the coroutine's own shared copy, so it outlives a holder destroyed during the
    // wait.
    co_await delay->wait(pause);
    if (emitsSuccess && self) {
        self->emitState(OnboardingDataSynchronisationSyncSuccessResult());
    }
}

}  // namespace tarnwell
