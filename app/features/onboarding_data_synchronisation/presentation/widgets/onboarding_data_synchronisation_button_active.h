#pragma once

#include <QCoroTask>
#include <QPointer>
#include <QString>
#include <memory>
#include <optional>

#include "core/presentation/widgets/buttons/figma_round_button_large.h"
#include "features/data_synchronisation_management/domain/synchronisation_failure_details_model.h"
#include "features/onboarding_data_synchronisation/presentation/cubit/onboarding_data_synchronisation_cubit.h"
#include "features/onboarding_data_synchronisation/presentation/cubit/onboarding_data_synchronisation_operations.h"

namespace tarnwell {

class IJobResourceBookingBusinessDataService;
class IJobService;

// "Sync Data": starts one first-run synchronisation on the screen's state holder. It disables at
// the press, so one press makes one run; the screen replaces it once the run shows its first
// state.
class OnboardingDataSynchronisationButtonActive : public FigmaRoundButtonLarge {
    Q_OBJECT
public:
    static inline const QString kSyncData = QStringLiteral("Sync Data");
    static inline const QString kLayerSelectionTrace =
        QStringLiteral("layer-selection-first-time-sync-duration");
    static inline const QString kFileTrace = QStringLiteral("files-first-time-download-duration");
    static inline const QString kSuccess = QStringLiteral("success");

    // The operations come from the service locator.
    explicit OnboardingDataSynchronisationButtonActive(
        std::shared_ptr<OnboardingDataSynchronisationCubit> cubit, QWidget* parent = nullptr);

    // One run: keep-awake on, the layers, the twelve dataset tasks, the attachments, then the
    // success or failure states and keep-awake off. A run whose every task succeeded records
    // its end before it shows the success; when that fails, the run has failed. A task or layer
    // step that throws becomes one failure entry. When the holder goes during the run, the run
    // stops at its next step.
    [[nodiscard]] static QCoro::Task<void> startOnboardingDataSynchronisation(
        QPointer<OnboardingDataSynchronisationCubit> cubit,
        OnboardingDataSynchronisationOperations operations);

    // The twelve dataset tasks with their trace names, in the order a first run takes them.
    static SynchronisationTaskList getNonFileSynchronisationTasks(
        std::shared_ptr<IJobService> jobService,
        std::shared_ptr<IJobResourceBookingBusinessDataService> bookingService);

protected:
    OnboardingDataSynchronisationButtonActive(
        std::shared_ptr<OnboardingDataSynchronisationCubit> cubit, const QString& label,
        QWidget* parent);

private:
    void press();
    [[nodiscard]] static QCoro::Task<void> runSteps(
        QPointer<OnboardingDataSynchronisationCubit> cubit,
        OnboardingDataSynchronisationOperations operations, std::shared_ptr<NoOpTrace> trace);
    [[nodiscard]] static QCoro::Task<SynchronisationOutcomes> syncLayers(
        std::function<QCoro::Task<void>()> syncLayerSelection);
    // Stores that the run completed; the failure line when it could not.
    [[nodiscard]] static QCoro::Task<std::optional<SynchronisationFailureDetailsModel>>
    recordCompletion(std::function<QCoro::Task<void>(DatasetDBManager::FirstRunEnd)> recordEnd);

    std::shared_ptr<OnboardingDataSynchronisationCubit> cubit_;
    std::shared_ptr<OnboardingDataSynchronisationOperations> operations_;
};

}  // namespace tarnwell
