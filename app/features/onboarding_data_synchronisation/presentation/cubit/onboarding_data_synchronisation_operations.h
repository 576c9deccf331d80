#pragma once

#include <QCoroTask>
#include <functional>
#include <memory>

#include "core/analytics/trace_factory.h"
#include "features/data_synchronisation_management/data/datasources/dataset_db_manager.h"
#include "features/data_synchronisation_management/domain/synchronisation_task.h"

namespace tarnwell {

// What a first-run synchronisation runs, each bound to its service where the start button is
// built. An operation holds its service, so a run it started can end after the screen has gone.
struct OnboardingDataSynchronisationOperations {
    // The built-in map layers and the user's choices of them.
    std::function<QCoro::Task<void>()> syncLayerSelection;
    // The twelve dataset tasks, in the order they run.
    SynchronisationTaskList nonFileSynchronisationTasks;
    // The attachments.
    SynchronisationTask::SingleOperation attemptFileDownload;
    // The trace of the whole run.
    std::function<std::shared_ptr<NoOpTrace>()> newTrace = &TraceFactory::create;
    // Records how the first run of the stored registration ended; until it has, every start
    // comes back to the first-run screen. Throws when it cannot. Nothing is recorded without
    // it.
    std::function<QCoro::Task<void>(DatasetDBManager::FirstRunEnd)> recordEnd;
};

}  // namespace tarnwell
