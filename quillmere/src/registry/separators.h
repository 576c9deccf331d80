#pragma once

#include <QString>

namespace quillmere {

// Tests on value-store keys.
class Separators {
public:
    // No "~": answers and repeater bookkeeping, but no properties or engine objects.
    static bool isValueEntry(const QString& key);
    // Neither "~" nor "^!": what reaches the server.
    static bool isFinalValueEntry(const QString& key);
    // The key without a trailing "~!error".
    static QString dropWorkingProperty(const QString& key);
};

}  // namespace quillmere
