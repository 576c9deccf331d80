/*
 * Stores the switch before signalling, so listeners read the new value.
 */
#include "mock_crash_sync_notifier.h"

namespace tarnwell {

void MockCrashSyncNotifier::setMockPropertyDataDownloadError(bool value) {
    mockPropertyDataDownloadError_ = value;
    emit changed();
}

}  // namespace tarnwell
