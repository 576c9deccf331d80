/*
 * Wraps a QLockFile in the folder, so that a start can claim the folder or learn which process
 * holds it.
 */
#include "support_folder_lock.h"

#include <QDebug>
#include <QDir>

namespace tarnwell {

SupportFolderLock::SupportFolderLock(const QString& folder)
    : file_(QDir(folder).filePath(kFileName)) {
}

bool SupportFolderLock::tryLock() {
    // A lock this object already holds must not be taken again, so a repeated call answers true at
    // once.
    if (file_.isLocked() || file_.tryLock(0)) {
        return true;
    }
    // Only this error means another holder; the others end in true with isLocked() false.
    if (file_.error() == QLockFile::LockFailedError) {
        return false;
    }
    qWarning() << "The support folder's lock cannot be made:" << file_.fileName();
    return true;
}

qint64 SupportFolderLock::holderProcessId() const {
    qint64 processId = 0;
    QString host;
    QString application;
    if (!file_.getLockInfo(&processId, &host, &application)) {
        return 0;
    }
    return processId;
}

}  // namespace tarnwell
