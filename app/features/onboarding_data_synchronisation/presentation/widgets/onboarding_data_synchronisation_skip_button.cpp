/*
 * A press stores that the user skipped the first run and then opens the home screen. The storing
 * function is copied from the service locator's operations at construction, so that entry must be
 * registered before the button is built. The press hands the recording coroutine to a detached
 * task, and the task's last argument opens the home screen.
 */
#include "onboarding_data_synchronisation_skip_button.h"

#include <QDebug>
#include <exception>

#include "core/error/exception.h"
#include "core/presentation/utils/detached_task.h"
#include "core/utils/service_locator.h"
#include "features/data_synchronisation_management/presentation/widgets/data_synchronisation_button_look.h"
#include "features/onboarding_data_synchronisation/presentation/cubit/onboarding_data_synchronisation_operations.h"
#include "features/onboarding_data_synchronisation/presentation/onboarding_navigation.h"
#include "features/onboarding_data_synchronisation/presentation/onboarding_texts.h"

namespace tarnwell {

namespace {

FigmaRoundButtonOptions onboardingSkipLook() {
    FigmaRoundButtonOptions options = DataSynchronisationButtonLook::secondary();
    options.fontWeight = QFont::DemiBold;
    return options;
}

}  // namespace

OnboardingDataSynchronisationSkipButton::OnboardingDataSynchronisationSkipButton(QWidget* parent)
    : FigmaRoundButtonLarge(
        parent, OnboardingTexts::kSkip, [this] { press(); }, onboardingSkipLook()),
      recordEnd_(sl().get<OnboardingDataSynchronisationOperations>()->recordEnd) {
    setObjectName(QStringLiteral("OnboardingDataSynchronisationSkipButton"));
}

void OnboardingDataSynchronisationSkipButton::press() {
    // The button is disabled before the task starts, so a second press during the recording
    // returns here and stores nothing.
    if (!isEnabled()) {
        return;
    }
    setEnabled(false);
    runDetached(this, recordSkip(recordEnd_), [] { openHomeAfterOnboarding(); });
}

// The function is taken by value and the method is static, so the coroutine holds its own copy and
// never touches the button after a suspension. An empty function counts as nothing to store.
QCoro::Task<void> OnboardingDataSynchronisationSkipButton::recordSkip(RecordEnd recordEnd) {
    if (!recordEnd) {
        co_return;
    }
    // A std::exception ends here as a warning, so the task still completes normally and the way to
    // the home screen stays open.
    try {
        co_await recordEnd(DatasetDBManager::FirstRunEnd::skipped);
    } catch (const std::exception& error) {
        qWarning().noquote() << "The skip of the first synchronisation was not stored:"
                             << exceptionText(error);
    }
}

}  // namespace tarnwell
