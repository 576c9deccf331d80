#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/domain/models/job_locations_model.h"
#include "core/presentation/json_output_definition_mapper/output_definition_section.h"
#include "core/utils/date_time.h"
#include "features/adhoc_job/domain/models/adhoc_associated_data.h"
#include "features/file/data/models/file_model.h"
#include "features/job/domain/job_lifecycle_status.h"
#include "features/job/domain/job_sync_status.h"

namespace tarnwell {

// One job as the screens, the map and the upload work with it; built by the job store from a
// job row. No equality: two models are two jobs on screen, even with the same fields.
struct JobModel {
    // Negative for jobs made on the device.
    std::int64_t id = 0;
    // "adhocJob" for jobs made on the device.
    QString code;
    QString title;
    QString details;
    std::optional<QString> address;
    std::int64_t erpInstanceId = 0;
    std::int64_t userId = 0;
    DateTime assignedDate = DateTime::fromMicrosecondsSinceEpoch(0, true);
    // Set when a form of the job is first saved.
    std::optional<DateTime> startedOn;
    std::optional<DateTime> completedOn;
    // "yyyy-MM-dd" and "HH:mm", as the server sent them.
    std::optional<QString> scheduledDate;
    std::optional<QString> scheduledTime;
    double lat = 0;
    double long_ = 0;
    // JSON texts.
    std::optional<QString> currentLocations;
    std::optional<QString> historicLocations;
    std::optional<QString> editLocationSharedDefinitionKey;
    std::optional<DateTime> downloadTime;
    // "" when the row has none.
    QString jobCardTemplate;
    // The stored output definition, kept as it was stored.
    std::optional<QString> jobDetailsTemplate;
    JobLifecycleStatus lifecycleStatus = JobLifecycleStatus::assigned;
    JobSyncStatus syncStatus = JobSyncStatus::unSynced;
    std::optional<AdhocAssociatedData> adhocAssociatedData;
    // Current and historic files, in display order.
    std::vector<FileModel> files;
    // Set by the job service: the job waits for upload and its media folder holds files, which
    // have not all reached the object store. Such a job stays on the device until they have.
    bool filesWaitingForUpload = false;
    // The details panel's sections, ending with "Documents" when the job has current files.
    std::vector<OutputDefinitionSection> sections;

    // A model of its own, files copied one by one, for a details panel to change.
    JobModel clone() const;

    // The job's current and historic locations, carrying the job's id. Absent or empty texts
    // (and a history of "[]") are left out. Note: a text that is not JSON throws
    // FormatException; JSON of the wrong shape throws JsonTypeError.
    JobLocationsModel locations() const;
};

}  // namespace tarnwell
