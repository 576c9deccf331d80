/*
 * Lets GoogleTest print a QString as quoted UTF-8 text when an assertion fails.
 */
#pragma once

#include <QString>
#include <ostream>

#include "core/utils/date_time.h"
#include "date_time_printer.h"

// Readable values in assertion messages.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* stream) {
    *stream << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE
