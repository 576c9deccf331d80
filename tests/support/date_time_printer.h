#pragma once

#include <ostream>

#include "quillmere/src/core/date_time.h"

namespace quillmere {

// Date-times in assertion messages as their ISO text.
inline void PrintTo(const DateTime& value, std::ostream* stream) {
    *stream << value.toIso8601String().toStdString();
}

}  // namespace quillmere
