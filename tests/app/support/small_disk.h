#pragma once

#include <QString>
#include <QtGlobal>

#include "sqlite3.h"

namespace tarnwell::testing {

// A small disk under the database files: while it lives, every connection the SQLite library
// at the path opens writes through it, and a write that would make the files it holds take
// more room than there is fails as a full disk fails (SQLITE_FULL), leaving the file as it was.
// Deleted and truncated files give their room back. There is room without end until a test
// leaves only some. One at a time; connections opened before it came are not on it.
class SmallDisk {
public:
    explicit SmallDisk(const QString& libraryPath);
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    // From now on the files may grow by this many bytes altogether.
    void leaveRoom(qint64 bytes);
    // Room without end again, as when space has been freed.
    void makeRoom();
    // How many writes were refused so far.
    int refusedWrites() const;

private:
    sqlite3_vfs* base_ = nullptr;
    int (*register_)(sqlite3_vfs*, int) = nullptr;
    int (*unregister_)(sqlite3_vfs*) = nullptr;
};

}  // namespace tarnwell::testing
