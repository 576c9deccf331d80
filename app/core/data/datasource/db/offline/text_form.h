#pragma once

#include <QString>
#include <cstdint>
#include <optional>

#include "core/utils/date_time.h"
#include "value.h"

namespace tarnwell {

// The values of the text forms of rows and companions (debug output only).
class TextForm {
public:
    static QString of(std::int64_t value) { return QString::number(value); }
    // The shortest form that reads back, with ".0" on whole numbers.
    static QString of(double value);
    static QString of(const QString& value) { return value; }
    static QString of(bool value) {
        return value ? QStringLiteral("true") : QStringLiteral("false");
    }
    // "2024-03-05 09:07:00.000", microseconds when there are any, "Z" for UTC.
    static QString of(const DateTime& value) { return value.toString(); }
    template <typename T>
    static QString of(const std::optional<T>& value) {
        return value ? of(*value) : QStringLiteral("null");
    }
    // A companion's value: "Value(…)" when present, "Value.absent()" when not.
    template <typename T>
    static QString of(const Value<T>& value) {
        return value.present() ? QStringLiteral("Value(") + of(value.value()) + QLatin1Char(')')
                               : QStringLiteral("Value.absent()");
    }
};

}  // namespace tarnwell
