/*
 * Runs the repair after a failed synchronisation and then starts the run again. A press disables
 * the button and launches correctThenRun with a copy of the cubit's present state; its bool result
 * decides whether the button is enabled again. Visibility is separate and follows the state
 * through refresh.
 */
#include "data_synchronisation_try_again_button.h"

#include <exception>

#include "core/presentation/utils/detached_task.h"
#include "core/utils/crash_reporter.h"
#include "core/utils/service_locator.h"
#include "data_synchronisation_button_look.h"
#include "features/data_synchronisation_management/presentation/data_synchronisation_texts.h"
#include "features/data_synchronisation_management/services/data_synchronisation_correction_service.h"

namespace tarnwell {

DataSynchronisationTryAgainButton::DataSynchronisationTryAgainButton(
    std::shared_ptr<DataSynchronisationManagementCubit> cubit, QWidget* parent)
    : FigmaRoundButtonLarge(parent, DataSynchronisationTexts::kTryAgain, [this] { press(); }),
      cubit_(std::move(cubit)),
      correction_(sl().get<DataSynchronisationCorrectionService>()) {
    setObjectName(QStringLiteral("DataSynchronisationTryAgainButton"));
    setMinimumWidth(DataSynchronisationButtonLook::kMinimumWidth);
}

void DataSynchronisationTryAgainButton::refresh(const DataSynchronisationManagementState& state) {
    setVisible(state.kind()
               == DataSynchronisationManagementState::Kind::dataSynchronisationFailureResult);
}

void DataSynchronisationTryAgainButton::press() {
    setEnabled(false);
    runDetached(this, correctThenRun(correction_, cubit_, cubit_->state()), [this](bool started) {
        // False stands both for a failed repair and for a cubit that was gone by the time the
        // repair ended.
        if (!started) {
            setEnabled(true);
        }
    });
}

// Static, with everything passed by value, so the coroutine does not touch the button after a
// suspension. The copied state also keeps the failure details and groups of the failed run, even
// if the cubit moves on during the repair.
QCoro::Task<bool> DataSynchronisationTryAgainButton::correctThenRun(
    std::shared_ptr<DataSynchronisationCorrectionService> correction,
    std::weak_ptr<DataSynchronisationManagementCubit> cubit,
    DataSynchronisationManagementState failed) {
    try {
        co_await correction->correctLocalDataFromSynchronisationFailureResult(
            failed.failureDetails());
    } catch (const std::exception& error) {
        CrashReporter::recordException(error);
        co_return false;
    }
    // The cubit is held only weakly during the repair, so this task does not keep it alive; if its
    // owners have let go, no run is started.
    const std::shared_ptr<DataSynchronisationManagementCubit> driver = cubit.lock();
    if (!driver) {
        co_return false;
    }
    // The page follows the run; the press does not wait for it.
    runDetached(driver.get(),
                driver->synchroniseData(failed.syncJobAttachments(), failed.syncJobData(),
                                        failed.syncOfflineData()));
    co_return true;
}

}  // namespace tarnwell
