/*
 * Converts the sync status to and from its stored text, with both directions sharing two constants
 * so they cannot drift apart. Reading never compares with "unSynced": that status is whatever
 * remains.
 */
#include "job_sync_status.h"

namespace tarnwell {

namespace {

const QString kPendingSync = QStringLiteral("Pending sync");
const QString kSynced = QStringLiteral("synced");

}  // namespace

QString storedTextOf(JobSyncStatus status) {
    switch (status) {
        case JobSyncStatus::pendingSync:
            return kPendingSync;
        case JobSyncStatus::synced:
            return kSynced;
        case JobSyncStatus::unSynced:
            break;
    }
    return QStringLiteral("unSynced");
}

JobSyncStatus jobSyncStatusFromString(const std::optional<QString>& text) {
    // An optional without a value never equals a text, so it falls through both tests.
    if (text == kPendingSync) {
        return JobSyncStatus::pendingSync;
    }
    if (text == kSynced) {
        return JobSyncStatus::synced;
    }
    return JobSyncStatus::unSynced;
}

}  // namespace tarnwell
