#pragma once

#include <QString>
#include <ostream>

#include "core/utils/date_time.h"

// Readable values in assertion messages.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* stream) {
    *stream << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

namespace tarnwell {
inline void PrintTo(const DateTime& value, std::ostream* stream) {
    *stream << value.toIso8601String().toStdString();
}
}  // namespace tarnwell
