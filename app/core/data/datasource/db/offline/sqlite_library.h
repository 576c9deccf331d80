#pragma once

#include <QString>
#include <QStringList>
#include <expected>
#include <memory>

#include "sqlite3.h"

namespace tarnwell {

// The SQLite functions the database uses, looked up in a library loaded at run time by its full
// path. The library stays loaded for the life of the process.
struct SqliteLibrary {
    decltype(&sqlite3_open_v2) open_v2 = nullptr;
    decltype(&sqlite3_close_v2) close_v2 = nullptr;
    decltype(&sqlite3_prepare_v2) prepare_v2 = nullptr;
    decltype(&sqlite3_step) step = nullptr;
    decltype(&sqlite3_reset) reset = nullptr;
    decltype(&sqlite3_clear_bindings) clear_bindings = nullptr;
    decltype(&sqlite3_finalize) finalize = nullptr;
    decltype(&sqlite3_bind_null) bind_null = nullptr;
    decltype(&sqlite3_bind_int64) bind_int64 = nullptr;
    decltype(&sqlite3_bind_double) bind_double = nullptr;
    decltype(&sqlite3_bind_text) bind_text = nullptr;
    decltype(&sqlite3_bind_blob) bind_blob = nullptr;
    decltype(&sqlite3_column_count) column_count = nullptr;
    decltype(&sqlite3_column_name) column_name = nullptr;
    decltype(&sqlite3_column_type) column_type = nullptr;
    decltype(&sqlite3_column_int64) column_int64 = nullptr;
    decltype(&sqlite3_column_double) column_double = nullptr;
    decltype(&sqlite3_column_text) column_text = nullptr;
    decltype(&sqlite3_column_blob) column_blob = nullptr;
    decltype(&sqlite3_column_bytes) column_bytes = nullptr;
    decltype(&sqlite3_extended_errcode) extended_errcode = nullptr;
    decltype(&sqlite3_errmsg) errmsg = nullptr;
    decltype(&sqlite3_errstr) errstr = nullptr;
    decltype(&sqlite3_changes64) changes64 = nullptr;
    decltype(&sqlite3_last_insert_rowid) last_insert_rowid = nullptr;
    decltype(&sqlite3_get_autocommit) get_autocommit = nullptr;
    // For the SQL functions the connection adds.
    decltype(&sqlite3_create_function_v2) create_function_v2 = nullptr;
    decltype(&sqlite3_user_data) user_data = nullptr;
    decltype(&sqlite3_value_type) value_type = nullptr;
    decltype(&sqlite3_value_text16) value_text16 = nullptr;
    decltype(&sqlite3_value_bytes16) value_bytes16 = nullptr;
    decltype(&sqlite3_result_text16) result_text16 = nullptr;
    decltype(&sqlite3_result_null) result_null = nullptr;

    QString path;

    // The first of the candidates that loads and has every function; the reasons otherwise.
    static std::expected<std::shared_ptr<const SqliteLibrary>, QString> loadFirst(
        const QStringList& candidates);
    static std::expected<std::shared_ptr<const SqliteLibrary>, QString> load(const QString& path);
};

}  // namespace tarnwell
