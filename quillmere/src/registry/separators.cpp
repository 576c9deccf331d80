/*
 * Classifies value-store keys by the markers they contain, and strips one working suffix.
 */
#include "quillmere/src/registry/separators.h"

namespace quillmere {

namespace {

const QString kErrorProperty = QStringLiteral("~!error");

}  // namespace

bool Separators::isValueEntry(const QString& key) {
    return !key.contains(QLatin1Char('~'));
}

bool Separators::isFinalValueEntry(const QString& key) {
    return isValueEntry(key) && !key.contains(QLatin1String("^!"));
}

QString Separators::dropWorkingProperty(const QString& key) {
    // Only one suffix goes: "a~!error" gives "a", while "a~!error~!error" gives "a~!error".
    return key.endsWith(kErrorProperty) ? key.chopped(kErrorProperty.size()) : key;
}

}  // namespace quillmere
