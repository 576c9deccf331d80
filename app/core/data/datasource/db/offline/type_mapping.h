#pragma once

#include <QString>
#include <cstdint>
#include <optional>

#include "core/utils/date_time.h"
#include "core/utils/json.h"
#include "data_mapping_exception.h"
#include "sql_value.h"

namespace tarnwell {

// How the row fields of the table code are stored, read back and written as JSON: booleans as
// 0 and 1, date-times as whole Unix seconds (JSON: milliseconds), NULL as no value.
class TypeMapping {
public:
    static SqlValue toSql(std::int64_t value) { return value; }
    static SqlValue toSql(double value) { return value; }
    static SqlValue toSql(const QString& value) { return value; }
    static SqlValue toSql(bool value) { return std::int64_t{value ? 1 : 0}; }
    // The whole seconds: milliseconds floored, then the fraction of the second dropped.
    static SqlValue toSql(const DateTime& value);
    template <typename T>
    static SqlValue toSql(const std::optional<T>& value) {
        return value ? toSql(*value) : SqlValue();
    }

    // The value under a key of a result row; no value for NULL or a key the row lacks. A value
    // of the wrong kind throws DataMappingException.
    static std::optional<std::int64_t> readInteger(const SqlRow& row, const QString& key);
    static std::optional<double> readReal(const SqlRow& row, const QString& key);
    static std::optional<QString> readText(const SqlRow& row, const QString& key);
    // 0 is false, any other number true.
    static std::optional<bool> readBoolean(const SqlRow& row, const QString& key);
    // The stored second as a local date-time.
    static std::optional<DateTime> readDateTime(const SqlRow& row, const QString& key);

    // The value of a NOT NULL column, read with one of the functions above; throws
    // DataMappingException when there is none.
    template <typename T>
    static T required(const SqlRow& row, const QString& key,
                      std::optional<T> (*read)(const SqlRow&, const QString&)) {
        std::optional<T> value = read(row, key);
        if (!value) {
            throwMissing(key);
        }
        return std::move(*value);
    }

    // The current time in UTC, stored: the client default of creation times.
    static SqlValue currentUtc() { return toSql(DateTime::now().toUtc()); }

    static Json toJson(std::int64_t value) { return value; }
    static Json toJson(double value) { return value; }
    static Json toJson(const QString& value) { return value; }
    static Json toJson(bool value) { return value; }
    static Json toJson(const DateTime& value) { return value.millisecondsSinceEpoch(); }
    template <typename T>
    static Json toJson(const std::optional<T>& value) {
        return value ? toJson(*value) : Json();
    }

private:
    [[noreturn]] static void throwMissing(const QString& key);
};

}  // namespace tarnwell
