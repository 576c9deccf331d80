#pragma once

#include <QString>
#include <optional>

namespace quillmere {

// The offset form of date and time expressions: an optional sign, an amount and a unit (Y year,
// M month, D day, H hour, N minute, S second), such as -1D or +90S.
struct TimeOffset {
    // Larger amounts would carry dates beyond what a date-time holds; they are no offset.
    static constexpr qint64 kLargestAmount = 100'000;

    qint64 amount;
    char unit;

    static std::optional<TimeOffset> read(const QString& text);
};

}  // namespace quillmere
