#include "onboarding_data_synchronisation_cubit.h"

#include "core/utils/timer_delay.h"

namespace tarnwell {

OnboardingDataSynchronisationCubit::OnboardingDataSynchronisationCubit(
    std::shared_ptr<IDelay> delay)
    : StateHolder<OnboardingDataSynchronisationState>(OnboardingDataSynchronisationInitial()),
      delay_(delay ? std::move(delay) : std::make_shared<TimerDelay>()) {
}

void OnboardingDataSynchronisationCubit::startDataSynchronisation() {
    emitState(OnboardingDataSynchronisationSyncing(0.1));
}

QCoro::Task<void> OnboardingDataSynchronisationCubit::finishOneItemDataSynchronisation(
    double progress) {
    emitState(OnboardingDataSynchronisationSyncing(progress));
    return pauseThenShowSuccess(delay_, kItemPause, nullptr);
}

QCoro::Task<void> OnboardingDataSynchronisationCubit::dataSynchronisationCompleteSuccess() {
    emitState(OnboardingDataSynchronisationSuccessDetected());
    return pauseThenShowSuccess(delay_, kSuccessDetectedPause,
                                QPointer<OnboardingDataSynchronisationCubit>(this));
}

QCoro::Task<void> OnboardingDataSynchronisationCubit::dataSynchronisationFailureDetected() {
    emitState(OnboardingDataSynchronisationSyncFailureDetected());
    return pauseThenShowSuccess(delay_, kFailureDetectedPause, nullptr);
}

QCoro::Task<void> OnboardingDataSynchronisationCubit::dataSynchronisationIncompleteFailure(
    std::vector<SynchronisationFailureDetailsModel> failureDetails,
    std::vector<SynchronisationResult> results) {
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
    co_await delay->wait(pause);
    if (emitsSuccess && self) {
        self->emitState(OnboardingDataSynchronisationSyncSuccessResult());
    }
}

}  // namespace tarnwell
