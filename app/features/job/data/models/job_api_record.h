#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/utils/date_time.h"
#include "core/utils/json.h"
#include "features/file/data/models/file_info_api_record.h"
#include "features/form/data/models/form_model.h"
#include "features/form/services/job_record_forms.h"
#include "features/job/domain/job_lifecycle_status.h"
#include "features/job/domain/job_sync_status.h"
#include "job_pay_load.h"

namespace tarnwell {

// One job of a download page, as the server sends it.
struct JobApiRecord {
    std::int64_t id = 0;
    QString code;
    QString title;
    QString details;
    std::optional<QString> address;
    JobSyncStatus syncStatus = JobSyncStatus::unSynced;
    std::optional<QString> card;
    std::optional<QString> info;
    JobLifecycleStatus jobStatus = JobLifecycleStatus::assigned;
    DateTime assignedOn = DateTime::fromMicrosecondsSinceEpoch(0, true);
    double longitude = 0;
    double latitude = 0;
    FormModel form;
    std::optional<JobPayLoad> payload;
    std::vector<FormModel> requestForChangeForms;
    std::vector<FileInfoApiRecord> filesToDownload;
    std::optional<QString> scheduledDateLocal;
    std::optional<QString> scheduledTimeLocal;
    std::optional<QString> currentLocations;
    std::optional<QString> editLocationSharedDefinitionKey;
    std::optional<QString> historicLocations;

    // "id", "code", "title", "details", "assignedOn", "longitude", "latitude" and "form" are
    // required; the others may be absent (or null where the server may send null). A key of the
    // wrong type, or a date-time that does not parse, throws JsonTypeError. The id's fraction is
    // dropped.
    static JobApiRecord fromJson(const Json& json);

    // Assigned or in progress: the download writes it.
    bool isValid() const;
    // Cancelled or completed: the download deletes the local copy.
    bool isInvalid() const;
    // The forms the job brings, for the form staging.
    JobRecordForms forms() const;
    // The request-for-change forms bound to this job.
    std::vector<FormModel> applyRFC() const;
};

}  // namespace tarnwell
