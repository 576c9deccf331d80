#pragma once

#include <memory>

#include "features/data_synchronisation_management/domain/synchronisation_task.h"
#include "features/data_synchronisation_management/services/offline_data_service.h"

namespace tarnwell {

// What a manual synchronisation runs besides its offline data, each bound to its service where
// the driver is made. An operation holds its service, so a run it started can end after the
// driver has gone.
struct ManualSynchronisationOperations {
    SynchronisationTask::SingleOperation attemptControlRefresh;
    // The job attachments.
    SynchronisationTask::SingleOperation attemptFileDownload;
    SynchronisationTask::SingleOperation attemptResourceBookingDownload;
    SynchronisationTask::SingleOperation attemptJobUpload;
    SynchronisationTask::SingleOperation attemptJobDownload;
    std::shared_ptr<const OfflineDataService> offlineDataService;
};

}  // namespace tarnwell
