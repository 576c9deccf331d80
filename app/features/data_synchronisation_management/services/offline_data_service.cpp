#include "offline_data_service.h"

#include "synchronisation_task_runner.h"

namespace tarnwell {

QCoro::Task<SynchronisationOutcomes> OfflineDataService::downloadOfflineData() const {
    // The tasks go in by value: the run does not depend on the service outliving it.
    return SynchronisationTaskRunner::runAll(tasks_);
}

}  // namespace tarnwell
