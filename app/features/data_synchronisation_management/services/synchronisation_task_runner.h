#pragma once

#include <QCoroTask>
#include <QString>

#include "features/data_synchronisation_management/domain/synchronisation_task.h"

namespace tarnwell {

// Runs the tasks of a synchronisation, each inside its duration trace and guarded, so that a
// task that throws cannot stop a run half way.
class SynchronisationTaskRunner {
public:
    static inline const QString kErrorMessage = QStringLiteral("Error synchronising data.");

    // The task's outcomes. What it throws is sent to the crash reporter and comes back as the
    // task's one outcome: ServiceFailure kErrorMessage with the trace name, ": " and the error's
    // text as detail. Throws nothing derived from std::exception.
    [[nodiscard]] static QCoro::Task<SynchronisationOutcomes> run(SynchronisationTask task);
    // The outcomes of every task in task order; each task starts when the one before has ended.
    [[nodiscard]] static QCoro::Task<SynchronisationOutcomes> runAll(SynchronisationTaskList tasks);
};

}  // namespace tarnwell
