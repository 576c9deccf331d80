/*
 * Folds a row's fields into one hash, the result of each combine call being the seed of the next,
 * while overloads chosen by field type unwrap optionals and Values recursively.
 */
#pragma once

#include <QHash>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>

#include "core/utils/date_time.h"
#include "value.h"

namespace tarnwell {

// Combines the hashes of a row's fields in column order; equal rows hash equally.
class FieldHash {
public:
    template <typename T>
    static std::size_t combine(std::size_t seed, const T& value) {
        // The shifted seed makes order count: swapping two fields' values generally changes the
        // result.
        return seed ^ (of(value) + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2));
    }

private:
    static std::size_t of(std::int64_t value) { return std::hash<std::int64_t>{}(value); }
    static std::size_t of(double value) { return std::hash<double>{}(value); }
    static std::size_t of(const QString& value) { return ::qHash(value); }
    // Neither result is 0, so false stays distinct from a null optional.
    static std::size_t of(bool value) { return value ? 1 : 2; }
    static std::size_t of(const DateTime& value) {
        return of(std::int64_t{value.microsecondsSinceEpoch()}) ^ (value.isUtc() ? 1 : 0);
    }
    template <typename T>
    static std::size_t of(const std::optional<T>& value) {
        return value ? of(*value) : 0;
    }
    template <typename T>
    static std::size_t of(const Value<T>& value) {
        // Adding 1 separates a present null from an absent value: for an optional bool, absent
        // gives 0, null 1, true 2, false 3.
        return value.present() ? of(value.value()) + 1 : 0;
    }
};

}  // namespace tarnwell
