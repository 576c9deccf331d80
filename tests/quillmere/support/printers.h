/*
 * Lets GoogleTest print Qt strings and engine values through PrintTo, which it finds by
 * argument-dependent lookup, so an overload must sit in its type's namespace. Maps are wrapped in
 * a Value and take the same path.
 */
#pragma once

#include <ostream>

#include "date_time_printer.h"
#include "quillmere/src/core/date_time.h"
#include "quillmere/src/core/value.h"
#include "quillmere/src/serialisation/serialiser.h"

// Readable values in assertion messages.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* stream) {
    *stream << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

namespace quillmere {

inline void PrintTo(const Value& value, std::ostream* stream) {
    // A value the serialiser rejects still prints, as its plain text.
    try {
        *stream << Serialiser::serialize(value).toStdString();
    } catch (const std::exception&) {
        *stream << value.toText().toStdString();
    }
}

inline void PrintTo(const ValueMap& value, std::ostream* stream) {
    PrintTo(Value(value), stream);
}

}  // namespace quillmere
