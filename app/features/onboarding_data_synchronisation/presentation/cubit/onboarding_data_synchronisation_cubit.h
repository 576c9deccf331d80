#pragma once

#include <QCoroTask>
#include <QPointer>
#include <chrono>
#include <memory>
#include <vector>

#include "core/presentation/state/state_holder.h"
#include "core/utils/i_delay.h"
#include "onboarding_data_synchronisation_state.h"

namespace tarnwell {

// The progress states of the first-run synchronisation; the start button's driver moves it.
// A state equal to the current one is not emitted again. Its pauses end safely when the holder
// goes while they wait: nothing more is emitted then.
class OnboardingDataSynchronisationCubit : public StateHolder<OnboardingDataSynchronisationState> {
public:
    static constexpr std::chrono::milliseconds kItemPause{500};
    static constexpr std::chrono::milliseconds kSuccessDetectedPause{1000};
    static constexpr std::chrono::milliseconds kFailureDetectedPause{1000};
    static constexpr std::chrono::milliseconds kFailureResultPause{200};

    // Without a delay the pauses wait on the event loop.
    explicit OnboardingDataSynchronisationCubit(std::shared_ptr<IDelay> delay = nullptr);

    // Syncing at 10 %.
    void startDataSynchronisation();
    // Syncing at the progress, then the item pause.
    [[nodiscard]] QCoro::Task<void> finishOneItemDataSynchronisation(double progress);
    // Success detected, a second later the success result.
    [[nodiscard]] QCoro::Task<void> dataSynchronisationCompleteSuccess();
    // Failure detected; completes a second later.
    [[nodiscard]] QCoro::Task<void> dataSynchronisationFailureDetected();
    // The failure result with both lists, then a short pause.
    [[nodiscard]] QCoro::Task<void> dataSynchronisationIncompleteFailure(
        std::vector<SynchronisationFailureDetailsModel> failureDetails,
        std::vector<SynchronisationResult> results);

private:
    [[nodiscard]] static QCoro::Task<void> pauseThenShowSuccess(
        std::shared_ptr<IDelay> delay, std::chrono::milliseconds pause,
        QPointer<OnboardingDataSynchronisationCubit> self);

    std::shared_ptr<IDelay> delay_;
};

}  // namespace tarnwell
