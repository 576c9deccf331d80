#pragma once

#include <QString>
#include <optional>

namespace tarnwell {

// Whether a job's local changes still have to reach the server.
enum class JobSyncStatus { unSynced, pendingSync, synced };

// "unSynced", "Pending sync", "synced".
QString storedTextOf(JobSyncStatus status);
// Exactly "Pending sync" or "synced"; every other text, and none, reads as unSynced.
JobSyncStatus jobSyncStatusFromString(const std::optional<QString>& text);

}  // namespace tarnwell
