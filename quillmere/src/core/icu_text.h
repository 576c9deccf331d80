#pragma once

#include <unicode/unistr.h>

#include <QString>

namespace quillmere {

// Texts between Qt and ICU, both UTF-16.
inline icu::UnicodeString toIcuText(const QString& text) {
    return icu::UnicodeString(reinterpret_cast<const UChar*>(text.utf16()),
                              static_cast<int32_t>(text.size()));
}

inline QString fromIcuText(const icu::UnicodeString& text) {
    return QString(reinterpret_cast<const QChar*>(text.getBuffer()), text.length());
}

}  // namespace quillmere
