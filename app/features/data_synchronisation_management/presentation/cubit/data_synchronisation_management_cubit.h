#pragma once

#include <QCoroTask>
#include <QPointer>
#include <QString>
#include <chrono>
#include <memory>

#include "core/presentation/state/state_holder.h"
#include "core/utils/i_delay.h"
#include "data_synchronisation_management_state.h"
#include "manual_synchronisation_operations.h"

namespace tarnwell {

// The manual synchronisation of the data management tab: the control refresh, then the ticked
// groups' tasks one after another, with the run's progress, every failure as a line (with the
// correction a retry applies to a reloaded dataset) and a success or failure state at its end.
// The display is held awake from the start of a run to its end. A state equal to the current one
// is not emitted again.
//
// Note: a run outlives the holder. When the holder goes during a run, the run stops at its next
// step, emits nothing more and lets the display blank again.
class DataSynchronisationManagementCubit : public StateHolder<DataSynchronisationManagementState> {
public:
    static inline const QString kTotalTrace = QStringLiteral("manual-data-mgmt-total-duration");
    static inline const QString kControlRefreshTrace =
        QStringLiteral("control-data-mgmt-download-duration");
    static inline const QString kJobUploadTrace = QStringLiteral("job-data-mgmt-upload-duration");
    static inline const QString kJobDownloadTrace =
        QStringLiteral("job-data-mgmt-download-duration");
    static inline const QString kResourceBookingTrace =
        QStringLiteral("jobResourceBooking-data-mgmt-download-duration");
    static inline const QString kAttachmentTrace =
        QStringLiteral("job-attachment-data-mgmt-download-duration");
    static constexpr std::chrono::milliseconds kStartPause{1000};
    static constexpr std::chrono::milliseconds kFailureDetectedPause{2000};
    static constexpr std::chrono::milliseconds kFailureResultPause{1000};

    // Without a delay the pauses wait on the event loop.
    explicit DataSynchronisationManagementCubit(ManualSynchronisationOperations operations,
                                                std::shared_ptr<IDelay> delay = nullptr);
    ~DataSynchronisationManagementCubit() override;

    // Runs the control refresh and the ticked groups; completes when the run has ended and its
    // last state is out. A call while a run is going on is ignored and completes at once. Tasks
    // that fail or throw become failure lines; nothing derived from std::exception is thrown.
    [[nodiscard]] QCoro::Task<void> synchroniseData(bool syncJobAttachments, bool syncJobData,
                                                    bool syncOfflineData);
    // Back to the selection after a failure; changes no data.
    void ignoreFailure();
    bool isRunning() const;

private:
    struct Shared;
    struct Run;

    [[nodiscard]] static QCoro::Task<void> run(std::shared_ptr<Shared> shared,
                                               QPointer<DataSynchronisationManagementCubit> self,
                                               DataSynchronisationGroups groups);
    [[nodiscard]] static QCoro::Task<void> runSteps(std::shared_ptr<Run> run);
    [[nodiscard]] static QCoro::Task<SynchronisationOutcomes> runSelectedTasks(
        std::shared_ptr<Run> run);
    [[nodiscard]] static QCoro::Task<SynchronisationOutcomes> runStep(
        std::shared_ptr<Run> run, SynchronisationTask::Operation step, double progressAfter,
        bool correctsReloadedDatasets);

    std::shared_ptr<Shared> shared_;
};

}  // namespace tarnwell
