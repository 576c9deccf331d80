#pragma once

#include <QString>
#include <optional>

#include "quillmere/src/core/date_time.h"

namespace quillmere {

// Reads a date written the way the locale en_NZ writes its numeric dates (day, month, year),
// leniently, through ICU; the result is that day at midnight, local time. The whole text must
// be read.
class LenientDateReader {
public:
    static std::optional<DateTime> readEnNz(const QString& text);
};

}  // namespace quillmere
