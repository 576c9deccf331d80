/*
 * Registers an SQLite file system (VFS) that passes work on to the default one but refuses writes
 * that would outgrow a set capacity, so a test can fill the disk. The SmallDisk constructor finds
 * SQLite's functions in the loaded library, copies the default VFS, swaps in its own open and
 * delete, and makes the copy the default. Files opened after that are DiskFile objects wrapping a
 * real file. Sizes, capacity and refusals sit in one global state, so only one SmallDisk may live
 * at a time.
 */
#include "small_disk.h"

#include <dlfcn.h>

#include <QFile>
#include <algorithm>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>

namespace tarnwell::testing {

// Named, not anonymous: the sources of a unity batch share one namespace of helpers.
namespace small_disk_vfs {

// What the disk holds: the size of every file written through it, and the room it has.
struct DiskState {
    // Guards the sizes, the capacity and the refusal count. The base pointer is set before the VFS
    // is registered and then read without the lock.
    std::mutex mutex;
    sqlite3_vfs* base = nullptr;
    std::map<std::string, sqlite3_int64> sizes;
    // Empty means no limit.
    std::optional<sqlite3_int64> capacity;
    int refused = 0;

    // Takes no lock itself: callers already hold the mutex, and locking it twice in one thread is
    // not allowed.
    sqlite3_int64 used() const {
        sqlite3_int64 total = 0;
        for (const auto& [name, size] : sizes) {
            total += size;
        }
        return total;
    }
};

DiskState disk;

// A file on the disk: the real file of the base system lies right behind it.
struct DiskFile {
    // Has to come first, since SQLite passes a sqlite3_file pointer that the functions below cast
    // back to DiskFile.
    sqlite3_file header;
    sqlite3_file* real;
    // Allocated by diskOpen and freed by diskClose. It is a plain pointer because SQLite supplies
    // raw memory for the file and runs no constructor or destructor on it.
    std::string* name;
    // The engine's temporary files go when they close.
    bool deleteOnClose;
};

sqlite3_file* realOf(sqlite3_file* file) {
    return reinterpret_cast<DiskFile*>(file)->real;
}
const std::string& nameOf(sqlite3_file* file) {
    return *reinterpret_cast<DiskFile*>(file)->name;
}

int diskClose(sqlite3_file* file) {
    auto* own = reinterpret_cast<DiskFile*>(file);
    // The memory of both files belongs to SQLite, so closing frees only the name. A file that is
    // not temporary keeps its size entry and goes on using room after it closes.
    const int code = own->real->pMethods->xClose(own->real);
    if (own->deleteOnClose) {
        std::lock_guard lock(disk.mutex);
        disk.sizes.erase(*own->name);
    }
    delete own->name;
    own->name = nullptr;
    return code;
}

int diskRead(sqlite3_file* file, void* buffer, int amount, sqlite3_int64 offset) {
    return realOf(file)->pMethods->xRead(realOf(file), buffer, amount, offset);
}

int diskWrite(sqlite3_file* file, const void* buffer, int amount, sqlite3_int64 offset) {
    std::lock_guard lock(disk.mutex);
    // A reference into a std::map stays valid while used() walks the map.
    sqlite3_int64& size = disk.sizes[nameOf(file)];
    // Only bytes past the known end count. With a size of 8192, writing 4096 bytes at offset 4096
    // grows the file by 0, while at offset 8192 it grows by 4096. Overwriting therefore still
    // works on a disk that is exactly full.
    const sqlite3_int64 grows = std::max<sqlite3_int64>(0, offset + amount - size);
    if (disk.capacity && disk.used() + grows > *disk.capacity) {
        ++disk.refused;
        return SQLITE_FULL;
    }
    // The lock is held across the real write, so no other write can take the room between the
    // check and the new size. A failed write leaves the recorded size alone.
    const int code = realOf(file)->pMethods->xWrite(realOf(file), buffer, amount, offset);
    if (code == SQLITE_OK) {
        size = std::max(size, offset + amount);
    }
    return code;
}

int diskTruncate(sqlite3_file* file, sqlite3_int64 size) {
    std::lock_guard lock(disk.mutex);
    const int code = realOf(file)->pMethods->xTruncate(realOf(file), size);
    if (code == SQLITE_OK) {
        // Shrinking a file gives its room back to the others.
        disk.sizes[nameOf(file)] = size;
    }
    return code;
}

// This and the forwarding functions below hand over the real file, not the wrapper, because the
// base system's methods expect their own structure.
int diskSync(sqlite3_file* file, int flags) {
    return realOf(file)->pMethods->xSync(realOf(file), flags);
}
int diskFileSize(sqlite3_file* file, sqlite3_int64* size) {
    return realOf(file)->pMethods->xFileSize(realOf(file), size);
}
int diskLock(sqlite3_file* file, int level) {
    return realOf(file)->pMethods->xLock(realOf(file), level);
}
int diskUnlock(sqlite3_file* file, int level) {
    return realOf(file)->pMethods->xUnlock(realOf(file), level);
}
int diskCheckReservedLock(sqlite3_file* file, int* reserved) {
    return realOf(file)->pMethods->xCheckReservedLock(realOf(file), reserved);
}
int diskFileControl(sqlite3_file* file, int operation, void* argument) {
    return realOf(file)->pMethods->xFileControl(realOf(file), operation, argument);
}
int diskSectorSize(sqlite3_file* file) {
    return realOf(file)->pMethods->xSectorSize(realOf(file));
}
int diskDeviceCharacteristics(sqlite3_file* file) {
    return realOf(file)->pMethods->xDeviceCharacteristics(realOf(file));
}
// Shared memory, which SQLite uses for its write-ahead log index, passes straight through and does
// not count as used room.
int diskShmMap(sqlite3_file* file, int region, int size, int extend, void volatile** map) {
    return realOf(file)->pMethods->xShmMap(realOf(file), region, size, extend, map);
}
int diskShmLock(sqlite3_file* file, int offset, int count, int flags) {
    return realOf(file)->pMethods->xShmLock(realOf(file), offset, count, flags);
}
void diskShmBarrier(sqlite3_file* file) {
    realOf(file)->pMethods->xShmBarrier(realOf(file));
}
int diskShmUnmap(sqlite3_file* file, int deleteFlag) {
    return realOf(file)->pMethods->xShmUnmap(realOf(file), deleteFlag);
}
int diskFetch(sqlite3_file* file, sqlite3_int64 offset, int amount, void** page) {
    return realOf(file)->pMethods->xFetch(realOf(file), offset, amount, page);
}
int diskUnfetch(sqlite3_file* file, sqlite3_int64 offset, void* page) {
    return realOf(file)->pMethods->xUnfetch(realOf(file), offset, page);
}

// Version 3 tells SQLite that the table includes the shared memory and fetch entries.
const sqlite3_io_methods kDiskMethods = {3,
                                         diskClose,
                                         diskRead,
                                         diskWrite,
                                         diskTruncate,
                                         diskSync,
                                         diskFileSize,
                                         diskLock,
                                         diskUnlock,
                                         diskCheckReservedLock,
                                         diskFileControl,
                                         diskSectorSize,
                                         diskDeviceCharacteristics,
                                         diskShmMap,
                                         diskShmLock,
                                         diskShmBarrier,
                                         diskShmUnmap,
                                         diskFetch,
                                         diskUnfetch};

int diskOpen(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    auto* own = reinterpret_cast<DiskFile*>(file);
    // SQLite calls xClose after a failed open if the methods are set, so they stay null until the
    // real file is open and the name exists.
    own->header.pMethods = nullptr;
    // The space behind the wrapper is there because the constructor enlarges szOsFile.
    own->real = reinterpret_cast<sqlite3_file*>(own + 1);
    own->deleteOnClose = (flags & SQLITE_OPEN_DELETEONCLOSE) != 0;
    const int code = disk.base->xOpen(disk.base, name, own->real, flags, outFlags);
    if (code != SQLITE_OK) {
        return code;
    }
    // A file without a name is the engine's own temporary one, known by where it lies.
    own->name = new std::string(
        name != nullptr ? std::string(name)
                        : "temporary " + std::to_string(reinterpret_cast<std::uintptr_t>(own)));
    // A file that already has content enters with its present size, so that content counts as used
    // room.
    sqlite3_int64 size = 0;
    own->real->pMethods->xFileSize(own->real, &size);
    {
        std::lock_guard lock(disk.mutex);
        disk.sizes[*own->name] = size;
    }
    own->header.pMethods = &kDiskMethods;
    return SQLITE_OK;
}

int diskDelete(sqlite3_vfs*, const char* name, int syncDirectory) {
    const int code = disk.base->xDelete(disk.base, name, syncDirectory);
    if (code == SQLITE_OK) {
        std::lock_guard lock(disk.mutex);
        // Deleting a file frees its room, but only once the base system has really removed it.
        disk.sizes.erase(name);
    }
    return code;
}

// Has static lifetime because SQLite keeps the pointer while the VFS is registered.
sqlite3_vfs diskVfs;

template <typename Function>
Function symbol(void* library, const char* name) {
    auto* found = reinterpret_cast<Function>(dlsym(library, name));
    if (found == nullptr) {
        throw std::runtime_error(std::string("The SQLite library lacks ") + name);
    }
    return found;
}

}  // namespace small_disk_vfs

SmallDisk::SmallDisk(const QString& libraryPath) {
    // The same library the database loads: dlopen hands out the loaded one.
    void* library = dlopen(QFile::encodeName(libraryPath).constData(), RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
        throw std::runtime_error(dlerror());
    }
    const auto find =
        small_disk_vfs::symbol<sqlite3_vfs* (*)(const char*)>(library, "sqlite3_vfs_find");
    register_ = small_disk_vfs::symbol<int (*)(sqlite3_vfs*, int)>(library, "sqlite3_vfs_register");
    unregister_ = small_disk_vfs::symbol<int (*)(sqlite3_vfs*)>(library, "sqlite3_vfs_unregister");
    // A null name asks SQLite for its current default VFS.
    base_ = find(nullptr);
    {
        // The state is global, so figures left by an earlier SmallDisk are cleared here.
        std::lock_guard lock(small_disk_vfs::disk.mutex);
        small_disk_vfs::disk.base = base_;
        small_disk_vfs::disk.sizes.clear();
        small_disk_vfs::disk.capacity.reset();
        small_disk_vfs::disk.refused = 0;
    }
    // The copy keeps the base system's data pointer and its remaining functions, so whatever is
    // not replaced below runs there directly.
    small_disk_vfs::diskVfs = *base_;
    small_disk_vfs::diskVfs.pNext = nullptr;
    small_disk_vfs::diskVfs.zName = "tarnwell-small-disk";
    // SQLite allocates this many bytes per file. If DiskFile takes 32 and the base file 120, each
    // gets 152, enough for both in a row.
    small_disk_vfs::diskVfs.szOsFile =
        static_cast<int>(sizeof(small_disk_vfs::DiskFile)) + base_->szOsFile;
    small_disk_vfs::diskVfs.xOpen = &small_disk_vfs::diskOpen;
    small_disk_vfs::diskVfs.xDelete = &small_disk_vfs::diskDelete;
    // The 1 makes it the default, so databases opened without naming a VFS use it. This comes
    // last, when the table is complete.
    register_(&small_disk_vfs::diskVfs, 1);
}

SmallDisk::~SmallDisk() {
    unregister_(&small_disk_vfs::diskVfs);
    // Registering the base again with 1 makes it the default once more.
    register_(base_, 1);
}

void SmallDisk::leaveRoom(qint64 bytes) {
    std::lock_guard lock(small_disk_vfs::disk.mutex);
    // Counted from what is used now: with 20480 bytes used, leaving 4096 sets the capacity to
    // 24576. Leaving 0 stops all growth but not overwriting.
    small_disk_vfs::disk.capacity = small_disk_vfs::disk.used() + bytes;
}

void SmallDisk::makeRoom() {
    std::lock_guard lock(small_disk_vfs::disk.mutex);
    // Lifts the limit; the count of refused writes stays.
    small_disk_vfs::disk.capacity.reset();
}

int SmallDisk::refusedWrites() const {
    std::lock_guard lock(small_disk_vfs::disk.mutex);
    return small_disk_vfs::disk.refused;
}

}  // namespace tarnwell::testing
