#pragma once

#include <QLockFile>
#include <QString>

namespace tarnwell {

// The lock of the support folder that the running application holds, so that a second start
// on the same folder does not open the same database and settings beside it. A file lock of the
// system's: the one a killed process left is taken over, the one of a running process never.
class SupportFolderLock {
public:
    static inline const QString kFileName = QStringLiteral("instance.lock");

    explicit SupportFolderLock(const QString& folder);

    // Takes the lock at once, without waiting. False when another running process holds it;
    // a lock that cannot be made at all (a folder without write access) is not held, and counts
    // as taken, since the folder's database could not be written either.
    bool tryLock();
    bool isLocked() const { return file_.isLocked(); }
    // The process that holds it, when another one does and says so; 0 otherwise.
    qint64 holderProcessId() const;

private:
    QLockFile file_;
};

}  // namespace tarnwell
