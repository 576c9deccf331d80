/*
 * Converts between SQLite values and the types of row fields. Each read function looks up its key
 * and gives no value for NULL or an absent key, then accepts the stored kinds that can stand for
 * its type and throws for the rest. Integers and date-times share one conversion.
 */
#include "type_mapping.h"

#include <cmath>
#include <limits>

namespace tarnwell {

namespace {

constexpr std::int64_t kMicrosecondsPerSecond = 1'000'000;

[[noreturn]] void throwWrongKind(const QString& key, const char* kind) {
    throw DataMappingException(QStringLiteral("The value of %1 is not %2").arg(key, kind));
}

const SqlValue* presentValue(const SqlRow& row, const QString& key) {
    const SqlValue* value = row.find(key);
    return value == nullptr || isNull(*value) ? nullptr : value;
}

// Takes an integer, a real cut toward zero (3.7 gives 3) or a text holding a whole number ("42",
// but not "4.2"). Other input throws, so a returned result always holds a value, which
// readDateTime relies on.
std::optional<std::int64_t> integerOf(const SqlValue& value, const QString& key) {
    if (const auto* integer = std::get_if<std::int64_t>(&value)) {
        return *integer;
    }
    if (const auto* real = std::get_if<double>(&value)) {
        // Converting a real outside the 64-bit range, which ends near 9.22e18, is undefined in
        // C++, so the limit sits just below it.
        if (std::isfinite(*real) && std::abs(*real) < 9.2e18) {
            return static_cast<std::int64_t>(*real);
        }
    } else if (const auto* text = std::get_if<QString>(&value)) {
        bool ok = false;
        const qlonglong parsed = text->toLongLong(&ok);
        if (ok) {
            return parsed;
        }
    }
    throwWrongKind(key, "an integer");
}

}  // namespace

SqlValue TypeMapping::toSql(const DateTime& value) {
    // Integer division cuts toward zero: 1999 ms is stored as 1, and -1500 ms as -1.
    return std::int64_t{value.millisecondsSinceEpoch() / 1000};
}

std::optional<std::int64_t> TypeMapping::readInteger(const SqlRow& row, const QString& key) {
    const SqlValue* value = presentValue(row, key);
    if (value == nullptr) {
        return std::nullopt;
    }
    return integerOf(*value, key);
}

std::optional<double> TypeMapping::readReal(const SqlRow& row, const QString& key) {
    const SqlValue* value = presentValue(row, key);
    if (value == nullptr) {
        return std::nullopt;
    }
    if (const auto* real = std::get_if<double>(value)) {
        return *real;
    }
    if (const auto* integer = std::get_if<std::int64_t>(value)) {
        // Integers beyond 2^53 may be rounded here to the nearest double.
        return static_cast<double>(*integer);
    }
    throwWrongKind(key, "a number");
}

std::optional<QString> TypeMapping::readText(const SqlRow& row, const QString& key) {
    const SqlValue* value = presentValue(row, key);
    if (value == nullptr) {
        return std::nullopt;
    }
    if (const auto* text = std::get_if<QString>(value)) {
        return *text;
    }
    throwWrongKind(key, "a text");
}

std::optional<bool> TypeMapping::readBoolean(const SqlRow& row, const QString& key) {
    const SqlValue* value = presentValue(row, key);
    if (value == nullptr) {
        return std::nullopt;
    }
    if (const auto* integer = std::get_if<std::int64_t>(value)) {
        return *integer != 0;
    }
    if (const auto* real = std::get_if<double>(value)) {
        return *real != 0;
    }
    throwWrongKind(key, "a boolean");
}

std::optional<DateTime> TypeMapping::readDateTime(const SqlRow& row, const QString& key) {
    const SqlValue* value = presentValue(row, key);
    if (value == nullptr) {
        return std::nullopt;
    }
    const std::int64_t seconds = *integerOf(*value, key);
    // The most seconds whose microseconds still fit in 64 bits: 9223372036854. The check has to
    // come before the multiplication, which could otherwise overflow.
    constexpr std::int64_t kLimit =
        std::numeric_limits<std::int64_t>::max() / kMicrosecondsPerSecond;
    if (seconds > kLimit || seconds < -kLimit) {
        throwWrongKind(key, "a representable date-time");
    }
    return DateTime::fromMicrosecondsSinceEpoch(seconds * kMicrosecondsPerSecond, false);
}

void TypeMapping::throwMissing(const QString& key) {
    throw DataMappingException(QStringLiteral("The not-null column %1 has no value").arg(key));
}

}  // namespace tarnwell
