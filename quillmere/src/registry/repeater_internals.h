#pragma once

#include <QString>

namespace quillmere {

// How the key prefix of repeater instances is spelt: rep[2]. for instance 2 of rep.
class RepeaterInternals {
public:
    // The id, "[", the index, "]" and ".".
    static QString namingFormat(const QString& id, qint64 index);
    // With a property, the text and the property as one segment; otherwise the text with "."
    // appended, unless it is empty or ends with one already.
    static QString objectFormat(const QString& text, const QString& property = {});
};

}  // namespace quillmere
