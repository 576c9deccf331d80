#pragma once

#include <cstdint>
#include <optional>

#include "core/utils/date_time.h"
#include "generated/offline/accounts_jobs_forms_files_tables.h"

namespace tarnwell {

// When a dataset was last synchronised: its id in dataset_schema, its sync-control row and
// that row's date, both none when it was never downloaded.
struct LastSynchronisationRecord {
    std::int64_t datasetId = 0;
    std::optional<sync_control> syncControl;
    std::optional<DateTime> lastSyncDate;
};

}  // namespace tarnwell
