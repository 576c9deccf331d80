/*
 * Opens a SQLite shared library at run time and fills a table with the addresses of its functions.
 * Loading a path gives the same shared table each time once it has succeeded, and a list of paths
 * is tried in turn until one loads. The caller gets either a table with every function looked up
 * here or a text that tells why there is none.
 */
#include "sqlite_library.h"

#include <dlfcn.h>

#include <QFile>
#include <QHash>
#include <mutex>

namespace tarnwell {

namespace {

template <typename Function>
bool resolve(void* handle, const char* name, Function& function) {
    // Function is deduced from the member passed in, and the cast accepts whatever address dlsym
    // finds. The compiler therefore cannot notice a name paired with the wrong member.
    function = reinterpret_cast<Function>(dlsym(handle, name));
    return function != nullptr;
}

// The chain stops at the first missing name and may leave the table partly filled, which is why
// load gives the table out only on true. A name added here becomes a requirement: a library
// without it is refused.
bool resolveAll(void* handle, SqliteLibrary& library) {
    return resolve(handle, "sqlite3_open_v2", library.open_v2)
           && resolve(handle, "sqlite3_close_v2", library.close_v2)
           && resolve(handle, "sqlite3_prepare_v2", library.prepare_v2)
           && resolve(handle, "sqlite3_step", library.step)
           && resolve(handle, "sqlite3_reset", library.reset)
           && resolve(handle, "sqlite3_clear_bindings", library.clear_bindings)
           && resolve(handle, "sqlite3_finalize", library.finalize)
           && resolve(handle, "sqlite3_bind_null", library.bind_null)
           && resolve(handle, "sqlite3_bind_int64", library.bind_int64)
           && resolve(handle, "sqlite3_bind_double", library.bind_double)
           && resolve(handle, "sqlite3_bind_text", library.bind_text)
           && resolve(handle, "sqlite3_bind_blob", library.bind_blob)
           && resolve(handle, "sqlite3_column_count", library.column_count)
           && resolve(handle, "sqlite3_column_name", library.column_name)
           && resolve(handle, "sqlite3_column_type", library.column_type)
           && resolve(handle, "sqlite3_column_int64", library.column_int64)
           && resolve(handle, "sqlite3_column_double", library.column_double)
           && resolve(handle, "sqlite3_column_text", library.column_text)
           && resolve(handle, "sqlite3_column_blob", library.column_blob)
           && resolve(handle, "sqlite3_column_bytes", library.column_bytes)
           && resolve(handle, "sqlite3_extended_errcode", library.extended_errcode)
           && resolve(handle, "sqlite3_errmsg", library.errmsg)
           && resolve(handle, "sqlite3_errstr", library.errstr)
           && resolve(handle, "sqlite3_changes64", library.changes64)
           && resolve(handle, "sqlite3_last_insert_rowid", library.last_insert_rowid)
           && resolve(handle, "sqlite3_get_autocommit", library.get_autocommit)
           && resolve(handle, "sqlite3_create_function_v2", library.create_function_v2)
           && resolve(handle, "sqlite3_user_data", library.user_data)
           && resolve(handle, "sqlite3_value_type", library.value_type)
           && resolve(handle, "sqlite3_value_text16", library.value_text16)
           && resolve(handle, "sqlite3_value_bytes16", library.value_bytes16)
           && resolve(handle, "sqlite3_result_text16", library.result_text16)
           && resolve(handle, "sqlite3_result_null", library.result_null);
}

}  // namespace

std::expected<std::shared_ptr<const SqliteLibrary>, QString> SqliteLibrary::load(
    const QString& path) {
    // Loaded libraries are kept: the worker of a later opening may use the same one.
    static std::mutex mutex;
    static QHash<QString, std::shared_ptr<const SqliteLibrary>> loaded;
    // Held through the whole load, so two threads that ask for the same path cannot both build a
    // table for it.
    std::lock_guard lock(mutex);
    // The key is the path as written. Handing out the same object again also matters to the
    // connections, which tell libraries apart by address when they take a slot.
    if (auto found = loaded.constFind(path); found != loaded.constEnd()) {
        return *found;
    }
    // dlopen would search the system's library directories for a name without a slash, so only
    // absolute paths pass. A relative path gets the same message as a missing file.
    if (!path.startsWith(QLatin1Char('/')) || !QFile::exists(path)) {
        return std::unexpected(QStringLiteral("%1 does not exist").arg(path));
    }
    // RTLD_LOCAL keeps this SQLite's symbols apart from any other SQLite in the process.
    void* handle = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        // Read right after the failure, since dlerror describes the latest one and gives its text
        // only once.
        return std::unexpected(QString::fromLocal8Bit(dlerror()));
    }
    auto library = std::make_shared<SqliteLibrary>();
    if (!resolveAll(handle, *library)) {
        return std::unexpected(QStringLiteral("%1 is not a SQLite library").arg(path));
    }
    library->path = path;
    // Only a success is stored, so a path that failed is tried afresh at the next call.
    loaded.insert(path, library);
    return library;
}

std::expected<std::shared_ptr<const SqliteLibrary>, QString> SqliteLibrary::loadFirst(
    const QStringList& candidates) {
    QStringList reasons;
    // The order is the preference: once a candidate loads, those after it are not touched.
    for (const QString& candidate : candidates) {
        auto library = load(candidate);
        if (library) {
            return library;
        }
        reasons << library.error();
    }
    // An empty list ends here too, with no reasons after the colon.
    return std::unexpected(QStringLiteral("No SQLite library could be loaded: ")
                           + reasons.join(QStringLiteral("; ")));
}

}  // namespace tarnwell
