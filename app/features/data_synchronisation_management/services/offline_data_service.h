#pragma once

#include <QCoroTask>

#include "features/data_synchronisation_management/domain/synchronisation_task.h"

namespace tarnwell {

// The reference datasets of a manual synchronisation's offline data group: a fixed list of
// tasks, run one after another. The application's list is bound where the services are
// registered.
class OfflineDataService {
public:
    explicit OfflineDataService(SynchronisationTaskList tasks) : tasks_(std::move(tasks)) {}

    // Every task's outcomes, concatenated in task order, each task traced and guarded. Never
    // throws.
    [[nodiscard]] QCoro::Task<SynchronisationOutcomes> downloadOfflineData() const;

    const SynchronisationTaskList& tasks() const { return tasks_; }

private:
    SynchronisationTaskList tasks_;
};

}  // namespace tarnwell
